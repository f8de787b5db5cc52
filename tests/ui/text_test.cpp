/*
 * Checks that terms, numbers, mails and skills turn into the words the player reads. The texts are
 * looked up in the language source, which AddTerms can extend with rows of a test's own. A missing
 * term logs an error that fails the test unless TakeErrors collects it, so an ordinary lookup also
 * proves that its term exists. Language, terms and player state have to be in place before a text
 * is asked for.
 */
#include "base/strings.hpp"
#include "tests/support/game_test.hpp"
#include "ui/text/localization.hpp"
#include "ui/text/mail_text.hpp"
#include "ui/text/vocabulary.hpp"

namespace {

using namespace Definition;
using namespace GlobalMethod;

class Texts : public GameTest {
 protected:
  // Rows of a key and its English text.
  static void AddTerms(const std::string& rows) {
    // Answers for the one name and gives null for others, so that mounting it replaces the
    // language table alone.
    struct Source : AssetSource {
      bool Has(AssetKind, std::string_view name) const override { return name == "LanguageSource"; }
      std::shared_ptr<const AssetData> Load(AssetKind kind, std::string_view name) const override {
        return Has(kind, name) ? std::make_shared<AssetData>(AssetData{{}, text}) : nullptr;
      }
      std::string text;
    };
    const auto source = std::make_shared<Source>();
    // The existing table is read before the new source is mounted and kept in front of the added
    // rows. Each line break in the rows becomes ",-" and a break, which fills the column after the
    // English one: "Two,{0}|{1}" turns into "Two,{0}|{1},-". A last row without its line break
    // would lack that column.
    source->text = Assets::Load(AssetKind::Text, "LanguageSource")->bytes + "\n" + ReplaceAll(rows, "\n", ",-\n");
    Assets::Mount(source);
    Language::LoadTerms();
  }
};

// A lone "-" stands for no text, and <br> becomes a line break. {1} without an argument is left
// blank, but {5} or an open brace empties the whole answer. In "Five", {4} takes the fifth
// argument and n0 groups 1500 as 1,500.
TEST_F(Texts, PlaceholdersAreFilledAndFaultsGiveNothing) {
  AddTerms("None,-\nLines,a<br>b\nTwo,{0}|{1}\nFive,{4}{0:n0}\nSix,{5}\nBroken,{0\n");
  EXPECT_EQ(Localization("None", 1), "");
  EXPECT_EQ(Localization("Lines"), "a\nb");
  EXPECT_EQ(Localization("Two", "x"), "x|");
  EXPECT_EQ(Localization("Five", 1500, 2, 3, 4, "e"), "e1,500");
  EXPECT_EQ(Localization("Six", 1), "");
  EXPECT_EQ(Localization("Broken", 1), "");

  EXPECT_EQ(OptionalLocalization("Absent"), "");
  EXPECT_EQ(Localization("Absent"), "");
  // One error for the whole test: the plain lookup of the absent term logs it, while the optional
  // lookup and the faulty placeholders stay silent.
  EXPECT_THAT(TakeErrors(), testing::SizeIs(1));
}

TEST_F(Texts, ThereAreNoAnswersWithoutTheSource) {
  MyLanguageSource::instance->node().Destroy();
  RunFrames();
  EXPECT_EQ(Localization("Basic/gold"), "");
}

// The label is made before the switch, so its text has to be rewritten in place rather than looked
// up at creation.
TEST_F(Texts, ANewLanguageRewritesTheLabels) {
  const Ref<Label> label = Make("<Label term='Basic/gold'/>")->Get<Label>();
  Language::Select("Korean");
  EXPECT_EQ(label->text(), "골드");
  EXPECT_EQ(GetRewardName(RewardType::Gold, 0, 1500), "1500골드");
}

// A term that is missing logs an error, which fails the test.
TEST_F(Texts, EveryValueOfTheVocabularyHasItsTerm) {
  for (const auto value : EnumValues<ClassType>()) EXPECT_NE(ClassToString(value), "");
  // Comparing the two conditions checks both directions: None must give no text, and the other
  // values must give some.
  for (const auto value : EnumValues<Stat>()) EXPECT_EQ(StatString(value).empty(), value == Stat::None);
  for (const auto value : EnumValues<EquipPart>())
    EXPECT_EQ(EquipPartToString(value).empty(), value == EquipPart::None);
  for (const auto value : EnumValues<GuildJoinType>()) EXPECT_NE(TypeOfJoinToString(value, 5), "");
  for (const auto value : EnumValues<EntryCondition>()) {
    EXPECT_EQ(EntryConditionToString(value).empty(), value == EntryCondition::None);
  }
  for (const auto value : EnumValues<StageQuestType>()) {
    EXPECT_EQ(StageQuestToString(value, 1).empty(), value == StageQuestType::None);
  }
}

// Penetration is kept as a fraction, so 0.125 is multiplied by 100, while the critical rate is
// already in percent. Ages are in minutes: 60 is the first to read as an hour and 1440, 24 times
// 60, the first checked as a day.
TEST_F(Texts, NumbersTakeTheirUnits) {
  EXPECT_EQ(StatValueByType(Stat::PhysicalPenetration, 0.125), "12.50%");
  EXPECT_EQ(StatValueByType(Stat::CriticalRate, 12.5), "12.50%");
  EXPECT_EQ(AgoTimeToString(59), "59 min ago");
  EXPECT_EQ(AgoTimeToString(60), "1 h ago");
  EXPECT_EQ(AgoTimeToString(1440), "1 d ago");
  EXPECT_EQ(RewardName(RewardType::Rune, -1), "");
}

// True means that a forbidden character was found. With 1, the looser mail rule lets the
// semicolon, @ and spaces pass but still stops a backslash; without it, a semicolon is already too
// much.
TEST_F(Texts, MailsForbidFewerCharactersThanNames) {
  EXPECT_FALSE(CheckingSpecialText("well; see you @ 5!", 1));
  EXPECT_TRUE(CheckingSpecialText("a\\b", 1));
  EXPECT_TRUE(CheckingSpecialText("a;b"));
  EXPECT_FALSE(CheckingSpecialText("용사_1"));
}

TEST_F(Texts, AMailShowsItsEventOrElseItsOwnText) {
  // The title is fixed to "Own", so a different title in a result must come from the event or the
  // contents.
  const auto mail = [](MailType type, int64_t event, const char* contents) {
    return MsgStruct::MailInfo{.mailType = type, .evenID = event, .titleText = "Own", .contentsText = contents};
  };
  // A user's mail takes its title from the first 20 characters of its text: 14 Korean letters and
  // 6 digits. Cutting by bytes would end much earlier.
  EXPECT_EQ(ConvertTitle(mail(MailType::User, 0, "가나다라마바사아자차카타파하123456789")),
            "가나다라마바사아자차카타파하123456");
  EXPECT_EQ(ConvertTitle(mail(MailType::Guild, 7, "Wolves&12")), "An invitation from Wolves");
  EXPECT_EQ(ConvertContent(mail(MailType::Guild, 7, "Wolves&12")), "Wolves&12");
  EXPECT_EQ(ConvertTitle(mail(MailType::Guild, 20, "")), "Own");
  // The contents hold the number before the name, and the sentence puts them the other way round.
  EXPECT_THAT(ConvertContent(mail(MailType::Operator, 1, "3&Ann")), testing::MatchesRegex("Ann named.*: 3."));
}

// Each kind of mail that the sandbox writes, as it writes it, and the arena's as mailboxes keep them.
TEST_F(Texts, EveryMailThatTheSandboxSendsReadsInWords) {
  using enum MailType;
  const auto mail = [](MailType type, int64_t event, const char* title, const char* contents) {
    return MsgStruct::MailInfo{.mailType = type, .evenID = event, .titleText = title, .contentsText = contents};
  };
  const std::vector<MsgStruct::MailInfo> mails{
      mail(Operator, 0, "WelcomeTitle", "WelcomeContent"),
      mail(Operator, 0, "BagFullTitle", "BagFullContent"),
      mail(Operator, 1, "Ann", "3&Ann"),
      mail(Operator, 2, "Ann", "Ann"),
      mail(ArenaAdmin, 0, "Arena/SeasonMail", "Arena/SeasonMailText"),
      mail(ArenaAdmin, 0, "Arena/GradeMail", "Arena/GradeMailText"),
      mail(ArenaAdmin, 2, "Arena/DefenceMail", "Ann"),
      mail(EliteArenaAdmin, 0, "Arena/SeasonMail", "Arena/SeasonMailText"),
      mail(EliteArenaAdmin, 0, "Arena/GradeMail", "Arena/GradeMailText"),
      mail(EliteArenaAdmin, 2, "Arena/DefenceMail", "Ann"),
      mail(Guild, 0, "", "Wolves"),
      mail(Guild, 1, "", "Wolves"),
      mail(Guild, 2, "", "Wolves"),
      mail(Guild, 3, "", "Wolves"),
      mail(Guild, 4, "", "Wolves"),
      mail(Guild, 6, "", "Wolves"),
      mail(Guild, 7, "", "Wolves&12"),
      mail(Guild, 20, "GuildDungeonRewardTitle", "Goblin Den"),
  };
  std::map<std::string, std::vector<std::pair<std::string, std::string>>> read;
  for (const char* language : {"English", "Korean"}) {
    Language::Select(language);
    for (const MsgStruct::MailInfo& each : mails) {
      const std::string title = ConvertTitle(each);
      // An invitation is asked as a question, and its text is not shown.
      const std::string content = IsGuildInvitation(each) ? "-" : ConvertContent(each);
      const std::string sender = SendUserByType(each.mailType, each.titleText);
      for (const std::string& text : {title, content, sender}) {
        // Raw fields must not reach the player: a text equal to the stored title or contents was
        // never translated. The slash check below also catches term keys such as
        // "Arena/SeasonMail".
        EXPECT_THAT(text, testing::Not(testing::AnyOf("", each.titleText, each.contentsText)))
            << language << ", mail " << static_cast<int>(each.mailType) << "/" << each.evenID;
        EXPECT_THAT(text, testing::Not(testing::HasSubstr("/"))) << language;
      }
      read[language].emplace_back(title, content);
    }
  }
  // Title and content are compared as a pair, so one of them has to differ. An invitation has "-"
  // for content in both languages, which leaves its title to differ.
  for (size_t i = 0; i < mails.size(); ++i) EXPECT_NE(read["English"][i], read["Korean"][i]);
}

TEST_F(Texts, ASkillCountsLevelEnchantEquipmentAndAwakening) {
  // The keys are made of the row's name and the skill's number counted from one, so index 1 looks
  // for "Attack2".
  AddTerms("Hero/XAttack2Explain,{0} {2} {1}\nHero/XAttack2Upgrade,+{0}\n");
  GlobalData::instance->heroLevelAttributes.front().addAtk = 2;
  MonsterAttribute row;
  row.name = "X";
  row.attackDamages[1] = 100;
  row.attackAddDamages[1] = 10;
  row.attackFunctionValue[1] = 3;
  row.attackFunctionAddValue[1] = 0.5f;
  row.attackSps[1] = 20;
  row.attackCoolTimes[1] = 8;
  row.awakeTypes[0] = Stat::PhysicalAttack;
  // The fraction is dropped, so this piece adds 7 and not 8.
  row.awakeValues[0] = 7.9f;

  MsgStruct::ItemInfo sword(21104, 1);  // attack 100
  sword.uID = 5;
  sword.enchantLv = 2;
  player().itemInfoMap[5] = sword;
  player().awakePieceInfoMap[6] = {.uID = 6, .Position = 1};
  // Slots with 0 and item 99, which the player does not own, must add nothing. Skill level 3 means
  // two upgrades.
  player().heroInfoMap[1] = {
      .uID = 1, .lv = 1, .enchantLv = 2, .equipedItemUIDs = {5, 0, 99}, .awakedPieceUIDs = {6, 0}, .skillLevels = {3}};

  // 2 upgrades of 10, 150% of 2 x 100, 111 from the sword and 7 from the piece.
  EXPECT_EQ(ToSkillExplaine(row, 1, 0, 1, true),
            "<color=yellow>438</color> physical <color=yellow>4</color>"
            "(<color=#39B3E5FF>20SP</color> / <color=#B165FFFF>8CD</color>) +<color=yellow>10</color>");
  // Without the hero, just 2 x 100 remains.
  EXPECT_THAT(ToSkillExplaine(row, 1, 1, 0, false), testing::StartsWith("<color=yellow>200<"));
  row.attackCalculationTypes[1] = DamageCalculationType::Fix;
  // A fixed skill ignores the hero's attack: 100 and two upgrades of 10 make 120.
  EXPECT_THAT(ToSkillExplaine(row, 1, 0, 1, false), testing::StartsWith("<color=yellow>120<"));
}

}  // namespace
