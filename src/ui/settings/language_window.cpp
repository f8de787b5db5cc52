/*
 * Shows the languages and applies the one pressed. Both opening and choosing end in `MarkCurrent`,
 * which reads the language back from `Language` instead of trusting the press, so the mark shows
 * what is really in force.
 */
#include "ui/settings/language_window.hpp"

#include "ui/settings/option_window.hpp"
#include "ui/text/language.hpp"
#include "ui/windows/lobby_menus.hpp"

std::string LanguageLabel(std::string_view language) {
  static constexpr std::pair<std::string_view, const char*> labels[] = {
      {"English", "English"},       {"Chinese (Traditional)", "繁體中文"},
      {"Thai", "ประเทศไทย"},        {"Japanese", "日本語"},
      {"Korean", "한국어"},         {"Spanish", "España"},
      {"Indonesian", "Indonesian"}, {"Chinese (Simplified)", "简体中文"},
      {"Portuguese", "Português"}};
  for (const auto& [name, label] : labels) {
    if (name == language) return label;
  }
  return "";
}

void LanguageWindow::OnAttach() {
  instance = this;
  Listen(Lobby::Opened(LobbyMenu::Language), &LanguageWindow::Init);
}

void LanguageWindow::Init() {
  node().Show();
  MarkCurrent();
}

void LanguageWindow::MessageSelect(const std::string& language) {
  Language::Select(language);
  MarkCurrent();
}

void LanguageWindow::MarkCurrent() {
  for (const Ref<Node>& button : buttons->Children()) button->Find("On")->SetShown(button->name == Language::Current());
}

void LanguageWindow::MessageClose() {
  // The settings beneath may still show the former language's label, so they are redrawn when they
  // are open.
  if (OptionWindow::instance && OptionWindow::instance->node().IsShown()) OptionWindow::instance->RefreshInfo();
  LobbyWindow::MessageClose();
}
