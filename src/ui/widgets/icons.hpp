// The sprites and colours that stand for rewards, runes, mails, shops and guild ranks.
#pragma once

#include <string>

#include "engine/assets/asset.hpp"
#include "wire/definition/items.hpp"
#include "wire/definition/shops.hpp"
#include "wire/definition/social.hpp"

namespace MsgStruct {
struct HeroInfo;
}

namespace GlobalMethod {

// The transparent form has no frame behind it.
Sprite SpriteByItemType(Definition::RewardType rewardType, int rewardID, bool isTransparent = false);
// The frame of an equipment's grade.
Sprite ItemGradeSprite(int itemGrade);
// A hero as it looks at that enchant level.
Sprite HeroFace(int heroID, int enchantLv);
// The name of the sprite that borders a hero's portrait.
std::string IconBorderByEnchant(const MsgStruct::HeroInfo& hero);
Sprite IconFromMailType(Definition::MailType mailType);
Sprite SpriteByShopType(Definition::ShopType shopType);
// A colour code for rich text.
std::string GetRuneColor(Definition::RuneType runeType);
Sprite GetRuneTypeIcon(Definition::RuneType runeType);
Sprite GuildPermissionToSprite(Definition::GuildMemberPermission permission, bool showNormal = false);

}  // namespace GlobalMethod
