#include <gmock/gmock.h>

#include <regex>

#include "base/csv.hpp"
#include "base/files.hpp"

namespace {

// Whether a number, read aloud in Korean, ends in a consonant: 이, 사, 오 and 구 do not, and a round number ends in 십,
// 백, 천 or 만, which do.
bool EndsInConsonant(char lastDigit) { return std::string_view("2459").find(lastDigit) == std::string_view::npos; }

// The particle that fits after a number with that last digit, where there is a choice.
std::string FittingParticle(const std::string& particle, char lastDigit) {
  static const std::map<std::string, std::pair<std::string, std::string>> pairs{
      {"을", {"을", "를"}},     {"를", {"을", "를"}},   {"이", {"이", "가"}}, {"가", {"이", "가"}},
      {"은", {"은", "는"}},     {"는", {"은", "는"}},   {"과", {"과", "와"}}, {"와", {"과", "와"}},
      {"으로", {"으로", "로"}}, {"로", {"으로", "로"}},
  };
  const auto& [afterConsonant, afterVowel] = pairs.at(particle);
  // 일, 칠 and 팔 end in ㄹ, which takes 로 as a vowel does.
  if (afterConsonant == "으로" && std::string_view("178").find(lastDigit) != std::string_view::npos) return "로";
  return EndsInConsonant(lastDigit) ? afterConsonant : afterVowel;
}

bool IsHangulByte(char byte) {
  const auto lead = static_cast<unsigned char>(byte);
  return lead >= 0xEA && lead <= 0xED;
}

TEST(Terms, AKoreanParticleAfterANumberFitsHowTheNumberIsRead) {
  const std::regex numberAndParticle("([0-9][0-9,]*)(으로|을|를|이|가|은|는|과|와|로)");
  std::vector<std::string> misfits;
  for (const auto& path : FilesBelow("assets/terms")) {
    if (path.extension() != ".csv") continue;
    for (const CsvRow& row : ParseCsv(path.string(), ReadFile(path).value()).rows) {
      const std::string& korean = row.cells.at(2);
      for (std::sregex_iterator match(korean.begin(), korean.end(), numberAndParticle), end; match != end; ++match) {
        const size_t after = match->position() + match->length();
        // A word that only starts like a particle, as 이상 does.
        if (after < korean.size() && IsHangulByte(korean[after])) continue;
        const char lastDigit = match->str(1).back();
        if ((*match)[2] != FittingParticle((*match)[2], lastDigit)) {
          misfits.push_back(path.filename().string() + ":" + std::to_string(row.line) + ": " + match->str());
        }
      }
    }
  }
  EXPECT_THAT(misfits, testing::IsEmpty());
}

// The mail that the game keeps is 우편 in Korean, as in the mailbox's own name; 메일 would read as e-mail.
TEST(Terms, TheGamesMailIsCalledAsTheMailboxCallsItInKorean) {
  const std::filesystem::path path = "assets/terms/mail.csv";
  std::vector<std::string> misnamed;
  for (const CsvRow& row : ParseCsv(path.string(), ReadFile(path).value()).rows) {
    if (row.cells.at(2).find("메일") != std::string::npos) misnamed.push_back(row.cells.at(0));
  }
  EXPECT_THAT(misnamed, testing::IsEmpty());
}

}  // namespace
