// The season's ranking in either ladder, with the arena's crystal prizes.
#pragma once

#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/rect_trigger.hpp"
#include "ui/windows/row_list.hpp"
#include "ui/windows/vyr_window.hpp"
#include "wire/definition/modes.hpp"
#include "wire/records/data_struct.hpp"

// Draws its content only while it is in the list's visible band.
class ArenaRankBox : public Component, public RectTriggerListener {
 public:
  VYR_COMPONENT(ArenaRankBox, Component);

  void Init(Definition::Mode mode, int rank, const DataStruct::ArenaRankInfo& arenaRankInfo);
  // Each of the first ten places takes three tenths of what those above it have left of the pool.
  static int CrystalPrize(int rank, int sumChargePrice);

 private:
  void OnRectEnter(RectTrigger& area) override;

  Child<> ui{this, "UI"};
  Child<Label> rankText{this, "UI/RankText"};
  Child<Label> nameText{this, "UI/NameText"};
  Child<Label> pointText{this, "UI/PointText"};
  Child<Image> profileIcon{this, "UI/ProfileIcon"};
  Child<> crystalIcon{this, "UI/CrystalIcon"};
  Child<Label> crystalCount{this, "UI/CrystalIcon/CrystalCount"};
};

class ArenaRankWindow : public PopupWindow {
 public:
  VYR_COMPONENT(ArenaRankWindow, PopupWindow);
  static inline Ref<ArenaRankWindow> instance;

  void Init(Definition::Mode ladderMode, const std::vector<DataStruct::ArenaRankInfo>& rankUserList);
  void RefreshRank(const std::vector<DataStruct::ArenaRankInfo>& rankUserList);

  Definition::Mode mode = Definition::Mode::Arena;

 private:
  void OnAttach() override;
  void OnHide() override;

  RowList<ArenaRankBox> arenaRankBoxList{this, "Window/ItemListView/ItemListTr/ArenaRankBox"};
};
