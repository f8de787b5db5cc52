/*
 * Turns a preset into a screen resolution, and keeps the chosen preset and the tallest height in
 * the preferences. ChangeResolution takes the height of the last resolution on offer, or the
 * remembered one if the list is empty, lets PresetHeight scale it and derives the width from the
 * present proportions. It then posts a system line with the preset's name to the chat.
 */
#include "content/platform/resolution.hpp"

#include <array>

#include "base/numbers.hpp"
#include "engine/platform/screen.hpp"
#include "engine/services/preferences.hpp"
#include "net/requests/chat.hpp"
#include "ui/text/localization.hpp"

namespace GlobalMethod {
namespace {

enum Preset { Low = 1, Medium, High };

constexpr const char* presetKey = "CustomResolusion";
constexpr const char* maxHeightKey = "ScreenMaxHeight";
constexpr int lowHeight = 640;

std::string PresetName(int preset) {
  constexpr std::array terms{"Basic/Low", "Basic/Medium", "Basic/High"};
  // Presets start at 1 and the array at 0, so preset 2 reads terms[1]. A number outside 1 to 3
  // gets no name.
  return preset >= Low && preset <= High ? Localization(terms[preset - Low]) : "";
}

int ScreenHeight() { return static_cast<int>(Screen::Size().y); }

}  // namespace

int CustomResolusion() { return Preferences::GetInt(presetKey, Low); }

void SetCustomResolusion(int preset) {
  Preferences::SetInt(presetKey, preset);
  Preferences::SaveInBackground();
}

void ChangeSavedResolutionAndFrame() { ChangeResolution(CustomResolusion()); }

void ChangeResolution(int changeResolution) {
  const std::vector<Screen::Resolution>& offered = Screen::Resolutions();
  const int maximum = offered.empty() ? MaxHeight() : offered.back().height;
  const int height = PresetHeight(changeResolution, maximum);
  // The proportions stay those of the picture drawn so far, worked out in single precision.
  const Vec2 screen = Screen::Size();
  const float heightPerWidth = screen.y / screen.x;
  // On a 1920 by 1080 screen, medium with a maximum of 1080 gives a height of 860; divided by
  // 0.5625 that is a width of 1528.9, cut to 1528.
  Screen::SetResolution(Truncate(static_cast<float>(height) / heightPerWidth), height, true);
  ServerMessage::chatLinePosted.Raise(Localization("Message/ChangeResolution", PresetName(changeResolution)),
                                      Definition::ChatType::System);
}

// Medium lies halfway between 640 and the maximum: 1440 gives 1040. Any number other than medium
// or high gives 640.
int PresetHeight(int preset, int maxHeight) {
  if (preset == High) return maxHeight;
  return preset == Medium ? (lowHeight + maxHeight) / 2 : lowHeight;
}

int MaxHeight() {
  // The first call stores the present height, since a lower preset later shrinks the picture that
  // ScreenHeight measures.
  if (!Preferences::HasKey(maxHeightKey)) SetMaxHeight(ScreenHeight());
  return Preferences::GetInt(maxHeightKey);
}

void SetMaxHeight(int height) {
  if (height <= Preferences::GetInt(maxHeightKey)) return;
  Preferences::SetInt(maxHeightKey, height);
  Preferences::SaveInBackground();
}

}  // namespace GlobalMethod
