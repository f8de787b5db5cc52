// New accounts report how long they play.
#pragma once

#include "engine/time/routine.hpp"

// Reports every ten seconds, until the account reaches level 5.
Routine ReportPlayTimeCo();
