/*
 * Presents a hero when the server reports one obtained, or on request as a preview. Both ways show
 * the node, set the text and restart the loading routine, but only an obtained hero gets the box
 * effect and the chat line. In the lobby the popup joins the window stack and shows a 3D model;
 * elsewhere it is shown and hidden directly and uses a portrait.
 */
#include "heroes/obtain/get_hero_window.hpp"

#include "content/bundles/asset_bundle_loader.hpp"
#include "content/global_propertie.hpp"
#include "content/tables/global_data.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "heroes/window_parts.hpp"
#include "net/requests/chat.hpp"
#include "net/requests/heroes.hpp"
#include "net/server_message.hpp"
#include "ui/text/localization.hpp"
#include "ui/windows/window_stack.hpp"

namespace {

// Everybody gets this hero in the tutorial, which is no news to the other players.
constexpr int tutorialHeroID = 10004;
constexpr Vec3 boxEffectScale{1.3f, 1.3f, 1};

bool IsInLobby() { return GlobalPropertie::CurrentMode() == Definition::Mode::MainScene; }

void Announce(int heroID) {
  constexpr auto type = Definition::ChatType::UserHeroGet;
  const std::string line = Format("{0}&{1}", ServerMessage::instance->clientInfo.nickName, heroID);
  if (heroID != tutorialHeroID && ServerMessage::IsContentEnabled("EnableChatEvent")) {
    ServerMessage::RequestSendChattingMsg(line, type);
  }
  // Raised in every case, so the player's own chat shows the line even when nothing is sent to
  // others. The line joins the nickname and the hero's id with an ampersand.
  ServerMessage::chatLinePosted.Raise(line, type);
}

}  // namespace

void GetHeroWindow::OnAttach() {
  SetInstance();
  Listen(ServerMessage::heroObtained, &GetHeroWindow::Init);
}

void GetHeroWindow::OnShow() {
  if (!IsInLobby()) return;
  node().MoveToLast();  // in front of whichever window brought the hero
  GlobalMethod::OpenFunc(node());
  GlobalMethod::RegisterMoveBack(node(), [self = Ref<GetHeroWindow>(this)] { self->MessageClose(); });
}

// Clean-up sits here and not in MessageClose, so it also happens when the node is hidden in
// another way.
void GetHeroWindow::OnHide() {
  GlobalMethod::RemoveUiCloseStack(node());
  DestroyModel(SelectedGo);
}

void GetHeroWindow::Init(int heroID) {
  node().Show();
  const MonsterAttribute& row = GlobalData::instance->MonsterAttributeMap(heroID);
  const Ref<Node> effect = Instantiate(boxOpenEffect, node());
  effect->MoveToFirst();
  effect->SetLocalScale(boxEffectScale);

  comment->SetText(Localization("Message/영웅획득윈도우_영웅획득", Localization("Hero/" + row.name)));
  Announce(heroID);
  Restart(LoadHero3DMeshCo_, LoadHero3DMeshCo(&row));
}

void GetHeroWindow::PreviewHeroInit(int heroID) {
  node().Show();
  SetLobbyWindowOn(true);
  comment->SetText("");
  Restart(LoadHero3DMeshCo_, LoadHero3DMeshCo(&GlobalData::instance->MonsterAttributeMap(heroID)));
}

void GetHeroWindow::MessageClose() {
  if (!IsInLobby()) return node().Hide();
  GlobalMethod::CloseFunc(node());
  SetLobbyWindowOn(false);
}

Routine GetHeroWindow::LoadHero3DMeshCo(const MonsterAttribute* row) {
  // The old model goes before the wait, so the previous hero does not stand under the new text
  // while the prefab loads.
  DestroyModel(SelectedGo);
  co_await AssetBundleLoader::InitializePrefab(row->prefabName);
  // The mode is read after the wait, so it is the mode in force when the hero can be shown.
  if (IsInLobby()) {
    BuildModel(SelectedGo, *row, *spawnPoint, 0);
  } else {
    spawnPoint->Get<Image>()->SetSprite(HeroPortrait(*row, 0));
  }
}
