// The information log: its last lines show on screen, and all of them go into the contact mail.
#pragma once

#include <string>

namespace GlobalMethod {

// The kinds of line that the console tells apart.
enum class LogType { Error, Warning, Log };

// Never pass a token, an authorisation code or a receipt. The kind only matters to the console's copy, which
// `writeLogConsole` asks for.
void AddInfoText(const std::string& str, LogType logType = LogType::Log, bool writeLogConsole = false);
// Every line since the process began.
std::string GetAddInfoText();
void InfoTextClear();
void ShowInfoText(bool visible);
// Writes nowhere: the log has one way in, `AddInfoText`.
inline void AddText(const std::string& /*addText*/) {}

// While this is on, each distinct line is also kept in the preferences and sent to analytics.
bool FirstExcute();
void SetFirstExcute(bool on);
void FirstExcuteLog(const std::string& eventAction);
void FirstExcuteTutorialLog(int tutorialIndex);

}  // namespace GlobalMethod
