/*
 * Keeps one score line per hero of a survival run, with the leader on top. UserScoreUI::Init makes
 * the boxes and files them by hero UID, and RefreshUserScore later finds them there. The points
 * themselves live in the stage's survivalScoreMap; the boxes only display them.
 */
#include "battle/stage/modes/user_score_ui.hpp"

#include "base/format.hpp"
#include "battle/stage/state/stage_propertie.hpp"
#include "content/global_propertie.hpp"
#include "net/server_message.hpp"
#include "ui/widgets/icons.hpp"

using Definition::Mode;

void UserScoreBox::Init(int64_t heroUID) {
  const PlayerState& player = *ServerMessage::instance;
  const bool isOwn = player.heroInfoMap.contains(heroUID);
  userType = isOwn ? UserType::MyHero : UserType::VsUser;
  if (isOwn) {
    heroName = player.clientInfo.nickName;
  } else if (player.vsUserNameMap.contains(heroUID)) {
    heroName = player.vsUserNameMap.at(heroUID).name;
    heroColorCode = player.vsUserNameMap.at(heroUID).colorCode;
  } else {
    // Returns before Show. AddBox still files the box, so later scores are written to it without
    // making it visible.
    return;
  }

  const MsgStruct::HeroInfo hero = ValueOr(isOwn ? player.heroInfoMap : player.vsHeroInfoMap, heroUID);
  faceIcon->SetSprite(GlobalMethod::HeroFace(hero.iD, hero.enchantLv));
  SetScore(0);
  node().Show();
}

void UserScoreBox::SetScore(int score) {
  // heroColorCode is filled only for rivals, so the player's own line needs a fixed white.
  const std::string color = userType == UserType::MyHero ? "#FFFFFFFF" : heroColorCode;
  infoText->SetText(Format("<color={0}>{1}: {2}</color>", color, heroName, score));
}

void UserScoreUI::Init() {
  if (GlobalPropertie::CurrentMode() != Mode::Survival) return node().Hide();
  userScoreBoxMap.clear();
  AddBox(GlobalPropertie::instance->survivalHeroUID);
  for (const auto& [uid, rival] : ServerMessage::instance->vsHeroInfoMap) AddBox(uid);
  node().Show();
}

void UserScoreUI::AddBox(int64_t heroUID) {
  const auto box = _userScoreBox->Copy(_userScoreBox->parent())->Get<UserScoreBox>();
  box->Init(heroUID);
  userScoreBoxMap[heroUID] = box;
}

void UserScoreUI::RefreshUserScore(int64_t heroUID, int score) {
  if (GlobalPropertie::CurrentMode() != Mode::Survival) return;
  auto& scores = StagePropertie::instance->survivalScoreMap;
  // Only heroes already entered in the score map can gain points; others are ignored.
  if (!scores.contains(heroUID)) return;
  scores[heroUID] += score;

  auto lowestFirst = scores.values_container();
  // Each box moves to the front in turn, so the last one handled ends on top. Scores of 30, 50 and
  // 10 are handled as 10, 30, 50 and read 50, 30, 10 from the top. On a tie the higher UID stands
  // above.
  std::ranges::sort(lowestFirst, {}, [](const auto& entry) { return std::pair(entry.second, entry.first); });
  for (const auto& [uid, points] : lowestFirst) {
    const Ref<UserScoreBox> box = ValueOr(userScoreBoxMap, uid);
    if (!box) continue;
    box->SetScore(points);
    box->SetSiblingTop();
  }
}
