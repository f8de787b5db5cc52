/*
 * Leads from an opened raid to the choice of heroes. The button takes the raid id from the
 * server's state, keeps it, and hands it to the info window, either directly or across a scene
 * load. The window fills itself from the raid's table row and passes the row's entry condition on.
 * The list entry stands apart from both and only switches its looks.
 */
#include "lobby/modes/boss_raid.hpp"

#include "content/bundles/asset_bundle_loader.hpp"
#include "content/global_propertie.hpp"
#include "content/tables/global_data.hpp"
#include "heroes/deck/select_hero_window.hpp"
#include "lobby/map/hunt_window.hpp"
#include "net/lobby_signals.hpp"
#include "net/requests/modes.hpp"
#include "net/server_message.hpp"
#include "ui/colors.hpp"
#include "ui/text/localization.hpp"
#include "ui/windows/lobby_menus.hpp"

using namespace Definition;

void BossRaidButton::OnAttach() {
  // The id is read when a signal fires, not when the button attaches, so each redraw sees the
  // current one.
  const auto follow = [this] { Init(ServerMessage::instance->opendBossRaidID); };
  Listen(HuntWindow::opened, follow);
  // An open map follows what the server says is open.
  Listen(ServerMessage::signedIn, follow);
  Listen(ServerMessage::openRaidForgotten, follow);
}

// There are two ways to be hidden. A switched-off feature hides the whole node and leaves the
// former id in place, while the id 0 is stored and hides only the UI child.
void BossRaidButton::Init(int raidID) {
  node().SetShown(ServerMessage::IsContentEnabled("EnableBossRaid"));
  if (!node().IsSelfShown()) return;
  opendBossRaidID = raidID;
  UI->SetShown(raidID != 0);
  if (raidID == 0) return;

  const RaidAttribute& raid = GlobalData::instance->RaidAttributeMap(raidID);
  const MonsterAttribute& boss = GlobalData::instance->MonsterAttributeMap(raid.bossID);
  // Bosses of the Hero type take the icon name with 01 added: a name such as Knight loads
  // Knight01, any other type loads the plain name.
  bossIcon->SetSprite(AssetBundleLoader::LoadSprite(boss.iconName + (boss.heroType == HeroType::Hero ? "01" : "")));
  rewardIcon->SetSprite(AssetBundleLoader::LoadSprite(raid.rewardIconName));
}

void BossRaidButton::MessageOpenRaidInfo() { BossRaidInfoWindow::instance->Init(opendBossRaidID); }

// Used where the info window is reached through a scene load: the id is stored first, then the
// main scene is requested with the raid menu.
void BossRaidButton::MessageHomeAndOpen() {
  GlobalPropertie::instance->initStageIDOnLoadMainScene = opendBossRaidID;
  GlobalPropertie::instance->LoadScene(Mode::MainScene, LobbyMenu::Raid);
}

void BossRaidInfoWindow::OnAttach() {
  instance = this;
  Listen(Lobby::Opened(LobbyMenu::Raid), &BossRaidInfoWindow::Init);
  // Its raid is gone, and its way in leads nowhere.
  Listen(ServerMessage::openRaidForgotten, [this] {
    if (node().IsSelfShown()) MessageClose();
  });
}

// The id 0 returns before anything changes, so an earlier raid stays in raidAttribute. The pointer
// is kept because MessageNext needs it.
void BossRaidInfoWindow::Init(int bossRaidID) {
  if (bossRaidID == 0) return;
  BeginEntry(Mode::Raid, bossRaidID);
  raidAttribute = &GlobalData::instance->RaidAttributeMap(bossRaidID);
  const RaidAttribute& raid = *raidAttribute;

  SetAppearMonsterIcons(raid.monsterStatLv, raid.monsters, raid.bossID);
  SetGetableItemInfo(raid.rewardItemGroupID);
  SetEntryCondition(raid.entryCondition);
  titleText->SetText(Localization("Basic/RAID"));
  stageName->SetText(Localization(Format("Raid/{0}Title", raid.raidID)));
  stageExplain->SetText(Localization(Format("Raid/{0}Explain", raid.raidID)));
  useStamina->SetText(ToText(raid.needStamina));
}

// Needs an earlier Init with a real id, since raidAttribute is null until then.
void BossRaidInfoWindow::MessageNext() {
  SelectHeroWindow::instance()->Init(Mode::Raid, stageID, raidAttribute->entryCondition);
}

// Clears only the selection frame. The colours stay as they are until ActiveBox or DeactiveBox
// sets them.
void RaidTapItem::Init(const RaidAttribute& raid) {
  SelectBox->Hide();
  RaidName->SetText(Localization("Stage/" + raid.name));
  node().Show();
}

void RaidTapItem::ActiveBox() {
  BGImage->color = Colors::white;
  RaidName->color = Colors::white;
  SelectBox->Show();
}

void RaidTapItem::DeactiveBox() {
  BGImage->color = Color::Bytes(128, 128, 128);
  RaidName->color = DataType::colorTr20;
  SelectBox->Hide();
}
