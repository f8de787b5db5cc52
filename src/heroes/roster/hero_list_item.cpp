/*
 * Draws one hero of the roster and acts on a tap according to how it was drawn. An owned hero
 * shows its level with either its equipment or its experience; one not owned shows a faded
 * portrait and the soul stones gathered for it. Drawing also stores the release type, the hero's
 * uid or the stones' uid, and the table row, which the tap handler relies on later. After
 * experience is gained, the item is drawn again and short-lived effects are laid over it.
 */
#include "heroes/roster/hero_list_item.hpp"

#include "content/tables/global_data.hpp"
#include "content/tables/growth_rules.hpp"
#include "engine/time/tween.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "heroes/detail/hero_info_window.hpp"
#include "heroes/holdings.hpp"
#include "heroes/inventory/faces.hpp"
#include "heroes/obtain/get_hero_window.hpp"
#include "net/requests/heroes.hpp"
#include "net/server_message.hpp"
#include "ui/colors.hpp"
#include "ui/text/localization.hpp"
#include "ui/text/vocabulary.hpp"
#include "ui/widgets/icons.hpp"

namespace {

using MsgStruct::HeroInfo;

// Lies outside the real enchant levels, where 0 already means an owned hero without enchantment.
constexpr int notOwned = -1;
constexpr Vec3 gainedExpOffset{22, 25, 0};
constexpr float floatDistance = 20;
constexpr float floatSeconds = 1;

}  // namespace

// Looked up afresh at each call, so a redraw picks up changes in the player state. The uid must be
// set first.
HeroInfo HeroListItem::heroInfo() const { return ServerMessage::HeroInfoMap(heroUID); }

void HeroListItem::InitOwnHero(const MonsterAttribute& row, int64_t uid, HeroWindow::Mode mode) {
  releaseType = ReleaseType::Release;
  heroUID = uid;
  const HeroInfo hero = heroInfo();
  ShowKind(row);
  heroName->SetText(GlobalMethod::HeroEnchantName(hero));
  faceIcon->SetSprite(HeroPortrait(row, hero.enchantLv));
  levelText->SetText(std::to_string(hero.lv));

  // When experience items are being used, the bar takes the place of the equipment, so the rest is
  // skipped.
  if (mode == HeroWindow::Mode::UseExpItem) return ShowExpBar();
  ShowEquipedItems();
  ui->Hide();
}

void HeroListItem::InitNotOwnHero(const MonsterAttribute& row) {
  releaseType = ReleaseType::Unrelease;
  ShowKind(row);
  heroName->SetText(Localization("Hero/" + row.name));
  faceIcon->SetSprite(HeroPortrait(row, 0));
  faceIcon->color = DataType::colorTr20;
  levelBg->Hide();
  ShowSoulStone(row, notOwned);
}

void HeroListItem::ShowKind(const MonsterAttribute& row) {
  monsterAttribute = &row;
  className->SetText(GlobalMethod::ClassToString(row.classType));
  elementIcon->SetSprite(GlobalMethod::GetRuneTypeIcon(row.runeType));
}

void HeroListItem::ShowEquipedItems() {
  itemGroup->Show();
  const HeroInfo hero = heroInfo();
  // Slots count from 1, and so do the node names, from EquipItem1 up.
  for (int slotNumber = 1; slotNumber <= Definition::ITEM_HEROEQUIP_POSITION_MAX; ++slotNumber) {
    const MsgStruct::ItemInfo item = ServerMessage::ItemInfoMap(InSlot(hero.equipedItemUIDs, slotNumber));
    // An item id of 0 marks an empty slot, which keeps the look it has.
    if (item.iD == 0) continue;
    const Face face = FaceOf(item);
    const Ref<Node> slot = itemGroup->Find(Format("EquipItem{0}", slotNumber));
    slot->Get<Image>()->SetSprite(face.frame);
    slot->Find<Image>("Icon")->SetSprite(face.icon);
  }
}

void HeroListItem::ShowExpBar() {
  expGroup->Show();
  const GlobalData& tables = *GlobalData::instance;
  const HeroInfo hero = heroInfo();
  const int need = tables.HeroLevelAttributeMap(hero.lv).exp;
  // Whether the hero is full also depends on the account level, so MAX can appear before the
  // table's last level.
  const bool isFull = Rules::IsExpFull(tables, hero, ServerMessage::instance->clientInfo.accountLevel);
  expText->SetText(isFull ? "MAX" : Format("{0} / {1}", hero.exp, need));
  expSliderBar->fillAmount = FillOf(hero.exp, need);
}

void HeroListItem::ShowSoulStone(const MonsterAttribute& row, int enchantLv) {
  lifeStoneGroup->Show();
  const GlobalData& tables = *GlobalData::instance;
  const MsgStruct::ItemInfo stones = SoulStonesOf(row.id);
  // A hero not owned needs the amount for obtaining it. For an owned one it is the amount for the
  // next level, so enchant level 1 asks for level 2.
  const int need =
      enchantLv == notOwned ? Rules::SoulStonesToObtain(tables) : Rules::SoulStonesToReach(tables, enchantLv + 1);
  // Kept for the tap, which has to name the stones to spend.
  soulStoneItemUID = stones.uID;
  lifeStoneCount->SetText(Format("{0} / {1}", stones.count, need));
  lifeStoneSliderBar->fillAmount = FillOf(stones.count, need);
  summonHint->SetShown(enchantLv == notOwned && stones.count >= need);
}

void HeroListItem::ShowHeroDetailInfo() {
  if (releaseType == ReleaseType::Unrelease) {
    // The bar set while drawing decides here: until it is full, a tap only previews the hero. A
    // full bar requests the release, provided there is a stack of stones to name.
    if (lifeStoneSliderBar->fillAmount < 1) return GetHeroWindow::instance->PreviewHeroInit(monsterAttribute->id);
    if (soulStoneItemUID != 0) ServerMessage::RequestReleaseHero(soulStoneItemUID);
  } else if (HeroWindow::instance->mode == HeroWindow::Mode::UseExpItem) {
    HeroWindow::instance->RequestUseExpItem(*this);
  } else if (!HeroInfoWindow::instance->node().IsShown()) {
    HeroInfoWindow::instance->Init(*monsterAttribute, heroUID);
  }
}

void HeroListItem::ResultExpItem(const HeroInfo& hero, const Template& levelUpEffect, const Template& addExpEffect,
                                 bool isLeveUp, int addExp) {
  // Redrawn first, so the effects float over the new level and experience and not over the old
  // ones.
  InitOwnHero(GlobalData::instance->MonsterAttributeMap(hero.iD), hero.uID, HeroWindow::Mode::UseExpItem);
  const Ref<Node> gain = Float(addExpEffect, expText->node().position() + gainedExpOffset, {floatDistance, 0, 0});
  gain->Get<Label>()->SetText(Format("+ {0}", addExp));
  if (isLeveUp) Float(levelUpEffect, levelText->node().position(), {0, floatDistance, 0});
}

Ref<Node> HeroListItem::Float(const Template& effect, Vec3 from, Vec3 by) {
  const Ref<Node> copy = Instantiate(effect, node());
  // The start is given as a world position, while the movement is relative to the local position
  // that results from it, so it has to be set before the tween is made.
  copy->SetPosition(from);
  // The copy removes itself when the tween ends, after one second. The caller may still change it
  // meanwhile, as is done with the gain's text.
  Tween::MoveLocal(copy, copy->localPosition() + by, floatSeconds).Eased(Ease::OutCirc).Then([copy] {
    copy->Destroy();
  });
  return copy;
}
