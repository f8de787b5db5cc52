// A gesture that a unit makes on top of whatever else it does.
#pragma once

#include <string>

#include "engine/scene/ref.hpp"
#include "engine/time/routine.hpp"

class Animator;

// The clip shows in full for its first half, and fades during the second.
Routine PlayOverlay(Ref<Animator> animator, std::string clip);
