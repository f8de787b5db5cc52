/*
 * Fills a pooled text, plays its clip and returns it to its pool after a delay. Both kinds of text
 * end in Float, which does the shared part; InGameText first sets its marks and colours. The pool
 * name passed along must be that of the pool the node came from.
 */
#include "battle/stage/hud/in_game_text.hpp"

#include "battle/roster/data_type.hpp"
#include "battle/roster/jobs/object_pool.hpp"
#include "engine/animation/animator.hpp"
#include "engine/ui/label.hpp"

namespace {

struct Gradient {
  Color top;
  Color bottom;
};

// None for a dodge, which has no letters.
std::optional<Gradient> GradientOf(InGameTextType textType, std::string_view team) {
  switch (textType) {
    case InGameTextType::Damage:
      if (team == keys::MyTeam) return Gradient{Color::Bytes(255, 0, 28), Color::Bytes(255, 0, 69)};
      return Gradient{Color::Bytes(255, 164, 28), Color::Bytes(255, 235, 77)};
    case InGameTextType::Heal: return Gradient{Color::Bytes(0, 193, 169), Color::Bytes(171, 255, 75)};
    case InGameTextType::Sp: return Gradient{Color::Bytes(248, 254, 255), Color::Bytes(160, 169, 183)};
    case InGameTextType::AddDamage: return Gradient{Color::Bytes(214, 88, 255), Color::Bytes(105, 77, 255)};
    default: return std::nullopt;
  }
}

}  // namespace

void FloatingText::Float(const std::string& text, const char* poolName, float seconds) {
  label->SetText(text);
  myAnimation->PlayDefault();
  // Restarting drops an earlier countdown, which would otherwise take the text away too soon.
  Restart(_DelayDestroyCo, DelayDestroyCo(poolName, seconds));
}

// The name is held as a bare pointer across the wait, so its characters must outlive it.
Routine FloatingText::DelayDestroyCo(const char* poolName, float seconds) {
  co_await Seconds(seconds);
  ObjectPool::Instance()->PushToPool(poolName, node());
}

void InGameText::Init(const std::string& text, std::string_view team, TextType textType, float distroyTime,
                      bool isCritical) {
  // Both marks are set on each use, since a pooled text still carries those of its last one.
  dodgeGo->SetShown(textType == TextType::Dodge);
  criticalGo->SetShown(isCritical);
  if (const std::optional<Gradient> gradient = GradientOf(textType, team)) {
    // A label darkens or brightens the feet of its letters by a factor.
    const auto [top, bottom] = *gradient;
    // Keeps the divisions below from dividing by zero. A heal's red is 0 at the top and 171 at the
    // bottom: the top is raised to 1/255, the factor becomes 171, and their product is again
    // 171/255.
    constexpr float faintest = 1 / 255.f;
    label->color = {std::max(top.r, faintest), std::max(top.g, faintest), std::max(top.b, faintest)};
    label->shade = {bottom.r / label->color.r, bottom.g / label->color.g, bottom.b / label->color.b};
  }
  Float(text, Pools::InGameText, distroyTime);
}

void InGameBonusText::Init(const std::string& text, float distroyTime) {
  Float(text, Pools::InGameBonusText, distroyTime);
}
