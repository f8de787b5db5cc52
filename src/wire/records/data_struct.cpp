/*
 * Turns a ranking row into one line of text, without its emblem.
 */
#include "wire/records/data_struct.hpp"

#include "base/format.hpp"

std::string DataStruct::ArenaRankInfo::ToString() const {
  return Format("UserUID: {0} /UserName: {1} /Point: {2} /userLevel: {3}", UserUID, UserName, Point, userLevel);
}
