/*
 * Shows one hero's level, stats, equipment, skills and 3D model, and keeps them in step with the
 * server's answers. `Init` chooses the hero and draws everything through `RefreshInfo`, then opens
 * a tab. The window stores the hero's uid and reads the record anew for each redraw, so a handler
 * has to update the record before it calls a refresh. `ListenToAnswers` ties the answers to
 * handlers that redraw just the parts concerned.
 */
#include "heroes/detail/hero_info_window.hpp"

#include "battle/units/rules/attack_damage.hpp"
#include "content/bundles/asset_bundle_loader.hpp"
#include "content/tables/global_data.hpp"
#include "content/tables/growth_rules.hpp"
#include "heroes/detail/equip_slots.hpp"
#include "heroes/detail/hero_info_window_skill.hpp"
#include "heroes/detail/stat_table.hpp"
#include "heroes/holdings.hpp"
#include "heroes/roster/hero_window.hpp"
#include "heroes/window_parts.hpp"
#include "net/lobby_signals.hpp"
#include "net/pushes.hpp"
#include "net/requests/equipment.hpp"
#include "net/requests/heroes.hpp"
#include "net/server_message.hpp"
#include "ui/player/look_ups.hpp"
#include "ui/player/wallet.hpp"
#include "ui/text/localization.hpp"
#include "ui/text/vocabulary.hpp"
#include "ui/widgets/looks.hpp"

namespace {

using MsgStruct::HeroInfo;

void DrawSlots(const std::vector<Ref<EquipSlot>>& slots, const WireList<int64_t>& worn) {
  // Slot numbers start at 1 while the vector starts at 0, so number 3 is drawn by `slots[2]`. The
  // order in which `GetAllBelow` found the slots thus decides their numbers.
  for (int number = 1; number <= CountOf(slots); ++number) slots[number - 1]->Init(number, InSlot(worn, number));
}

void PlayEquipEffect(const std::vector<Ref<EquipSlot>>& slots, int slotNumber) {
  // Widened before the subtraction, as the smallest int minus 1 would overflow. A 0 becomes -1,
  // which `HasIndex` turns away.
  const int64_t index = int64_t{slotNumber} - 1;  // the server's number, which may be any
  if (HasIndex(slots, index)) slots[index]->PlayEquipEffect();
}

}  // namespace

void HeroInfoWindow::OnAttach() {
  SetInstance();
  equipItemSlotMap = equipItemGroup->GetAllBelow<EquipSlot>(Among::All);
  equipRuneSlotMap = equipRuneGroup->GetAllBelow<EquipSlot>(Among::All);
  heroInfoWindowSkill = skillWindow->GetAllBelow<HeroInfoWindowSkill>(Among::All);
  ListenToAnswers();
}

void HeroInfoWindow::ListenToAnswers() {
  Listen(ServerMessage::heroEnchanted, &HeroInfoWindow::ServerResultEnchant);
  Listen(ServerMessage::heroSkillUpgraded, &HeroInfoWindow::ServerResultHeroSkillUpgrade);
  Listen(ServerMessage::answerRefused, &HeroInfoWindow::ResultRefused);
  // A lost answer is made good by the sign-in that follows, whose records may hold what the request did.
  Listen(ServerMessage::signedIn, [this] {
    if (IsActive()) RefreshInfo();
  });
  Listen(ServerMessage::itemEquipped, &HeroInfoWindow::EquipItem);
  Listen(ServerMessage::runeEquipped, &HeroInfoWindow::EquipRune);
  Listen(ServerMessage::itemUnequipped, [this] {
    RefreshItemSlot();
    RefreshAbility();
  });
  Listen(ServerMessage::runeUnequipped, [this] {
    RefreshRuneSlot();
    RefreshAbility();
  });
}

void HeroInfoWindow::SetInstance() {
  instance = this;
  awakeWindow->SetInstance();
}

void HeroInfoWindow::OnShow() {
  PopupWindow::OnShow();
  SetLobbyWindowOn(true);
}

void HeroInfoWindow::OnHide() {
  PopupWindow::OnHide();
  // The model is rebuilt by `RefreshInfo` when `Init` next opens the window.
  DestroyModel(hero3dMeshGo);
  SetLobbyWindowOn(false);
}

void HeroInfoWindow::MessageClose() {
  PopupWindow::MessageClose();
  // The list behind this window may show what was changed here, so it is redrawn on the way out.
  HeroWindow::instance->RefreshHeroItemList();
}

// Returns a copy. Changing it has no effect on the player's hero, so the handlers that write go
// through `ServerMessage::HeldHero`.
HeroInfo HeroInfoWindow::heroInfo() const { return ServerMessage::HeroInfoMap(heroUID); }

float HeroInfoWindow::GetAttackDamage(const MonsterAttribute& row, Definition::DamageType damageType) {
  return GlobalMethod::GetAttackDamage(row, damageType);
}

void HeroInfoWindow::Init(const MonsterAttribute& row, int64_t uid) {
  // Keeps a pointer to the caller's row, which must outlive its use here: later refreshes and the
  // model's loading read through it.
  monsterAttribute = &row;
  heroUID = uid;
  node().Show();
  RefreshInfo();

  // Opens where the player can do something: on the skills if one can be raised, otherwise on
  // awakening if a piece is affordable, otherwise on the stats.
  if (IsAbleToSkillUp()) return MessageOpenSkill();
  if (IsAbleToAwake()) return MessageAwake();
  MessageOpenAbility();
}

void HeroInfoWindow::RefreshIfShown() {
  // `instance` is null until the window has been attached, so callers need not know whether it
  // exists.
  if (instance && instance->IsActive()) instance->RefreshInfo();
}

void HeroInfoWindow::RefreshInfo() {
  const HeroInfo hero = heroInfo();
  // Ends a running enchant presentation first, so that it does not cover the redrawn window.
  HidePresentation();
  heroName->SetText(GlobalMethod::HeroEnchantName(hero));
  textLevel->SetText(Format("Lv {0}", hero.lv));
  enchantText->SetText(Format("{0}: {1}", Localization("Window/HeroInfo_EvolutionLevel"), hero.enchantLv));
  defaultAttackType->SetText(Format("{0}: <color=#AC8A57FF>{1}</color>", Localization("Basic/DefaultAttackType"),
                                    Localization("Basic/" + EnumName(monsterAttribute->attackDamageTypes[0]))));
  Load3dMesh(*monsterAttribute, heroUID);
  RefreshItemSlot();
  RefreshRuneSlot();
  // Comes before `CheckEvolutionEffect`, which colours the button by the counts set here.
  SetSoulStone();
  SetExp();
  CheckEvolutionEffect();
  RefreshAbility();
}

void HeroInfoWindow::SetExp() {
  const HeroInfo hero = heroInfo();
  // The experience needed is that of the hero's present level. With 30 gathered and 120 in the
  // row, the text reads 30 / 120.
  const int need = GlobalData::instance->HeroLevelAttributeMap(hero.lv).exp;
  levelCount->SetText(Format("{0} / {1}", hero.exp, need));
  levelSlider->fillAmount = FillOf(hero.exp, need);
}

void HeroInfoWindow::RefreshItemSlot() { DrawSlots(equipItemSlotMap, heroInfo().equipedItemUIDs); }

void HeroInfoWindow::RefreshRuneSlot() { DrawSlots(equipRuneSlotMap, heroInfo().equipedRuneUIDs); }

void HeroInfoWindow::RefreshAbility() {
  // The table is worked out anew from the player's records, so this has to follow every change of
  // equipment.
  const StatTable table(*GlobalData::instance, *ServerMessage::instance, heroInfo());
  heroIntroduction->SetText(Localization(Format("Hero/{0}Explain", table.row.name)));
  abilityText->SetText(table.ToText());
}

void HeroInfoWindow::EquipItem(int slotIndex) {
  HeroWindow::instance->RefreshHeroItemList();
  RefreshItemSlot();
  // The slots are redrawn before the effect, because the effect repeats `Init` with the uid that
  // the slot holds, which must be the new one.
  PlayEquipEffect(equipItemSlotMap, slotIndex);
  RefreshAbility();
}

void HeroInfoWindow::EquipRune(int slotIndex) {
  RefreshRuneSlot();
  PlayEquipEffect(equipRuneSlotMap, slotIndex);
  RefreshAbility();
}

void HeroInfoWindow::Load3dMesh(const MonsterAttribute& row, int64_t uid) {
  // A new load takes the place of one still under way, so that quick refreshes do not leave two
  // models behind.
  Restart(LoadHero3DMeshCo_, LoadHero3DMeshCo(&row, uid));
}

Routine HeroInfoWindow::LoadHero3DMeshCo(const MonsterAttribute* row, int64_t uid) {
  // The old model goes before the wait, so the previous hero is not shown while the new prefab
  // loads.
  DestroyModel(hero3dMeshGo);
  co_await AssetBundleLoader::InitializePrefab(row->prefabName);
  BuildModel(hero3dMeshGo, *row, *spawnPoint, uid);
}

void HeroInfoWindow::MessageOpenAbility() { ActiveTab(AbilityTab); }

void HeroInfoWindow::MessageAwake() {
  // Filled before the tab is switched, since `ActiveTab` does not open the awakening window, it
  // just closes it for the other tabs.
  awakeWindow->Init(heroInfo());
  ActiveTab(AwakeTab);
}

void HeroInfoWindow::MessageOpenSkill() {
  resetSkillWindowInfo();
  ActiveTab(SkillTab);
}

void HeroInfoWindow::ActiveTab(int tabNumber) {
  abilityWindow->SetShown(tabNumber == AbilityTab);
  skillWindow->SetShown(tabNumber == SkillTab);
  if (tabNumber != AwakeTab) awakeWindow->MessageClose();
  // Button `tabBtn[n - 1]` belongs to tab number n, so a new tab needs a button at the matching
  // place.
  for (int number = AbilityTab; number <= SkillTab; ++number) {
    GlobalMethod::TabChange(*tabBtn[number - 1], number == tabNumber);
  }
}

bool HeroInfoWindow::IsAbleToSkillUp() const {
  const HeroInfo hero = heroInfo();
  return std::ranges::any_of(hero.skillLevels, [&](int level) {
    // A skill may not pass its hero's level. For a hero at 10 with skills at 10 and 9, just the
    // second can be raised, and then only if the gold covers the price for level 9.
    return level < hero.lv && GlobalMethod::Gold() >= Rules::SkillUpgradePrice(*GlobalData::instance, level);
  });
}

bool HeroInfoWindow::IsAbleToAwake() const {
  const HeroInfo hero = heroInfo();
  if (!Rules::HasRoomForAwakePiece(hero)) return false;
  const std::vector<int> awakened = AwakenedPositions(hero);
  for (int position = 1; position <= MonsterAttribute::awakeSteps; ++position) {
    // Positions count from 1 and prices from 0: position 2 costs `awakePrices[1]`. One position
    // that is both affordable and not yet awakened is enough.
    const bool isAffordable = GlobalMethod::GetAwakePieceCount() >= monsterAttribute->awakePrices[position - 1];
    if (isAffordable && std::ranges::count(awakened, position) == 0) return true;
  }
  return false;
}

void HeroInfoWindow::resetSkillWindowInfo() {
  int skillIndex = 0;
  // Skills are numbered from 1 in the order they were found, which fits the answer's `skillIndex`
  // as it is read below.
  for (const Ref<HeroInfoWindowSkill>& skill : heroInfoWindowSkill) skill->Init(heroInfo(), ++skillIndex);
}

void HeroInfoWindow::ServerResultHeroSkillUpgrade(const MsgStruct::RESULT_HERO_SKILL_UPGRADE& msgReceive) {
  // Set to the amount in the answer, and done even when the hero is not held any more.
  GlobalMethod::SetGold(msgReceive.remainGold);
  if (MsgStruct::HeroInfo* hero = ServerMessage::HeldHero(msgReceive.heroUID, msgReceive.protocol)) {
    const int64_t index = int64_t{msgReceive.skillIndex} - 1;
    // Raises the level by one step: a `skillIndex` of 1 raises `skillLevels[0]`. An index outside
    // the list changes nothing.
    if (HasIndex(hero->skillLevels, index)) ++hero->skillLevels[index];
  }
  // The record is updated even while the window is closed. The skill rows can wait, as
  // `MessageOpenSkill` fills them again.
  if (IsActive()) resetSkillWindowInfo();
}
