// One owned hero in full: its model, slots and bars, and the tabs of its stats, awake pieces and skills.
// hero_enchant.cpp holds the soul-stone bar and the enchant's presentation.
#pragma once

#include <array>

#include "heroes/awake/hero_awake_window.hpp"
#include "ui/windows/vyr_window.hpp"
#include "wire/definition/heroes.hpp"
#include "wire/messages/heroes.hpp"

// EquipSlot and HeroInfoWindowSkill are held here through Ref, and MonsterAttribute is passed by
// pointer or reference, so their names are enough; code that reaches into them must include their
// headers.
class EquipSlot;
class HeroInfoWindowSkill;
struct MonsterAttribute;

class HeroInfoWindow : public PopupWindow {
 public:
  VYR_COMPONENT(HeroInfoWindow, PopupWindow, MessageOpenAbility, MessageAwake, MessageOpenSkill, MessageEnchant,
                MessageEnchantComplete);
  static inline Ref<HeroInfoWindow> instance;

  // For whoever has changed something that the hero may wear.
  static void RefreshIfShown();
  // Static, so it can be asked without a window and takes no account of the hero on show.
  static float GetAttackDamage(const MonsterAttribute& row, Definition::DamageType damageType);

  void SetInstance();
  void Init(const MonsterAttribute& row, int64_t uid);
  void RefreshInfo();
  void Load3dMesh(const MonsterAttribute& row, int64_t uid);
  void MessageClose() override;

  void MessageOpenAbility();
  void MessageAwake();
  void MessageOpenSkill();
  bool IsAbleToSkillUp() const;
  bool IsAbleToAwake() const;

  void MessageEnchant();
  void MessageEnchantComplete();

  // Returned by value: the caller gets a snapshot, and writing to it does not change the player's
  // record.
  MsgStruct::HeroInfo heroInfo() const;

  // The hero shown, by its row and its uid; the record is read anew.
  const MonsterAttribute* monsterAttribute = nullptr;
  int64_t heroUID = 0;

 private:
  // Numbered from 1, in the order of tabBtn, which counts from 0: AwakeTab is 2 and its button is
  // tabBtn[1].
  enum Tab { AbilityTab = 1, AwakeTab, SkillTab };
  using Slots = std::vector<Ref<EquipSlot>>;

  void OnAttach() override;
  void OnShow() override;
  void OnHide() override;

  void ListenToAnswers();
  void SetExp();
  void RefreshItemSlot();
  void RefreshRuneSlot();
  void RefreshAbility();
  void EquipItem(int slotIndex);
  void EquipRune(int slotIndex);
  void ActiveTab(int tabNumber);
  // Takes the row and the uid as parameters so that they live in the coroutine's frame and stay
  // the same if another hero is shown during a wait. The row is a bare pointer, so what it points
  // to must outlive the routine.
  Routine LoadHero3DMeshCo(const MonsterAttribute* row, int64_t uid);

  void resetSkillWindowInfo();
  void ServerResultHeroSkillUpgrade(const MsgStruct::RESULT_HERO_SKILL_UPGRADE& msgReceive);

  void SetSoulStone();
  void CheckEvolutionEffect();
  void ServerResultEnchant(const MsgStruct::RESULT_HERO_ENCHANT& answer);
  void HidePresentation();
  // A refused request gives its button back.
  void ResultRefused(Definition::Protocol answer);
  Routine RelaseHeroDirection();

  // Each Child is tied to a node by its path below the window, so a node that is renamed or moved
  // needs its string here changed too.
  Child<Label> heroName{this, "Title"};
  Child<> spawnPoint{this, "UI/RightTop/SpawnPoint"};
  Child<> equipItemGroup{this, "UI/RightTop/EquipItemGroup"};
  Child<> equipRuneGroup{this, "UI/RightTop/EquipRuneGroup"};
  Slots equipItemSlotMap;
  Slots equipRuneSlotMap;
  Ref<Node> hero3dMeshGo;
  RoutineHandle LoadHero3DMeshCo_;

  Child<Label> textLevel{this, "UI/RightBottom/Level"};
  Child<Label> levelCount{this, "UI/RightBottom/LevelGroup/Count"};
  Child<Image> levelSlider{this, "UI/RightBottom/LevelGroup/Fill"};
  Child<Label> enchantText{this, "UI/RightBottom/EnchantText"};
  Child<Label> lifeStoneCount{this, "UI/RightBottom/LifeStoneGroup/Count"};
  Child<Image> lifeStoneSlider{this, "UI/RightBottom/LifeStoneGroup/Fill"};
  Child<> btnEnchant{this, "UI/RightBottom/BtnEnchant"};
  // Kept between calls, and 0 until the soul-stone bar is first worked out.
  int ownSoulStone = 0;
  int needSoulStoneForUpgrade = 0;

  // The outer braces are the std::array, the next pair its inner array, and each innermost pair
  // builds one Child in place. Keep the order in step with Tab.
  std::array<Child<>, 3> tabBtn{{{this, "UI/Left/TabAbility"}, {this, "UI/Left/TabAwake"}, {this, "UI/Left/TabSkill"}}};
  Child<> abilityWindow{this, "UI/Left/AbilityWindow"};
  Child<Label> heroIntroduction{this, "UI/Left/AbilityWindow/Introduction"};
  Child<Label> defaultAttackType{this, "UI/Left/AbilityWindow/DefaultAttackType"};
  Child<Label> abilityText{this, "UI/Left/AbilityWindow/AbilityText"};
  Child<HeroAwakeWindow> awakeWindow{this, "UI/Left/HeroAwakeWindow"};
  Child<> skillWindow{this, "UI/Left/SkillWindow"};
  std::vector<Ref<HeroInfoWindowSkill>> heroInfoWindowSkill;

  Child<> releaseDirection{this, "ReleaseDirection"};
  Child<> releaseHeroSpawnPoint{this, "ReleaseDirection/SpawnPoint"};
  Child<> releaseProgressEffect{this, "ReleaseDirection/ProgressEffect"};
  Child<> releaseEndEffect{this, "ReleaseDirection/EndEffect"};
  Child<> btnConfirm{this, "ReleaseDirection/BtnConfirm"};
  // Apart from hero3dMeshGo, so the model of the presentation and that of the window can exist
  // together.
  Ref<Node> releaseHero3dMeshGo;
  RoutineHandle presentation;
};
