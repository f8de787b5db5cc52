// Woods, who fights as any unit does.
#pragma once

#include "battle/units/monster_fsm.hpp"

class Woods : public MonsterFSM {
 public:
  VYR_COMPONENT(Woods, MonsterFSM);
};
