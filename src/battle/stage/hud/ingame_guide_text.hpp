// The battle's lines for short notices. A new notice replaces the one before.
#pragma once

#include "engine/scene/component.hpp"
#include "engine/time/tween.hpp"
#include "engine/ui/geometry.hpp"

class Label;

class NoticeLine : public Component {
 protected:
  void OnAttach() override;
  void ShowFor(const std::string& text, float seconds);

  Child<Label> textMesh{this, ""};
  RoutineHandle _SetTextCo;

 private:
  Routine HideAfterCo(float seconds);
};

class IngameGuideText : public NoticeLine {
 public:
  VYR_COMPONENT(IngameGuideText, Component);
  static inline Ref<IngameGuideText> instance;

  // Shows a term for a second, in the middle. Nothing outside a battle.
  static void Flash(std::string_view term);

  // With `isAni` it slides in from the right.
  void SetText(const std::string& noticeString, float showTime, Anchor textAnchor = Anchor::Center, bool isAni = false);
  void ClearText();

 private:
  void OnAttach() override;

  Tween slide;
  Vec3 centerPosition{0};  // where a slide comes to rest
};

class IngameStartText : public NoticeLine {
 public:
  VYR_COMPONENT(IngameStartText, Component);
  static inline Ref<IngameStartText> instance;

  void SetText(const std::string& noticeString, float showTime) { ShowFor(noticeString, showTime); }

 private:
  void OnAttach() override;
};
