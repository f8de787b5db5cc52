/*
 * Gives both ladders common helpers for the player's standing, grade titles, profile pictures and
 * a rival's deck, so their windows need not tell the two record types apart.
 */
#include "lobby/arena/ladder.hpp"

#include "base/numbers.hpp"
#include "content/bundles/asset_bundle_loader.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "net/server_message.hpp"
#include "ui/text/localization.hpp"
#include "ui/widgets/icons.hpp"
#include "wire/definition/heroes.hpp"

using namespace Definition;

MsgStruct::ArenaInfo StandingIn(Mode mode) {
  if (mode != Mode::EliteArena) return ServerMessage::instance->arenaInfo;
  // Only the standing is filled in, since the conversion to the arena's form is all that is
  // wanted. The result is a copy, so changing it leaves the player state alone.
  MsgStruct::EliteArenaUserInfo self;
  self.eliteArenaInfo = ServerMessage::instance->eliteArenaInfo;
  return MsgStruct::ArenaUserInfo(self).arenaInfo;
}

std::string GradeTitle(int grade) { return Localization(Format("Etc/ArenaReward_Title{0}", grade)); }

Sprite EmblemOr(const std::string& emblem, const char* fallback) {
  const Sprite sprite = AssetBundleLoader::LoadSprite(emblem);
  return sprite ? sprite : AssetBundleLoader::LoadSprite(fallback);
}

void ShowRivalDeck(const Node& row, std::span<const MsgStruct::VsUserHeroInfo> heroes) {
  if (CountOf(heroes) > MAX_HERO_DEPLOY_COUNT) heroes = {};
  for (int slot = 0; slot < MAX_HERO_DEPLOY_COUNT; ++slot) {
    Node& icon = *row.Find(Format("HeroIcon{0}", slot + 1));
    // The icon is switched both ways, so a row reused for a smaller deck hides what it showed
    // before. Two heroes show icons 1 and 2 and hide 3.
    icon.SetShown(HasIndex(heroes, slot));
    if (!HasIndex(heroes, slot)) continue;
    icon.Get<Image>()->SetSprite(GlobalMethod::HeroFace(heroes[slot].heroID, heroes[slot].enchant));
    icon.Find<Label>("HeroLevel")->SetText(ToText(heroes[slot].level));
  }
}
