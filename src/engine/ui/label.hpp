// Wrapped rich text in a UI rectangle.
#pragma once

#include <functional>

#include "engine/ui/graphic.hpp"
#include "engine/ui/text/text_block.hpp"

class Label : public Graphic {
 public:
  static constexpr std::string_view describedName = "Label";
  template <class Visitor>
  static void Describe(Visitor& visit) {
    Graphic::Describe(visit);
    visit("text", &Label::content);
    visit("size", &Label::letterSize);
    VYR_FOR_EACH(VYR_MEMBER, Label, term, face, align, wrap, shrink, rich, lineSpacing, hangingIndent, maxWidth, shade,
                 outlined, outlineColor, outlineWidth, shadow)
  }

  // Gives the text of a term. Installing it, also anew when the language changes, rewrites every label that has one.
  using Translator = std::function<std::string(std::string_view term)>;
  static void SetTranslator(Translator translator);

  const std::string& text() const { return content; }
  void SetText(std::string text);  // and no longer follows its term
  float fontSize() const { return letterSize; }
  void SetRich(bool isRich);

  // The size that the text needs at full size: broken at that width or, with 0, only at its line ends.
  Vec2 PreferredSize(float width = 0) const;
  // The text as it is drawn, and its top left corner in the node's space.
  const TextBlock& Block();
  Vec2 BlockOrigin();

  float Measure(Dimension dimension) override;
  void Paint(PaintList& list) override;

  Anchor align = Anchor::Center;
  Color shade;  // multiplies the foot of each letter, for a gradient
  bool outlined = true;
  Color outlineColor = Colors::clear;
  float outlineWidth = 2;
  float shadow = 0;  // how far below the letters it falls
  Vec2 scroll{0};    // how a text input keeps its caret in view

 private:
  void OnAttach() override;
  void Translate();
  void Rewrite(std::string text);
  void Reshape();
  TextStyle Style(float width) const;

  std::string content;
  Term term;
  Typeface face = Typeface::Body;
  float letterSize = 22;
  float lineSpacing = 1;
  float hangingIndent = 0;  // of the rows that wrapping starts
  float maxWidth = 0;       // of a label that fits its text
  bool wrap = true;
  bool shrink = true;  // smaller letters rather than overflow
  bool rich = true;

  TextBlock block;
  std::optional<Vec2> shapedFor;
  std::optional<float> naturalWidth;
  std::optional<Vec2> naturalSize;  // the height at a width
};
