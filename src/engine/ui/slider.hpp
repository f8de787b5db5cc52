// A value in a range, shown as a filled bar and perhaps dragged by a handle.
#pragma once

#include "engine/ui/image.hpp"
#include "engine/ui/pointer.hpp"

class Slider : public Widget, public PressListener, public DragListener {
 public:
  static constexpr std::string_view describedName = "Slider";
  template <class Visitor>
  static void Describe(Visitor& visit) {
    Widget::Describe(visit);
    visit("value", &Slider::current);
    VYR_FOR_EACH(VYR_MEMBER, Slider, min, max, wholeNumbers, fill, handle, onChange)
  }

  float value() const { return current; }
  void SetValue(float value);  // kept within the range; a change is reported, as a drag's is

  void OnResized() override { ShowValue(); }
  bool TakesPointer() const override { return static_cast<bool>(handle); }
  void OnPress(const PointerEvent& event) override { OnDrag(event); }
  void OnRelease(const PointerEvent&) override {}
  void OnDrag(const PointerEvent& event) override;

  Handler onChange;
  Signal<float> changed;

 private:
  void OnAttach() override;
  void ShowValue();

  float current = 0;
  float min = 0;
  float max = 1;
  bool wholeNumbers = false;
  Ref<Image> fill;
  Ref<Node> handle;  // a child; without one, the slider is only a gauge
};
