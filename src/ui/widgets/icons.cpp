/*
 * Maps enum values and table rows to sprites, sprite names and colour codes. Named loads a sprite
 * from the bundles by its name, and Interface does the same below the folder of the main
 * interface. Values without a picture mostly give an empty sprite or text, which callers have to
 * expect, while mails and rune types fall back to a default icon.
 */
#include "ui/widgets/icons.hpp"

#include "base/format.hpp"
#include "content/bundles/asset_bundle_loader.hpp"
#include "content/tables/global_data.hpp"
#include "wire/records/heroes.hpp"

namespace GlobalMethod {
namespace {

using namespace Definition;

Sprite Named(std::string_view name) { return AssetBundleLoader::LoadSprite(name); }

Sprite Interface(const std::string& name) { return Named("UI/UIMain/" + name); }

Sprite ItemSprite(int itemID, bool isTransparent) {
  // Only these two ids have a transparent picture of their own; every other item uses its table
  // icon in both forms.
  if (isTransparent && itemID == AWAKE_PIECE_ID) return Interface("IconPiece");
  if (isTransparent && itemID == ENCHANT_STONE_ID) return Interface("IconEnchantStone");
  return Named(GlobalData::instance->ItemAttributeMap(itemID).iconName);
}

Sprite RuneSprite(int runeID) {
  const RuneAttribute* rune = GlobalData::instance->RuneAttributeMap(runeID);
  // An unknown rune gives an empty sprite.
  return rune ? Named(rune->iconName) : Sprite();
}

}  // namespace

Sprite SpriteByItemType(RewardType rewardType, int rewardID, bool isTransparent) {
  // Gold gives "UI/UIMain/IconGold" when transparent and "ItemIconGold" otherwise. AccountExp and
  // Rune below have one form and ignore the flag.
  const auto icon = [&](const std::string& of) {
    return isTransparent ? Interface("Icon" + of) : Named("ItemIcon" + of);
  };
  switch (rewardType) {
    case RewardType::Gold: return icon("Gold");
    case RewardType::Crystal: return icon("Crystal");
    case RewardType::Stamina: return icon("Stamina");
    case RewardType::ArenaMedal: return icon("Medal");
    case RewardType::RandomRune: return icon("RandomRune");
    case RewardType::AccountExp: return Named("ItemIconExp");
    case RewardType::Item: return ItemSprite(rewardID, isTransparent);
    case RewardType::Rune: return RuneSprite(rewardID);
    default: return {};
  }
}

Sprite ItemGradeSprite(int itemGrade) { return Interface("ItemGradeBg" + std::to_string(itemGrade)); }

Sprite HeroFace(int heroID, int enchantLv) {
  const std::string& iconName = GlobalData::instance->MonsterAttributeMap(heroID).iconName;
  // Sprite numbers start at 1 behind a fixed 0: level 0 ends in "01" and level 3 in "04". The
  // level is widened before the addition so that the sum cannot overflow an int.
  return AssetBundleLoader::LoadSprite(Format("{0}0{1}", iconName, int64_t{enchantLv} + 1));
}

// Levels 1 and 2 give BlankA, 3 to 5 BlankB, 6 to 10 BlankC and 11 BlankD. Any other level has no
// border, so callers must handle the empty name.
std::string IconBorderByEnchant(const MsgStruct::HeroInfo& hero) {
  const int level = hero.enchantLv;
  if (level < 1 || level > 11) return "";
  if (level <= 2) return "BlankA";
  if (level <= 5) return "BlankB";
  return level <= 10 ? "BlankC" : "BlankD";
}

Sprite IconFromMailType(MailType mailType) {
  switch (mailType) {
    case MailType::Operator:
    case MailType::PeriodLimitedMail: return Named("IconOperator");
    case MailType::ArenaAdmin: return Named("IconArenaHost");
    case MailType::EliteArenaAdmin: return Named("IconEliteArenaHost");
    case MailType::Guild: return Named("IconGuildHost");
    // Mail types without a sender of their own share the general icon.
    default: return Named("IconMail");
  }
}

Sprite SpriteByShopType(ShopType shopType) {
  switch (shopType) {
    case ShopType::Equipment: return Interface("IconGold");
    case ShopType::ArenaShop: return Interface("IconMedal");
    default: return {};
  }
}

// An unlisted type gives the empty text here, while GetRuneTypeIcon shows it the water icon.
std::string GetRuneColor(RuneType runeType) {
  switch (runeType) {
    case RuneType::Water: return "#587CFFFF";
    case RuneType::Fire: return "#EC4A0EFF";
    case RuneType::Nature: return "#5CB845FF";
    default: return "";
  }
}

Sprite GetRuneTypeIcon(RuneType runeType) {
  switch (runeType) {
    case RuneType::Nature: return Interface("RuneTypeIconNature");
    case RuneType::Fire: return Interface("RuneTypeIconFire");
    default: return Interface("RuneTypeIconWater");
  }
}

Sprite GuildPermissionToSprite(GuildMemberPermission permission, bool) {
  switch (permission) {
    case GuildMemberPermission::SubGuildMaster: return Named("MarkSubGuildMaster");
    case GuildMemberPermission::GuildMaster: return Named("MarkGuildMaster");
    default: return {};
  }
}

}  // namespace GlobalMethod
