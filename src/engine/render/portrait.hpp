// Pictures of single templates, framed by their own size: the heroes' icons, and previews for whoever models.
#pragma once

#include "engine/assets/asset.hpp"
#include "engine/math/color.hpp"
#include "engine/reflect/describe.hpp"
#include "engine/render/picture.hpp"

class Display;

// Read from <sprite name="IconLeon" portrait="Leon01"/>.
struct Portrait {
  VYR_RECORD(Portrait, name, bundle, portrait, size, focus, zoom, shift, yaw, pitch, clip, time, background, backdrop);

  // Runs the world for `time`, which must hold nothing else that shows. Throws when the template is malformed.
  Picture Take(Display& display) const;

  std::string name;
  std::string bundle;
  Template portrait;
  Vec2 size{160};
  std::string focus = "Bip001 Head";  // the head that fills the picture; without such a node, the whole template
  float zoom = 1;
  Vec2 shift{0};    // of the view, in halves of its height
  float yaw = 160;  // of the model; at 180 it faces the viewer
  float pitch = 6;
  std::string clip;
  float time = 0;
  Color background = Colors::clear;
  Color backdrop = Colors::clear;  // a glow behind the model
};
