/*
 * Keeps the lines logged during the run in two lists: a short one that is drawn on the info label,
 * and a full one that GetAddInfoText joins. AddInfoText feeds both and then hands the line to
 * FirstExcuteLog, which does nothing until SetFirstExcute turns it on. From then on, a line not
 * yet known is stored under a numbered preference key and sent to analytics. The state sits in one
 * InfoLog, reached through TheLog.
 */
#include "content/platform/info_log.hpp"

#include <algorithm>
#include <deque>

#include "content/platform/analytics.hpp"
#include "content/platform/app_info.hpp"
#include "engine/scene/world.hpp"
#include "engine/services/preferences.hpp"
#include "engine/ui/label.hpp"
#include "ui/global_method.hpp"

namespace GlobalMethod {
namespace {

constexpr size_t MaxItemCount = 5;
constexpr size_t maxFirstRunLines = 500;

struct InfoLog : System {
  std::deque<std::string> infoStrs;
  std::vector<std::string> saveInfoStrs;
  bool firstExcute = false;
  std::vector<std::string> firstExcuteSendString;
};

InfoLog& TheLog() { return World::Use<InfoLog>(); }

std::string FirstRunKey(size_t index) { return "FirstExcuteLog" + std::to_string(index); }

std::string Joined(const auto& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

Ref<Label> InfoLabel() { return instance && instance->infoText ? instance->infoText->Get<Label>() : Ref<Label>(); }

}  // namespace

void AddInfoText(const std::string& str, LogType, bool) {
  InfoLog& log = TheLog();
  log.saveInfoStrs.push_back(str);
  log.infoStrs.push_back(str);
  // The line is added before the trim, so a sixth one pushes out the oldest and five remain.
  if (log.infoStrs.size() > MaxItemCount) log.infoStrs.pop_front();
  if (const Ref<Label> label = InfoLabel(); label && label->IsEnabled()) label->SetText(Joined(log.infoStrs));
  FirstExcuteLog(str);
}

std::string GetAddInfoText() { return Joined(TheLog().saveInfoStrs); }

// Empties only what is drawn; saveInfoStrs keeps its lines for GetAddInfoText.
void InfoTextClear() {
  TheLog().infoStrs.clear();
  if (const Ref<Label> label = InfoLabel()) label->SetText("");
}

void ShowInfoText(bool visible) {
  if (const Ref<Label> label = InfoLabel()) label->SetEnabled(visible);
}

bool FirstExcute() { return TheLog().firstExcute; }

// Turning it on reads the stored lines back, so that those sent in an earlier run count as known
// and are not sent again.
void SetFirstExcute(bool on) {
  TheLog().firstExcute = on;
  if (!on) return;
  std::vector<std::string>& sent = TheLog().firstExcuteSendString;
  sent.clear();
  // The keys are numbered from 0 without gaps, so the first empty one ends the list.
  while (sent.size() < maxFirstRunLines) {
    std::string line = Preferences::GetString(FirstRunKey(sent.size()));
    if (line.empty()) break;
    sent.push_back(std::move(line));
  }
}

void FirstExcuteLog(const std::string& eventAction) {
  std::vector<std::string>& sent = TheLog().firstExcuteSendString;
  if (!FirstExcute() || std::ranges::find(sent, eventAction) != sent.end()) return;
  // The list's size is the next free number, so the key has to be made before the push: with three
  // lines known, the new one goes to FirstExcuteLog3.
  Preferences::SetString(FirstRunKey(sent.size()), eventAction);
  Preferences::SaveInBackground();
  sent.push_back(eventAction);
  SendEventHit("TutorialLog" + GetAppInfo("bundleVersion"), eventAction, "", -1);
}

void FirstExcuteTutorialLog(int tutorialIndex) { FirstExcuteLog("TutorialStart" + std::to_string(tutorialIndex)); }

}  // namespace GlobalMethod
