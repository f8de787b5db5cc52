// A field that the player types into, with an input method's composition for Hangul.
#pragma once

#include "engine/ui/label.hpp"
#include "engine/ui/pointer.hpp"

class TextInput : public Widget, public ClickListener {
 public:
  VYR_NESTED_ENUM(Kind, int, Line, Lines, Integer)

  static constexpr std::string_view describedName = "TextInput";
  template <class Visitor>
  static void Describe(Visitor& visit) {
    Widget::Describe(visit);
    visit("text", &TextInput::content);
    VYR_FOR_EACH(VYR_MEMBER, TextInput, kind, limit, interactable, label, placeholder, onChange, onSubmit, onEndEdit)
  }

  const std::string& text() const { return content; }
  void SetText(std::string text);  // cut to the limit; a change is reported, as typing is
  void Focus();
  void Blur();
  bool IsFocused() const;

  bool TakesPointer() const override { return true; }
  void PaintOver(PaintList& list) override;
  void OnClick(const PointerEvent& event) override;

  Kind kind = Kind::Line;
  int limit = 0;  // in UTF-16 units; 0 is none
  bool interactable = true;
  // Each is given the text.
  Handler onChange;
  Handler onSubmit;   // Enter
  Handler onEndEdit;  // the keyboard went elsewhere
  Signal<const std::string&> changed;

 private:
  void OnAttach() override;
  void OnHide() override;
  void OnFrame() override;

  void ReleaseKeyboard();
  void Insert(std::string_view typed);
  void Erase(size_t from, size_t to);
  void ObeyKeys();
  void Store(std::string text);
  void ShowText();
  Vec2 CaretPen();
  void ScrollToCaret();

  std::string content;
  Ref<Label> label;
  Ref<Node> placeholder;  // shown while there is no text
  std::string composition;
  size_t caret = 0;  // in bytes
};
