// The import constructors, which define the columns of each table.
#include "base/strings.hpp"
#include "content/tables/item_rows.hpp"
#include "content/tables/quest_rows.hpp"
#include "content/tables/row_reader.hpp"
#include "content/tables/stage_rows.hpp"
#include "content/tables/unit_rows.hpp"

MonsterAttribute::MonsterAttribute(RowReader& row) {
  row.Read(id, name, runeType, heroType, classType, gender, prefabName, iconName, maxHp, hpRegen, spRegen, addSp,
           phygicalDefense, magicalDefense, dodge, speed, critical);
  // Text cells are copied as they stand, so a stray space around a prefab name would stay in it.
  // This is the one text field trimmed in these constructors.
  prefabName = std::string(Trim(prefabName));
  // A slot's columns lie side by side, so the arrays are filled one element at a time. Passing a
  // whole array to Read would take eight neighbouring cells as the same field.
  for (int slot = 0; slot < attackSlots; ++slot) {
    row.Read(attackDamageTypes[slot], attackCalculationTypes[slot], attackDamages[slot], attackCounts[slot],
             attackCriticalDamages[slot], attackAddDamages[slot], attackFunctionValue[slot],
             attackFunctionAddValue[slot], attackCoolTimes[slot]);
    // Slot 0 spans 10 columns and each later slot 13. Reading a cost, name or explanation for slot
    // 0 would take cells of slot 1 and shift the rest of the row. Those three fields keep their
    // defaults.
    if (slot == 0) {
      row.Read(attackIcons[slot]);
    } else {
      row.Read(attackSps[slot], attackIcons[slot], attackName[slot], attackExplains[slot]);
    }
  }
  // Type, value and price alternate, so the nine steps take 27 columns.
  for (int step = 0; step < awakeSteps; ++step) row.Read(awakeTypes[step], awakeValues[step], awakePrices[step]);
  row.Read(uiScale, releaseType);
}

HeroLevelAttribute::HeroLevelAttribute(RowReader& row) { row.Read(lv, exp, addAtk, addHp, addDef, skillUpgradePrice); }

MonsterStatAttribute::MonsterStatAttribute(RowReader& row) { row.Read(lv, addAtk, addHp, addDef); }

StiffResistanceAttribute::StiffResistanceAttribute(RowReader& row) {
  row.Read(levelDeviation, normalStiffRate, bossStiffRate);
}

MonsterSpawnListAttribute::MonsterSpawnListAttribute(RowReader& row) { row.Read(id, monsterID, delayTime, isBoss); }

StageAttribute::StageAttribute(RowReader& row) {
  // The array `monsters` is one argument but takes three cells, so these 15 arguments cover 17
  // columns.
  row.Read(id, stageType, stageNumber, difficulty, entryCondition, fileName, limitTime, maxPlayCount, title, useStamina,
           monsters, boss, rewardAccountExp, rewardHeroExp, rewardGold);
  for (int quest = 0; quest < questCount; ++quest) row.Read(stageQuestTypes[quest], stageQuestValues[quest]);
  // The arguments follow the sheet and not the struct: rewardItemGroupID is declared before
  // monsterLevel but is read last.
  row.Read(monsterLevel, bossIcon, bubbleIcon, firstClearDropItem, firstClearDropItemCount, rewardItemGroupID);
}

GuildDungeonAttribute::GuildDungeonAttribute(RowReader& row) {
  // An empty `playable` cell reads as false, so a dungeon has to be switched on with "true".
  row.Read(id, playable, bossID, title, mapName, baseLevel, rewardType, rewardID, rewardCount);
}

RaidAttribute::RaidAttribute(RowReader& row) {
  // As in StageAttribute, `monsters` takes three cells: 16 arguments, 18 columns.
  row.Read(raidID, minLimitStage, maxLimitStage, entryCondition, name, monsters, bossID, fileName, limitTime,
           needStamina, monsterStatLv, rewardAccountExp, rewardHeroExp, rewardGold, rewardIconName, rewardItemGroupID);
}

DefendingChampionAttribute::DefendingChampionAttribute(RowReader& row) {
  row.Read(dayOfWeek, bossID, sceneFileName, limitTime, maxPlayCount, specialSkill1Type, specialSkill1Value,
           specialSkill2Type, specialSkill2Value, monsterStatLv, rewardAccountExp, rewardHeroExp, rewardGold,
           rewardItemGroupID);
}

DefenderAttribute::DefenderAttribute(RowReader& row) {
  row.Read(stageID, stageNumber, name, monsterSpawnListID, maxPlayCount, fenceHp, fenceDefense, monsterStatLevel,
           needStamina, rewardAccuntExp, rewardHeroExp, rewardGold, rewardItemGroupID);
}

MineAttribute::MineAttribute(RowReader& row) {
  row.Read(id, openStageNumber, name, fileName, mineralStoneCount, noneRatio, mineralRatio, enchantStoneRatio,
           crystalRatio, clearGold);
  // Hit points and defence alternate for each kind of stone, which makes 10 columns between
  // clearGold and useStamina.
  for (int kind = 0; kind < stoneKinds; ++kind) row.Read(stoneHps[kind], stoneDefenses[kind]);
  row.Read(useStamina, maxPlayCount);
}

GuildWarTileAttribute::GuildWarTileAttribute(RowReader& row) {
  // The reward count comes before the ID here, while the arena and guild dungeon rows have the ID
  // first. Both are plain integers, so swapping them would compile and import without an error.
  row.Read(id, iconName, sceneName, rewardType, rewardCount, rewardID, monsterLv, monsterListID, entryCondition);
}

ArenaGradeAttribute::ArenaGradeAttribute(RowReader& row) {
  row.Read(grade, exp, iconName, rewardType, rewardID, rewardCount);
}

ItemAttribute::ItemAttribute(RowReader& row) {
  row.Read(id, itemType, itemGrade, name, equipPart, equipClass, explanation, limitLv, buyPrice, sellPrice, iconName);
  // An item with fewer than four stats still needs all eight columns. Empty cells read as a zero
  // enumerator and a zero value.
  for (int stat = 0; stat < statCount; ++stat) row.Read(valueTypes[stat], values[stat]);
  // MerchantPrice multiplies by shopItemCount: a buyPrice of 300 with a count of 5 costs 1500, and
  // an empty count makes the price 0.
  row.Read(dropGoldRate, dropCrystalRate, shopItemRate, shopItemCount);
}

PriceAttribute::PriceAttribute(RowReader& row) {
  row.Read(lv, itemEnchantStone, itemEnchantPrice, itemEnchantRate, itemEnchantValue);
}

ItemGroupAttribute::ItemGroupAttribute(RowReader& row) {
  row.Read(id);
  // Twelve places of three cells follow the ID, 37 columns in all. A place left blank gets item ID
  // 0, which marks it as unused, but its cells must exist, or NextCell throws.
  for (int place = 0; place < placeCount; ++place)
    row.Read(itemIDList[place], itemRatioList[place], itemCountList[place]);
}

RuneAttribute::RuneAttribute(RowReader& row) { row.Read(id, runeType, iconName, valueType, baseValue); }

RuneLevelAttribute::RuneLevelAttribute(RowReader& row) { row.Read(lv, maxExp, addRate); }

LuckyBoxAttribute::LuckyBoxAttribute(RowReader& row) {
  row.Read(id, sort, rewardGroupID, priceType, buyPrice, iconName, imageName, keyID);
}

CashAttribute::CashAttribute(RowReader& row) {
  row.Read(id, sort, name, paymentMethod, price, count, bonus, paymentPeriod, dailyCount, addItemID, iconName, comment,
           oneStoreProductID, googleStoreProductID, appleStoreProductID);
}

VIPAttribute::VIPAttribute(RowReader& row) {
  row.Read(level, maxExp, addCrystalRate, raidTicket, buyStaminaCount, buyGoldCount, resetStageChange, resetArenaChance,
           userShopCount);
}

RecommendRewardAttribute::RecommendRewardAttribute(RowReader& row) {
  row.Read(recommendCount, rewardType, rewardID, rewardCount);
}

AccountLevelAttribute::AccountLevelAttribute(RowReader& row) { row.Read(lv, exp, maxStamina, maxHeroLevel, midasGold); }

QuestAttribute::QuestAttribute(RowReader& row) {
  // Blank cells carry meaning here: an empty prevQuestID reads as 0 and starts a chain, and a key
  // of 0 is what MatchesQuestKey takes as matching any.
  row.Read(id, sort, limitAccountLevel, actionType, targetKey1, targetKey2, targetValue, prevQuestID, title, contents,
           reward1_Type, reward1_ID, reward1_Count, reward2_Type, reward2_ID, reward2_Count, reward3_Type, reward3_ID,
           reward3_Count);
}

TutorialAttribute::TutorialAttribute(RowReader& row) {
  // The type cell holds an enumerator's name, such as Talk or Highlight. An unknown name is
  // refused with the list of choices.
  row.Read(index, next, step, type, brightObejct, listnerObject, sendMessage, image, imageLocation, sentence, infoImage,
           customType);
}

// The ID is an int16_t, so it goes through the 16-bit overload and not the one for int.
FlagAttribute::FlagAttribute(RowReader& row) { row.Read(id, name, iconName); }

// Both cells stay text with their spaces. A number in valueString is not checked at import.
ConfigAttribute::ConfigAttribute(RowReader& row) { row.Read(keyString, valueString); }
