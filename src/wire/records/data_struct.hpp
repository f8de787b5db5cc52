// Plain rows that windows show.
#pragma once

#include "wire/values.hpp"

namespace DataStruct {

// The one row here with WIRE_FIELDS, so the one a codec can visit.
struct ArenaRankInfo {
  std::string ToString() const;

  int64_t UserUID = 0;
  int32_t Point = 0;
  WireText UserName;
  WireText emblem;
  int32_t userLevel = 0;

  WIRE_FIELDS(UserUID, Point, UserName, emblem, userLevel)
};

struct PlayerInfo {
  std::string name;
  std::string colorCode;
};

struct ProductInfo {
  std::string ProductID;
  std::string Name;
  // Text, ready to show, not a number to reckon with.
  std::string Price;
};

}  // namespace DataStruct
