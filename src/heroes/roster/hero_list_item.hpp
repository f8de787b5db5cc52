// One hero's card in the roster. Below the name it shows the equipment, the experience or the soul stones.
#pragma once

#include "heroes/roster/hero_window.hpp"
#include "heroes/window_parts.hpp"

class Image;
class Label;

class HeroListItem : public LazyRow {
 public:
  enum class ReleaseType { Release, Unrelease };
  VYR_COMPONENT(HeroListItem, LazyRow, ShowHeroDetailInfo);

  void InitOwnHero(const MonsterAttribute& row, int64_t uid, HeroWindow::Mode mode);
  void InitNotOwnHero(const MonsterAttribute& row);
  // Towards the enchant level after `enchantLv` or, with -1, towards obtaining the hero.
  void ShowSoulStone(const MonsterAttribute& row, int enchantLv);
  // The tap on the card.
  void ShowHeroDetailInfo();
  void ResultExpItem(const MsgStruct::HeroInfo& hero, const Template& levelUpEffect, const Template& addExpEffect,
                     bool isLeveUp, int addExp);

  // All zero for a hero that is not owned.
  MsgStruct::HeroInfo heroInfo() const;

 private:
  void ShowContent(bool show) override { ui->SetShown(show); }

  void ShowKind(const MonsterAttribute& row);
  void ShowEquipedItems();
  void ShowExpBar();
  Ref<Node> Float(const Template& effect, Vec3 from, Vec3 by);

  ReleaseType releaseType = ReleaseType::Release;
  const MonsterAttribute* monsterAttribute = nullptr;
  int64_t heroUID = 0;
  int64_t soulStoneItemUID = 0;

  Child<> ui{this, "UI"};
  Child<Label> heroName{this, "UI/Name"};
  Child<Label> className{this, "UI/Class"};
  Child<Image> elementIcon{this, "UI/Element"};
  Child<Image> faceIcon{this, "UI/Mask/Icon"};
  Child<> levelBg{this, "UI/LevelBg"};
  Child<Label> levelText{this, "UI/LevelBg/Level"};
  // These three are authored hidden, and a card shows one.
  Child<> itemGroup{this, "UI/ItemGroup"};
  Child<> lifeStoneGroup{this, "UI/LifeStoneGroup"};
  Child<> expGroup{this, "UI/ExpGroup"};
  Child<Label> lifeStoneCount{this, "UI/LifeStoneGroup/Count"};
  Child<Image> lifeStoneSliderBar{this, "UI/LifeStoneGroup/Fill"};
  Child<> summonHint{this, "UI/LifeStoneGroup/Summon"};
  Child<Label> expText{this, "UI/ExpGroup/Count"};
  Child<Image> expSliderBar{this, "UI/ExpGroup/Fill"};
};
