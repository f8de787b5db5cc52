// The light and fog of a scene. Without one, the default values hold.
#pragma once

#include "engine/scene/component.hpp"

struct Lighting {
  Vec3 sunAngles{50, 35, 0};  // where the light shines to
  Color sunColor{1, 0.98f, 0.92f};
  Color shadeColor{0.62f, 0.6f, 0.74f};
  Color fogColor = Colors::clear;  // its alpha is the thickest that the fog gets
  float fogStart = 124;            // distances from the camera
  float fogEnd = 150;
};

class Atmosphere : public Component, public Lighting {
 public:
  VYR_COMPONENT(Atmosphere, Component, sunAngles, sunColor, shadeColor, fogColor, fogStart, fogEnd);

  static Lighting Current();

 private:
  void OnShow() override;
  void OnHide() override;
};
