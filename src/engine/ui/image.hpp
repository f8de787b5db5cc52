// A sprite, or a plain colour, in a UI rectangle.
#pragma once

#include "engine/ui/graphic.hpp"

// One that never had a sprite is a patch of its colour, unless that is plain white.
class Image : public Graphic {
 public:
  // The way in which a partly filled image grows. The round ones start at the top.
  VYR_NESTED_ENUM(Fill, int, Right, Left, Up, Down, Clockwise, CounterClockwise)

  static constexpr std::string_view describedName = "Image";
  template <class Visitor>
  static void Describe(Visitor& visit) {
    Graphic::Describe(visit);
    visit("sprite", &Image::shown);
    VYR_FOR_EACH(VYR_MEMBER, Image, fill, fillAmount, keepAspect, additive)
  }

  Image() { takesPointer = true; }

  const Sprite& sprite() const { return shown; }
  void SetSprite(Sprite sprite);  // an empty one shows nothing
  void SetNativeSize();

  float Measure(Dimension dimension) override;
  void Paint(PaintList& list) override;

  Fill fill = Fill::Right;
  float fillAmount = 1;
  bool keepAspect = false;
  bool additive = false;  // lights up what is behind it

 private:
  Sprite shown;
  bool emptied = false;
};
