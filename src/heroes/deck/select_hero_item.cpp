/*
 * Draws one hero card of the deck screen and answers the taps on it. `MessageSelect` branches on
 * the mode: a list card asks `SelectHeroWindow` to add or remove its hero, a deck card asks it to
 * remove its own. The window in turn calls `RemoveDeck` on the deck card that leaves and
 * `MoveSlot` on those behind it. Whether a list card is ticked follows from the window's
 * `heroDeckMap`, so that map has to be up to date before `Refresh` runs.
 */
#include "heroes/deck/select_hero_item.hpp"

#include "base/format.hpp"
#include "base/numbers.hpp"
#include "content/bundles/asset_bundle_loader.hpp"
#include "content/sound/sound_manager.hpp"
#include "content/tables/unit_rows.hpp"
#include "engine/time/tween.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "heroes/deck/select_hero_window.hpp"
#include "wire/records/heroes.hpp"

namespace {

constexpr Color limitedColor{0.5f, 0.5f, 0.5f, 1};
constexpr float joinSeconds = 0.3f;
constexpr float shiftSeconds = 0.4f;
constexpr float fadeSeconds = 0.5f;
constexpr float leaveSeconds = 1;

SelectHeroWindow& Window() { return *SelectHeroWindow::instance(); }

}  // namespace

SelectHeroItem::SelectHeroItem()
    : gradeBg(this, "GradeBg"), icon(this, "Icon"), levelBg(this, "LevelBg"), level(this, "LevelBg/Level") {}

void SelectHeroItem::OnHide() {
  if (copyBox) copyBox->Destroy();
}

void SelectHeroItem::Init(Mode newMode, const MonsterAttribute& monsterAttribute, const MsgStruct::HeroInfo& heroInfo,
                          bool isUseable) {
  mode = newMode;
  heroUID = heroInfo.uID;
  node().Show();
  level->SetText(std::to_string(heroInfo.lv));
  // The picture's number is one above the enchant level: the name Orc with `enchantLv` 2 loads
  // HeroIconOrc03.
  icon->SetSprite(
      AssetBundleLoader::LoadSprite(Format("HeroIcon{0}0{1}", monsterAttribute.name, heroInfo.enchantLv + 1)));
  Refresh(isUseable);
}

void SelectHeroItem::Refresh(bool isUseable) {
  if (mode == Mode::deck) return SetSeletState(BoxState::Default);
  // The limit is tested before the deck, so a hero that may not go is greyed even while the deck
  // holds it.
  if (!isUseable) return SetSeletState(BoxState::Limit);
  SetSeletState(Window().heroDeckMap.contains(heroUID) ? BoxState::Selected : BoxState::Default);
}

void SelectHeroItem::SetSeletState(BoxState state) {
  boxState = state;
  isSelected = state == BoxState::Selected;
  iconCheck->SetShown(isSelected);
  icon->color = levelBg->color = level->color = state == BoxState::Limit ? limitedColor : Colors::white;
  // The card behind the portrait dims with it, or a greyed hero would still stand out.
  gradeBg->color = icon->color;
}

void SelectHeroItem::MessageSelect() {
  SoundManager::PlayUISound(SoundManager::UI::Click);
  if (boxState == BoxState::Limit) return;
  if (mode == Mode::list) {
    ListModeSelect();
  } else {
    DeckModeSelect();
  }
}

void SelectHeroItem::ListModeSelect() {
  SelectHeroWindow& window = Window();
  // A pick replaces the deck here. `RemoveAllDeck` also refreshes the list's cards, which resets
  // `isSelected`, so a tap on the hero already chosen goes on to add it again.
  if (window.TakesOneHero()) window.RemoveAllDeck();
  if (isSelected) {
    window.RemoveDeck(heroUID);
    SetSeletState(BoxState::Default);
  } else if (CountOf(window.assignedHeroUIDs) < Definition::MAX_HERO_DEPLOY_COUNT) {
    AddDeck();
    SetSeletState(BoxState::Selected);
  }
}

void SelectHeroItem::DeckModeSelect() { Window().RemoveDeck(heroUID); }

void SelectHeroItem::AddDeck() {
  SelectHeroWindow& window = Window();
  // Has to come first, since it creates the deck entry that the next line looks up.
  window.AddDeck(heroUID);
  const Node& placed = window.heroDeckMap[heroUID]->node();

  // The copy hangs below the window and not in a slot, so `DestroyDeck` does not find it. `OnHide`
  // removes it if this card is hidden during the flight.
  copyBox = placed.Copy(window.node());
  Rect::SettleAll();
  copyBox->name = "FlyingCopy";
  copyBox->SetPosition(node().position());
  copyBox->Get<Button>()->SetEnabled(false);
  Tween::Move(copyBox, placed.position(), joinSeconds).Eased(Ease::InQuad);
  Start(WaitAndDestroy(copyBox, joinSeconds));
}

void SelectHeroItem::RemoveDeck() {
  SelectHeroWindow& window = Window();
  const bool isListed = window.itemListMap.contains(heroUID);
  const Node& home = isListed ? window.itemListMap[heroUID]->node() : window.itemListTrRectTr->node();
  // The hero can be picked again while this card still fades, and a tap on the old card would then
  // remove the new entry, as both carry the same uid.
  Get<Button>()->SetEnabled(false);
  Tween::CancelAll(node());
  Tween::Fade(node(), 0, fadeSeconds);
  // The move is set for 1 s but the node is destroyed after 0.5 s, with the fade, so the card
  // vanishes on its way.
  Tween::Move(node(), home.position(), leaveSeconds).Eased(Ease::InQuad);
  Start(WaitAndDestroy(node(), fadeSeconds));
}

void SelectHeroItem::MoveSlot() {
  // The number drops before the lookup: a card in slot 3 becomes 2 and moves to `heroDeckPos[2]`.
  // A card in slot 0 must not be moved, as `at` would throw.
  const Ref<Node> slot = Window().heroDeckPos.at(--slotNumber);
  Tween::CancelAll(node());
  node().SetParent(slot);
  Tween::Move(node(), slot->position(), shiftSeconds).Eased(Ease::InOutBack);
}

Routine SelectHeroItem::WaitAndDestroy(Ref<Node> go, float waitTime) {
  co_await Seconds(waitTime);
  if (go) go->Destroy();
}
