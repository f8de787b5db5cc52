/*
 * Keeps one portrait per deck slot and shows on it whether its hero is selected, low on health or
 * dead. Portraits register by slot when attached and get their hero through Init. A press goes to
 * ControlManager, while SelectHero and SetUnSelectState draw the resulting frame. The health watch
 * runs as a routine of its own beside that animation.
 */
#include "battle/stage/buttons/btn_hero.hpp"

#include "battle/stage/buttons/btn_skill_group.hpp"
#include "battle/stage/control/control_manager.hpp"
#include "battle/stage/hud/hud_looks.hpp"
#include "battle/units/monster_attack.hpp"
#include "battle/units/monster_fsm.hpp"
#include "content/global_propertie.hpp"
#include "content/sound/sound_manager.hpp"
#include "engine/time/clock.hpp"
#include "engine/ui/image.hpp"
#include "ui/objects.hpp"
#include "ui/tutorial_runner.hpp"

namespace {

constexpr int frameSteps = 10;
constexpr float criticalHealth = 0.16f;
constexpr float lowHealth = 0.34f;
constexpr int tutorialIndexOfPortraits = 1010;

}  // namespace

std::vector<Ref<BtnHero>> BtnHero::All() {
  std::vector<Ref<BtnHero>> portraits = ValuesOf(btnHeroMaps);
  // The map may still hold references to portraits that are gone, so callers get a filtered copy.
  std::erase_if(portraits, [](const Ref<BtnHero>& portrait) { return !portrait; });
  return portraits;
}

Ref<MonsterFSM> BtnHero::HeroOf(int slot) {
  const Ref<BtnHero> portrait = ValueOr(btnHeroMaps, slot);
  return portrait ? portrait->monsterFSM : Ref<MonsterFSM>();
}

void BtnHero::OnAttach() {
  // The first living portrait keeps its slot. A second one with the same index returns here,
  // without registering or hiding itself.
  if (ValueOr(btnHeroMaps, index)) return;
  btnHeroMaps[index] = this;
  // The map is static and outlives the scene, so the slot has to be freed for the next scene's
  // portrait.
  Listen(GlobalPropertie::sceneSwitching, [this] { btnHeroMaps.erase(index); });
  node().Hide();
}

void BtnHero::Init(Ref<MonsterFSM> hero, bool isShow) {
  monsterFSM = hero;
  node().Show();
  IsShowUI(isShow);
  selectBg->node().Hide();
  heroIcon->SetSprite(FaceOf(hero->monsterId));
  heroIcon->color = Colors::white;
}

void BtnHero::MessageSelectHero() {
  if (!monsterFSM) return;
  ControlManager::instance->SelectHero(monsterFSM);
  if (SoundManager::instance) SoundManager::instance->PlayHeroSelectSound(monsterFSM->monsterAttack->soundIntro);
  ControlManager::instance->LastControlTime = Time::Now();
}

void BtnHero::SelectHero() {
  if (monsterFSM) {
    const Ref<Node> effect =
        GlobalMethod::ABInstantiate(GlobalPropertie::instance->SelectedEffect, monsterFSM->position());
    if (effect) effect->SetParent(monsterFSM->node());
  }
  // Restarted so that a quick second selection does not leave two animations filling the same
  // frame.
  Restart(frameAnim, FrameAnimCo());
  BtnSkillGroup::instance->AllSkillBtnRefresh();
}

Routine BtnHero::FrameAnimCo() {
  // Counted in frames, not seconds: the fill goes 0, 0.1 and so on to 0.9, and the line after the
  // loop completes it.
  for (int step = 0; step < frameSteps; ++step) {
    btnAttackFrameSelect->fillAmount = static_cast<float>(step) / frameSteps;
    co_await NextFrame();
  }
  btnAttackFrameSelect->fillAmount = 1;
  btnAttackFrame->SetEnabled(false);
  selectBg->node().Show();
  selectBg->color = Colors::white;
  Tween::Fade(selectBg->node(), 0, 0.4f);
}

void BtnHero::SetUnSelectState() {
  // Stopped first, since a running animation would go on filling the frame and finally switch the
  // plain one off again.
  frameAnim.Stop();
  btnAttackFrame->SetEnabled(true);
  btnAttackFrameSelect->fillAmount = 0;
}

void BtnHero::CheckingHealth() { Restart(healthWatch, CheckingHealthCo()); }

Routine BtnHero::CheckingHealthCo() {
  // Ends when the hero dies or DieHero drops it.
  while (monsterFSM && monsterFSM->currentHP > 0) {
    const float health = monsterFSM->HpRatio();
    // Below 0.16 a round takes 0.1 + 0.8 + 0.2 = 1.1 seconds; from there to just under 0.34 it
    // takes 1.6, so greater danger blinks faster.
    if (health < criticalHealth) {
      co_await BlinkCo(0.1f, 0.8f);
    } else if (health < lowHealth) {
      co_await BlinkCo(0.2f, 1.2f);
    }
    co_await Seconds(0.2f);
  }
}

Routine BtnHero::BlinkCo(float fadeTime, float pause) {
  Tween::Fade(warningImage, 0.5f, fadeTime);
  co_await Seconds(fadeTime);
  Tween::Fade(warningImage, 0, fadeTime);
  // The fade-out runs within this pause, so the pause must not be shorter than fadeTime.
  co_await Seconds(pause);
}

void BtnHero::SetDieState() { heroIcon->color = Colors::grey.WithAlpha(0.5f); }

void BtnHero::Clear() { heroIcon->SetEnabled(false); }

void BtnHero::SetDisableSkillBtn() { BtnSkillGroup::instance->SetDisableSkillBtn(); }

void BtnHeroGroup::IsShow(bool isShow) {
  const Ref<TutorialRunner> tutorial = TutorialRunner::instance;
  // Without a tutorial it is never too early.
  const bool isTooEarly = tutorial && tutorial->currentIndex < tutorialIndexOfPortraits;
  node().SetShown(isShow && !isTooEarly && GlobalPropertie::CurrentMode() != Definition::Mode::Survival);
}
