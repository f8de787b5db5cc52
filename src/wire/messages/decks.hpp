// Saving the story deck and the raid hero. Neither is answered.
#pragma once

#include "wire/message.hpp"

namespace MsgStruct {

struct REQUEST_SAVE_DECK : Request<REQUEST_SAVE_DECK, Protocol::REQUEST_SAVE_DECK> {
  WireList<int64_t> deployHeroUIDs;
  WIRE_FIELDS(deployHeroUIDs)
};

struct REQUEST_SAVE_RAID_DECK : Request<REQUEST_SAVE_RAID_DECK, Protocol::REQUEST_SAVE_RAID_DECK> {
  int64_t raidHeroUID = 0;
  WIRE_FIELDS(raidHeroUID)
};

}  // namespace MsgStruct
