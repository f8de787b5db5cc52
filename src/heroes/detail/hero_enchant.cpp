// The part of the hero detail window that spends soul stones on the hero's next enchant level.
#include "base/format.hpp"
#include "content/bundles/asset_bundle_loader.hpp"
#include "content/tables/global_data.hpp"
#include "content/tables/growth_rules.hpp"
#include "heroes/detail/hero_info_window.hpp"
#include "heroes/holdings.hpp"
#include "heroes/window_parts.hpp"
#include "net/pushes.hpp"
#include "net/request.hpp"
#include "net/requests/heroes.hpp"
#include "net/server_message.hpp"
#include "ui/widgets/looks.hpp"

namespace {

using Definition::Protocol;

constexpr float transformSeconds = 1.5f;

}  // namespace

// Has to run before `CheckEvolutionEffect` and `MessageEnchant`, which compare the two counts
// stored here. At the top level both are 0.
void HeroInfoWindow::SetSoulStone() {
  const MsgStruct::HeroInfo hero = heroInfo();
  const bool isTopLevel = hero.enchantLv >= Definition::MAX_HERO_ENCHANT_LEVEL;
  ownSoulStone = isTopLevel ? 0 : SoulStonesOf(hero.iD).count;
  // The price is that of the next level: a hero at 2 is asked for the stones to reach 3. The top
  // level has no next one, so the rules are not asked.
  needSoulStoneForUpgrade = isTopLevel ? 0 : Rules::SoulStonesToReach(*GlobalData::instance, hero.enchantLv + 1);

  btnEnchant->SetShown(!isTopLevel);
  lifeStoneCount->SetText(isTopLevel ? "MAX" : Format("{0} / {1}", ownSoulStone, needSoulStoneForUpgrade));
  lifeStoneSlider->fillAmount = FillOf(ownSoulStone, needSoulStoneForUpgrade);
}

void HeroInfoWindow::CheckEvolutionEffect() {
  using enum GlobalMethod::ButtonType;
  // Too few stones change just the look of the button. It still takes presses, so that
  // `MessageEnchant` can tell the player what is lacking.
  GlobalMethod::ChangeButton(*btnEnchant, ownSoulStone < needSoulStoneForUpgrade ? Disable : Orange);
  GlobalMethod::EnableButton(*btnEnchant, !ServerMessage::IsAwaited(Protocol::RESULT_HERO_ENCHANT), true);
}

// The stones are counted by the answer, so the button waits for it.
void HeroInfoWindow::MessageEnchant() {
  if (ownSoulStone < needSoulStoneForUpgrade) return NotifyTerm("ConfirmBox/영혼석부족_문장");
  GlobalMethod::EnableButton(*btnEnchant, false, true);
  ServerMessage::HeroEnchant(heroUID);
}

void HeroInfoWindow::ResultRefused(Definition::Protocol answer) {
  // The refusal ends the wait that began in `MessageEnchant`, so the button is given back.
  if (answer == Protocol::RESULT_HERO_ENCHANT) GlobalMethod::EnableButton(*btnEnchant, true, true);
  if (answer == Protocol::RESULT_HERO_SKILL_UPGRADE && IsActive()) resetSkillWindowInfo();
}

void HeroInfoWindow::ServerResultEnchant(const MsgStruct::RESULT_HERO_ENCHANT& answer) {
  // Begun first, so that its first model still has the old looks.
  if (answer.heroUID == heroUID) Restart(presentation, RelaseHeroDirection());

  // The record is updated for whichever hero the answer names, even if the window has moved on to
  // another. Either lookup may return null, and that part is then skipped.
  if (MsgStruct::HeroInfo* hero = ServerMessage::HeldHero(answer.heroUID, answer.protocol)) {
    hero->enchantLv = answer.enchantLv;
  }
  if (MsgStruct::ItemInfo* soulStones = ServerMessage::HeldItem(answer.soulStoneUID, answer.protocol)) {
    // The answer carries the stones that are left, not those spent, so the count is replaced and
    // not reduced.
    soulStones->count = answer.soulStoneCount;
  }
  ReloadDeckModels();
}

Routine HeroInfoWindow::RelaseHeroDirection() {
  releaseDirection->Show();
  // `HidePresentation` leaves the model standing, so a new run first clears what an earlier one
  // built.
  DestroyModel(releaseHero3dMeshGo);
  co_await AssetBundleLoader::InitializePrefab(monsterAttribute->prefabName);
  BuildModel(releaseHero3dMeshGo, *monsterAttribute, *releaseHeroSpawnPoint, heroUID);
  releaseProgressEffect->Show();
  co_await Seconds(transformSeconds);

  DestroyModel(releaseHero3dMeshGo);
  releaseEndEffect->Show();
  // Built a second time from the same row and uid. By now `ServerResultEnchant` has written the
  // new enchant level, which gives the model its new looks.
  BuildModel(releaseHero3dMeshGo, *monsterAttribute, *releaseHeroSpawnPoint, heroUID);
  btnConfirm->Show();
}

// Hides the presentation and redraws the window with the new level and stone count. The enchant
// button comes back with it, once no answer is awaited.
void HeroInfoWindow::MessageEnchantComplete() { RefreshInfo(); }

void HeroInfoWindow::HidePresentation() {
  // Stopped before anything is hidden, or the routine could go on to show the end effect and the
  // confirm button again.
  presentation.Stop();
  releaseDirection->Hide();
  releaseProgressEffect->Hide();
  releaseEndEffect->Hide();
  btnConfirm->Hide();
}
