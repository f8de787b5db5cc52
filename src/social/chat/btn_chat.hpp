// The battle's chat button, whose bubble shows the latest line while the chat is closed.
#pragma once

#include "engine/scene/component.hpp"
#include "engine/ui/label.hpp"

class BtnChat : public Component {
 public:
  VYR_COMPONENT(BtnChat, Component, MessageOpenWindow);
  static inline Ref<BtnChat> instance;

  void IsShow(bool isShow) { node().SetShown(isShow); }
  void ShowTempMessage(const std::string& line);
  void MessageOpenWindow();

 private:
  void OnAttach() override;
  void OnHide() override { tempMessage->Hide(); }
  Routine TempMessageCo(std::string line);

  Child<> tempMessage{this, "TempMessage"};
  Child<Label> tempText{this, "TempMessage/TempText"};
  RoutineHandle bubble;
};
