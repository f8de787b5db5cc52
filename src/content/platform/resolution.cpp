#include "content/platform/resolution.hpp"

#include <array>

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
  return preset >= Low && preset <= High ? Localization(terms[preset - Low]) : "";
}

int ScreenHeight() { return static_cast<int>(Screen::Size().y); }

}  // namespace

int CustomResolusion() { return Preferences::GetInt(presetKey, Low); }

void SetCustomResolusion(int preset) {
  Preferences::SetInt(presetKey, preset);
  Preferences::Save();
}

void ChangeSavedResolutionAndFrame() { ChangeResolution(CustomResolusion()); }

void ChangeResolution(int changeResolution) {
  // The window's own height, which the player may have changed, shows only while there is no limit.
  Screen::LimitHeight(0);
  SetMaxHeight(ScreenHeight());
  if (changeResolution != High) Screen::LimitHeight(PresetHeight(changeResolution, MaxHeight()));
  ServerMessage::chatLinePosted.Raise(Localization("Message/ChangeResolution", PresetName(changeResolution)),
                                      Definition::ChatType::System);
}

int PresetHeight(int preset, int maxHeight) {
  if (preset == High) return maxHeight;
  return preset == Medium ? (lowHeight + maxHeight) / 2 : lowHeight;
}

int MaxHeight() {
  if (!Preferences::HasKey(maxHeightKey)) SetMaxHeight(ScreenHeight());
  return Preferences::GetInt(maxHeightKey);
}

void SetMaxHeight(int height) {
  if (height <= Preferences::GetInt(maxHeightKey)) return;
  Preferences::SetInt(maxHeightKey, height);
  Preferences::Save();
}

}  // namespace GlobalMethod
