/*
 * Plays the opening of the first skill: a charge effect is shown for 0.57 seconds, then one arrow
 * leaves for the sky and climbs until it passes a set height. The effect is looked up when the
 * stats are set up, and stays hidden between uses.
 */
#include "battle/roster/characters/heroes/odis.hpp"

#include "battle/units/battle_methods.hpp"
#include "ui/objects.hpp"

void Odis::InitStat() {
  MonsterFSM::InitStat();
  chargeEffect = node().Search(chargeEffectName, Among::All);
  if (chargeEffect) chargeEffect->Hide();
}

void Odis::OverideAttack(AttackCasePtr& used, Ref<MonsterFSM>, Vec3) {
  if (used->attackIndex != AttackIndex::Skill1Attack) return;
  Restart(_SplashArrowBombCo, SplashArrowBombCo(used->attackAttributes.at(0)));
}

Routine Odis::SplashArrowBombCo(AttackAttributePtr volley) {
  constexpr float chargeSeconds = 0.57f, skyward = 280;
  if (chargeEffect) chargeEffect->Show();
  co_await Seconds(chargeSeconds);

  if (chargeEffect) chargeEffect->Hide();
  const Ref<Node> bow = GlobalMethod::ToEffectPosition(node(), volley->effectPosition, volley->effectPositionAddress);
  // A pitch of 280 equals -80, ten degrees short of vertical, leaning the way he faces. Without a
  // bow point the arrow leaves from his own position.
  GlobalMethod::ABInstantiate(toSkyArrow, bow ? bow->position() : position(),
                              FromAngles({skyward, node().angles().y, 0}));
}

void OdisAttack2toSkyArrow::OnFrame() {
  constexpr float outOfSight = 30;
  node().Move(node().forward() * speed * Time::Delta());
  if (node().position().y > outOfSight) node().Destroy();
}
