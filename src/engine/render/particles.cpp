/*
 * Emits particles and works out their places from their age, all at the time of drawing. Play and
 * Stop just set times; Draw first catches up on what was due since the last draw, then drops the
 * dead, and places, fades and adds the rest. No step depends on the one before, as each particle
 * keeps its birth, start and first velocity, and its position follows from these by formula.
 */
#include "engine/render/particles.hpp"

#include <glm/gtc/matrix_transform.hpp>

#include "base/numbers.hpp"
#include "engine/render/mesh_list.hpp"
#include "engine/render/shapes.hpp"

namespace {

constexpr size_t mostParticles = 500;
constexpr float fadeStart = 0.55f;  // as a share of a particle's life

}  // namespace

void Particles::OnShow() {
  if (playOnShow) Play();
}

void Particles::OnHide() {
  alive.clear();
  startTime.reset();
  lastPosition.reset();
}

void Particles::Play() {
  startTime = Time::PreciseNow() + delay;
  stopTime = duration > 0 ? *startTime + duration : std::numeric_limits<double>::infinity();
  flowed = 0;
  hasBurst = false;
}

void Particles::Stop() { stopTime = std::min(stopTime, Time::PreciseNow()); }

float Particles::Chance() {
  // The upper 24 bits of the seed divided by 2^24 give a value from 0 up to, but not including, 1,
  // which a float holds exactly.
  seed = (seed ^ seed >> 15) * 2246822519u + 2654435769u;
  return static_cast<float>(seed >> 8) / (1 << 24);
}

// Emits all that were due since the last picture and would still be alive.
void Particles::CatchUp() {
  const double now = Time::PreciseNow();
  const Vec3 position = node().position();
  // Noted even before the flow starts, or the way walked during the delay would count as movement
  // in the first emission.
  const Vec3 moved = position - std::exchange(lastPosition, position).value_or(position);
  // The last test holds when Stop was called during the delay: then not even the burst comes.
  if (!startTime || now < *startTime || stopTime < *startTime) return;
  if (!std::exchange(hasBurst, true)) {
    for (int i = 0; i < burst; ++i) Emit(*startTime, Vec3(0));
  }
  if (rate <= 0) return;
  const auto due = Truncate<int64_t>((std::min(now, stopTime) - *startTime) * rate);
  // Skips what would be dead by now. At a rate of 10 and a life of 0.5, a first draw 10 seconds
  // after the start has 100 due but begins at 95, and emits 5.
  const auto first =
      std::max({flowed, Truncate<int64_t>((now - life - *startTime) * rate), due - int64_t{mostParticles}});
  for (int64_t i = first; i < due; ++i) {
    // Spreads the births along the way the node has moved, the oldest furthest back. With 4 new
    // ones the lags are 3/4, 1/2, 1/4 and 0 of it.
    Emit(*startTime + static_cast<double>(i + 1) / rate,
         moved * (static_cast<float>(due - i - 1) / static_cast<float>(due - flowed)));
  }
  flowed = due;
}

void Particles::Emit(double birth, Vec3 lag) {
  if (alive.size() >= mostParticles) return;
  const auto varied = [this](float value) { return value * (1 - variety * Chance()); };
  const auto direction = [this](float widest) {
    // An even choice of height spreads the directions evenly over the cap of a sphere: 180 degrees
    // gives heights from -1 to 1, and 90 gives the upper half.
    const float height = Lerp(1, std::cos(glm::radians(widest)), Chance());
    return FromYaw(Chance() * 360) * Vec3(0, height, std::sqrt(std::max(0.f, 1 - height * height)));
  };
  Particle particle{birth, varied(life), varied(startSize), Chance() * 360, spin * (2 * Chance() - 1)};
  particle.start = direction(180) * area;
  particle.velocity = direction(spread);
  particle.velocity *= varied(speed);
  // Particles that follow stay in the node's space, and Placement takes them to the world at each
  // draw.
  if (!followsNode) {
    particle.start = node().ToWorld(particle.start) - lag;
    particle.velocity = glm::mat3(node().matrix()) * particle.velocity;
  }
  alive.push_back(particle);
}

float Particles::Progress(const Particle& particle) const {
  return particle.life > 0 ? static_cast<float>(Time::PreciseNow() - particle.birth) / particle.life : 1;
}

Mat4 Particles::Placement(const Particle& particle, const Shape& look, const MeshList& list) const {
  const float age = Progress(particle) * particle.life;
  const float slowing = std::exp(-drag * age);
  const float scale = Length(node().matrix()[0]);
  const Vec3 fall = -Axis::up * gravity * scale * age;
  // The sum of a speed that decays by exp(-drag * age). With a drag of 2, a speed of 4 never gets
  // further than 4 / 2 = 2. Without drag the division would be by zero, so the age is used as it
  // is.
  Vec3 position = particle.start + particle.velocity * (drag > 0 ? (1 - slowing) / drag : age);
  Vec3 velocity = particle.velocity * slowing;
  if (followsNode) {
    position = node().ToWorld(position);
    velocity = glm::mat3(node().matrix()) * velocity;
  }

  Vec3 size(particle.size * scale * Lerp(1, growth, Progress(particle)));
  float angle = spin > 0 ? particle.angle + particle.spin * age : 0;
  if (stretch > 0) {
    const Vec2 seen = glm::inverse(list.view.rotation) * (velocity + fall);
    // Turns the shape's up axis along the motion on the screen: moving right gives -90 degrees.
    angle = glm::degrees(std::atan2(-seen.x, seen.y));
    size.y += glm::length(seen) * stretch;
  }
  Quat rotation = FromAngles({angle, particle.angle, angle});
  if (look.geometry.form == Geometry::Form::Card) {
    rotation = list.view.rotation * FromAngles({0, 0, angle});
    position = list.Nearer(position, size.x / 2);
  }
  if (look.geometry.form == Geometry::Form::Decal) rotation = node().rotation() * FromYaw(angle);
  // The fall is a speed that grows evenly from zero, so half of it times the age is the distance.
  // Drag does not slow it.
  return glm::scale(glm::translate(Mat4(1), position + fall * (age / 2)) * glm::mat4_cast(rotation), size);
}

void Particles::Draw(MeshList& list) {
  CatchUp();
  std::erase_if(alive, [this](const Particle& particle) { return Progress(particle) >= 1; });
  const Shape& look = Shape::Named(shape);
  for (const Particle& particle : alive) {
    const Mat4 matrix = Placement(particle, look, list);
    if (!list.Sees(matrix[3], Length(matrix[1]))) continue;
    Color shade = Lerp(color, endColor.value_or(color), Progress(particle));
    if (shading >= Shading::Unlit) shade.a *= 1 - glm::smoothstep(fadeStart, 1.f, Progress(particle));
    list.Add(look, matrix, {.color = shade, .shading = shading, .texture = &texture});
  }
}
