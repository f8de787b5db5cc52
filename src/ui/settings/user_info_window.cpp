/*
 * Shows the account and changes its nickname and portrait, the latter through a second window that
 * lists the portraits. LoadInfo reads everything afresh from ServerMessage::instance: on opening,
 * on a change of language and after a new nickname. A nickname passes the checks in
 * ChangeNickName, goes to the server and comes back as the nicknameChanged signal. A portrait goes
 * from its box through ChangeProfileIconWindow to UserInfoWindow, which sends it and shows it at
 * once. The windows find each other through their static instances, so both must be attached
 * before a portrait is picked.
 */
#include "ui/settings/user_info_window.hpp"

#include "base/utf16.hpp"
#include "content/bundles/asset_bundle_loader.hpp"
#include "content/tables/global_data.hpp"
#include "engine/ui/button.hpp"
#include "net/lobby_signals.hpp"
#include "net/requests/profile.hpp"
#include "net/server_message.hpp"
#include "ui/colors.hpp"
#include "ui/dialogs/confirm_box.hpp"
#include "ui/dialogs/input_box.hpp"
#include "ui/player/look_ups.hpp"
#include "ui/player/wallet.hpp"
#include "ui/text/language.hpp"
#include "ui/text/localization.hpp"
#include "ui/text/vocabulary.hpp"
#include "ui/widgets/icons.hpp"
#include "ui/windows/lobby_menus.hpp"
#include "wire/definition/account.hpp"

namespace {

constexpr int nicknamePrice = 20;
constexpr int shortestNickname = 2;
constexpr int longestNickname = 16;
// Stages run from 0 to 2 and are compared with a hero's enchantLv.
constexpr int portraitStages = 3;

std::string Entry(const std::string& caption, const std::string& value) {
  return Format("{0}: <color={1}>{2}</color>\r\n", caption, DataType::colorGreedCode, value);
}

std::string AccountExp(const MsgStruct::ClientInfo& account) {
  // The last level has nothing to count towards, so the table is not asked for its experience.
  if (account.accountLevel == Definition::MAX_ACCOUNT_LEVEL) return "Max";
  return Format("{0} / {1}", account.accountExp,
                GlobalData::instance->AccountLevelAttributeMap(account.accountLevel).exp);
}

std::string VipExp(const MsgStruct::VIPInfo& vip) {
  const VIPAttribute* level = GlobalData::instance->VIPAttributeMap(vip.lv);
  // A level without a row in the table gives an empty value; the caption is still shown.
  return level ? Format("{0} / {1}", vip.exp, level->maxExp) : "";
}

}  // namespace

void UserInfoWindow::OnAttach() {
  instance = this;
  Listen(Lobby::Opened(LobbyMenu::UserInfo), &UserInfoWindow::Init);
  Listen(ServerMessage::nicknameChanged, &UserInfoWindow::ResultChangeNickname);
  // A hidden window can skip the change, because Init loads the texts again when it next opens.
  Listen(Language::changed, [this] {
    if (IsActive()) LoadInfo();
  });
}

void UserInfoWindow::Init() {
  node().Show();
  LoadInfo();
}

void UserInfoWindow::LoadInfo() {
  const auto& player = *ServerMessage::instance;
  const auto& account = player.clientInfo;
  userInfoText->SetText(
      Entry(Localization("Basic/Nickname"), account.nickName) + Entry("UID", std::to_string(account.uID)) +
      Entry(Localization("Basic/AccountLevel"), std::to_string(account.accountLevel)) +
      Entry(Localization("Basic/AccountExp"), AccountExp(account)) +
      Entry(Localization("Basic/VIPLevel"), std::to_string(player.vipInfo.lv)) +
      Entry(Localization("Basic/VIPExp"), VipExp(player.vipInfo)) +
      Format("<size=12>{0}, Client: {1}, CDN: {2}</size>", "Live", player.clientVersion, player.cdnNumber));

  const Sprite emblem = AssetBundleLoader::LoadSprite(account.emblem);
  // Covers an emblem whose sprite cannot be loaded, so that the portrait is not left blank.
  profileIcon->SetSprite(emblem ? emblem : AssetBundleLoader::LoadSprite("HeroIconLeon"));
}

void UserInfoWindow::MessageOpenLanguageWindow() { Lobby::Opened(LobbyMenu::Language).Raise(0); }

void UserInfoWindow::OpenInputWindow() {
  InputBox::instance->Init(ChangeNickName, Localization("ConfirmBox/닉네임변경_제목"),
                           Localization("ConfirmBox/닉네임변경_내용"));
}

// The price comes first, so nobody is asked to retype a name they cannot pay for; that refusal is
// also the only one that does not lead back to the input box. Length is counted in UTF-16 units,
// so a character outside the basic plane, such as many emoji, counts as two: 2 to 16 units pass, 1
// or 17 do not.
void UserInfoWindow::ChangeNickName(const std::string& chaneName) {
  const int length = Utf16Length(chaneName);
  if (GlobalMethod::Crystal() < nicknamePrice) {
    ConfirmBox::Notify(Localization("ConfirmBox/크리스탈부족_문장"));
  } else if (length < shortestNickname || length > longestNickname) {
    ConfirmBox::Notify(Localization("ConfirmBox/이름길이최소{0}최대{1}글자까지가능", shortestNickname, longestNickname),
                       OpenInputWindow);
  } else if (GlobalMethod::CheckingSpecialText(chaneName)) {
    ConfirmBox::Notify(Localization("ConfirmBox/특수문자_사용불가"), OpenInputWindow);
  } else {
    // Nothing is deducted or renamed here; the window changes when nicknameChanged is raised.
    ServerMessage::ChangeNickname(chaneName);
  }
}

// Reads the new name from clientInfo, which must therefore be updated before the signal is raised.
void UserInfoWindow::ResultChangeNickname() {
  const std::string& nickName = ServerMessage::instance->clientInfo.nickName;
  ConfirmBox::Notify(Localization("ConfirmBox/닉네임수정완료_문장") + "(" + nickName + ")");
  LoadInfo();
  ServerMessage::userInfoChanged.Raise();
}

void UserInfoWindow::MessageChangeProfileIcon() { ChangeProfileIconWindow::instance->Init(); }

void UserInfoWindow::ChageProfileIcon(const MonsterAttribute& monsterAttribute, int enchantLv) {
  // Stages count from 0 but the names of the icons from 01: an iconName "Hero" at stage 0 gives
  // "Hero01", at stage 2 "Hero03". The zero is fixed text, not padding.
  const std::string iconName = Format("{0}0{1}", monsterAttribute.iconName, enchantLv + 1);
  ServerMessage::ChangeEmblem(iconName);
  // Uses the name just built instead of clientInfo.emblem, so the picture does not depend on when
  // the account data is updated.
  profileIcon->SetSprite(AssetBundleLoader::LoadSprite(iconName));
  ServerMessage::emblemChanged.Raise();
}

void ChangeProfileIconBox::Init(const MonsterAttribute& hero, int stage, bool isOwnHero) {
  // Keeps a pointer into the hero table, which must outlive the box.
  heroAttribute = &hero;
  enchantLv = stage;
  heroIcon->SetSprite(GlobalMethod::HeroFace(hero.id, stage));
  // An earned portrait leaves the box as it was made. The locked look is never undone here, so it
  // counts on a new box for each portrait.
  if (isOwnHero) return;
  heroIcon->color = Colors::grey;
  Get<Button>()->SetEnabled(false);
}

void ChangeProfileIconBox::MessageSelectIcon() {
  ChangeProfileIconWindow::instance->SelectIcon(heroAttribute->id, enchantLv);
}

void ChangeProfileIconWindow::Init() {
  node().Show();
  RefreshIconList();
}

void ChangeProfileIconWindow::RefreshIconList() {
  changeProfileIconBoxList.Clear();
  std::vector<const MonsterAttribute*> heroes;
  for (const auto& [id, hero] : GlobalData::instance->monsterAttributeMap) {
    // ReleaseType{} is the enumerator of value zero; heroes with another release type are not
    // listed, even when owned.
    if (hero->heroType == Definition::HeroType::Hero && hero->releaseType == Definition::ReleaseType{})
      heroes.push_back(hero);
  }
  // Every copy of a hero earns its own portraits; what stays locked goes by the first copy.
  for (const MonsterAttribute* hero : heroes) {
    for (int stage = 0; stage < portraitStages; ++stage) {
      // Goes through the owned records, so duplicates repeat a portrait: copies at enchantLv 0 and
      // 2 give stage 0 twice and stages 1 and 2 once each.
      for (const auto& [uid, record] : ServerMessage::instance->heroInfoMap) {
        if (record.iD == hero->id && record.enchantLv >= stage) changeProfileIconBoxList.Add().Init(*hero, stage, true);
      }
    }
  }
  for (const MonsterAttribute* hero : heroes) {
    const bool isOwn = GlobalMethod::IsOwnHero(hero->id);
    // The record is fetched only for a hero that is owned. The 0 for the others has no effect, as
    // the test below lets all their stages through.
    const int enchantLv = isOwn ? GlobalMethod::GetHeroInfo(hero->id).enchantLv : 0;
    for (int stage = 0; stage < portraitStages; ++stage) {
      // The counterpart of the pass above: a hero at enchantLv 1 adds only stage 2 as locked, one
      // not owned adds all three.
      if (!isOwn || enchantLv < stage) changeProfileIconBoxList.Add().Init(*hero, stage, false);
    }
  }
}

void ChangeProfileIconWindow::SelectIcon(int heroID, int enchantLv) {
  UserInfoWindow::instance->ChageProfileIcon(GlobalData::instance->MonsterAttributeMap(heroID), enchantLv);
  MessageClose();
}

void ChangeProfileIconWindow::OnHide() {
  // The base class still has its own work to do on hiding. The rows can go afterwards, since each
  // opening builds them again.
  PopupWindow::OnHide();
  changeProfileIconBoxList.Clear();
}
