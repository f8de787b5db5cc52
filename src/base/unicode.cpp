#include "base/unicode.hpp"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/uspoof.h>

#include <memory>
#include <stdexcept>

namespace {

void Check(UErrorCode status) {
  if (U_FAILURE(status)) throw std::runtime_error(std::string("Unicode: ") + u_errorName(status));
}

// Made once and only read after that, which the library allows from any thread.
const USpoofChecker& SpoofChecker() {
  static const std::unique_ptr<USpoofChecker, decltype(&uspoof_close)> checker = [] {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<USpoofChecker, decltype(&uspoof_close)> made(uspoof_open(&status), &uspoof_close);
    Check(status);
    // Beyond one script, only Latin with Han and kana, with Han and Bopomofo, or with Han and Hangul.
    uspoof_setRestrictionLevel(made.get(), USPOOF_HIGHLY_RESTRICTIVE);
    uspoof_setChecks(made.get(), USPOOF_RESTRICTION_LEVEL, &status);
    Check(status);
    return made;
  }();
  return *checker;
}

icu::UnicodeString FromUtf8(std::string_view text) {
  return icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
}

// What is left of a text once the characters that draw as nothing are gone.
icu::UnicodeString WithoutIgnorables(const icu::UnicodeString& text) {
  icu::UnicodeString seen;
  for (int32_t at = 0; at < text.length(); at = text.moveIndex32(at, 1)) {
    const UChar32 code = text.char32At(at);
    if (!IsDefaultIgnorable(static_cast<char32_t>(code))) seen.append(code);
  }
  return seen;
}

}  // namespace

bool IsDefaultIgnorable(char32_t code) {
  return u_hasBinaryProperty(static_cast<UChar32>(code), UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
}

std::string NameSkeleton(std::string_view name) {
  UErrorCode status = U_ZERO_ERROR;
  // Full-width and other compatibility forms first become the letters that they show, and what draws as nothing goes.
  const icu::UnicodeString compatible = icu::Normalizer2::getNFKCInstance(status)->normalize(FromUtf8(name), status);
  Check(status);
  icu::UnicodeString skeleton;
  uspoof_getSkeletonUnicodeString(&SpoofChecker(), 0, WithoutIgnorables(compatible), skeleton, &status);
  Check(status);
  // After the skeleton, since it maps look-alikes to letters of either case.
  std::string folded;
  return skeleton.foldCase().toUTF8String(folded);
}

std::string FoldedNameSkeleton(std::string_view name) {
  std::string folded;
  return NameSkeleton(FromUtf8(name).foldCase().toUTF8String(folded));
}

bool ReadsAlike(std::string_view name, std::string_view other) {
  return NameSkeleton(name) == NameSkeleton(other) || FoldedNameSkeleton(name) == FoldedNameSkeleton(other);
}

bool MixesScripts(std::string_view name) {
  UErrorCode status = U_ZERO_ERROR;
  const int32_t failed = uspoof_checkUnicodeString(&SpoofChecker(), FromUtf8(name), nullptr, &status);
  Check(status);
  return failed != 0;
}
