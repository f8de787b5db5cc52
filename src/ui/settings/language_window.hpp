// The choice of language.
#pragma once

#include "ui/windows/vyr_window.hpp"

// What a language calls itself; empty for one that the game does not know.
std::string LanguageLabel(std::string_view language);

class LanguageWindow : public LobbyWindow {
 public:
  VYR_COMPONENT(LanguageWindow, LobbyWindow, MessageSelect);

  static inline Ref<LanguageWindow> instance;

  void Init();
  void MessageSelect(const std::string& language);
  void MessageClose() override;

 private:
  void OnAttach() override;
  void MarkCurrent();

  Child<> buttons{this, "Languages"};  // each is named as its language
};
