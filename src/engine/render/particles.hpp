// A fountain or burst of small shapes. Particles are only for the eye: they draw on no random source of the game.
#pragma once

#include <optional>

#include "engine/render/drawable.hpp"
#include "engine/render/piece.hpp"

struct Shape;

// Plays each time it is shown. Particles leave along the node's up axis. They are worked out only when drawn.
class Particles : public Drawable {
 public:
  VYR_COMPONENT(Particles, Drawable, shape, burst, rate, duration, delay, life, speed, spread, area, gravity, drag,
                startSize, growth, stretch, spin, variety, endColor, followsNode, playOnShow, Play, Stop);

  Particles() { shading = Shading::Additive; }

  void Play();
  // Emits no more; those in the air live on.
  void Stop();

  void Draw(MeshList& list) override;

  ShapeName shape{"glow"};  // a flat shape faces the camera, and a solid one tumbles
  int burst = 0;            // at the start
  float rate = 0;           // each second
  float duration = 0;       // of the steady flow; 0 is for ever
  float delay = 0;
  float life = 0.6f;
  float speed = 2;
  float spread = 180;  // degrees from the axis
  Vec3 area{0};        // the radii of where they start
  float gravity = 0;
  float drag = 0;
  float startSize = 0.3f;
  float growth = 0.2f;   // the last size as a share of the first
  float stretch = 0;     // length along the way, for each unit of speed
  float spin = 0;        // degrees a second, at most
  float variety = 0.4f;  // how far life, speed and size fall short at random
  std::optional<Color> endColor;
  bool followsNode = false;  // else they stay behind when it moves
  bool playOnShow = true;

 private:
  struct Particle {
    double birth;
    float life;
    float size;
    float angle;
    float spin;
    Vec3 start;
    Vec3 velocity;
  };

  void OnShow() override;
  void OnHide() override;
  void CatchUp();
  void Emit(double birth, Vec3 lag);
  Mat4 Placement(const Particle& particle, const Shape& look, const MeshList& list) const;
  float Progress(const Particle& particle) const;
  float Chance();

  std::vector<Particle> alive;
  std::optional<double> startTime;
  double stopTime = 0;
  int64_t flowed = 0;
  bool hasBurst = false;
  std::optional<Vec3> lastPosition;
  uint32_t seed = static_cast<uint32_t>(id());
};
