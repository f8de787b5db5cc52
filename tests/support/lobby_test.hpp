// The fixture of tests that need the lobby scene with all its windows, for a player who has just finished the tutorial.
#pragma once

#include "app/components.hpp"
#include "engine/ui/button.hpp"
#include "lobby/hud/main_scene_ui.hpp"
#include "lobby/scene/main_scene.hpp"
#include "tests/support/game_test.hpp"
#include "ui/player/wallet.hpp"

class LobbyTest : public GameTest {
 protected:
  // The uids of the player's heroes: a warrior, an archer and a wizard, who are also the deck.
  static constexpr int64_t leon = 1, ellin = 2, sope = 3;

  LobbyTest() {
    RegisterGameComponents();
    OwnHero(leon, 10001);
    OwnHero(ellin, 10002);
    OwnHero(sope, 10004);
    player().stageHeroUIDs = std::vector{leon, ellin, sope};
    player().clientInfo.stamina = 60;
    GlobalMethod::instance->lastStaminaChargeTime = ServerMessage::Now();
    player().callBackHostIPEndPoint.emplace();
    player().isLoadChat = true;
    GameSocket::instance().IsLogin = true;
    MainSceneUI::isOpenNaverCafe = true;
    EnterLobby();
  }

  void EnterLobby() {
    World::LoadScene(Scene{"MainScene"});
    RunFrames(3);
  }

  static void OwnHero(int64_t uid, int heroID, int level = 1) {
    player().heroInfoMap[uid] = {.uID = uid, .iD = heroID, .lv = level};
  }
  static void OwnItem(int64_t uid, int itemID, int count) {
    MsgStruct::ItemInfo item(itemID, count);
    item.uID = uid;
    ServerMessage::StoreItem(item);
  }

  static MainSceneUI& hud() { return *MainSceneUI::instance; }
  // These take a path that starts at any shown node.
  static bool IsShown(std::string_view path) { return World::Find(path) && World::Find(path)->IsShown(); }
  static std::string TextOf(std::string_view path) { return World::Find(path)->Get<Label>()->text(); }

  // Through hit-testing, and with time for a window to open or close.
  void Tap(std::string_view path) {
    Rect::SettleAll();
    TapAt(World::Find(path)->Get<Rect>()->WorldBounds().center());
    RunSeconds(0.6f);
  }
  void TapAt(Vec2 point) {
    Input::Inject::PointerDown(point);
    Input::Inject::PointerUp(point);
    RunFrames(2);
  }
};
