// The matchmaking screen of both ladders. It shows the two decks face to face, and covers the loading of the battle.
#pragma once

#include <array>

#include "engine/ui/label.hpp"
#include "wire/definition/heroes.hpp"
#include "wire/records/arena.hpp"

namespace MsgStruct {
struct RESULT_ENTER_ARENA;
struct RESULT_ENTER_ELITE_ARENA;
}  // namespace MsgStruct

class FindBattleUser : public Component {
 public:
  VYR_COMPONENT(FindBattleUser, Component, MessageStart, MessageChangeHero);

  // Creates the screen on first use. It then outlives every scene.
  static Ref<FindBattleUser> instance();
  void SetInstance();

  void ResultArenaBattleStart(const MsgStruct::RESULT_ENTER_ARENA& answer);
  void ResultEliteArenaBattleStart(const MsgStruct::RESULT_ENTER_ELITE_ARENA& answer);

  void Refresh();
  void Load3DMesh() { Restart(Load3DMeshCo_, Load3DMeshCo()); }
  void DestoryHeroMeshs();

  void MessageStart();
  void MessageChangeHero();

  Definition::Mode mode = Definition::Mode::Arena;
  bool isStart = false;

 private:
  // The player's stands come first, then the opponent's.
  static constexpr int standsPerSide = Definition::MAX_HERO_DEPLOY_COUNT;

  void OnAttach() override;

  void Open(Definition::Mode ladderMode, bool isAdmitted);
  void HoldBackKey();
  Routine InitArena(Definition::Mode ladderMode);
  MsgStruct::ArenaUserInfo TakeOpponent() const;
  void ShowPlayers(const MsgStruct::ArenaUserInfo& opponent);
  Routine SceneLoadNHideUICo(Definition::Mode battleMode, int mapID);

  Node& Stand(int index) const;
  Routine Load3DMeshCo();
  Routine LoadSideCo(std::vector<MsgStruct::HeroInfo> heroes, int firstStand);

  static inline Ref<FindBattleUser> _instance;

  Child<> uI{this, "UI"};
  Child<> btnStart{this, "UI/BtnStart"};
  Child<Label> myNickName{this, "UI/MyNickName"};
  Child<Label> myScore{this, "UI/MyNickName/MyScore"};
  Child<Label> vsUserNickName{this, "UI/VsUserNickName"};
  Child<Label> vsUserScore{this, "UI/VsUserNickName/VsUserScore"};
  std::array<Ref<Node>, size_t{2} * standsPerSide> heroMeshs;
  RoutineHandle presentation;
  RoutineHandle Load3DMeshCo_;
};
