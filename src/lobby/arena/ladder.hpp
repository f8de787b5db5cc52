// What the windows of the arena and the elite arena share: the player's standing, and how a rival is shown.
#pragma once

#include "engine/scene/component.hpp"
#include "wire/records/arena.hpp"

// The player's record in that ladder, in the arena's form.
MsgStruct::ArenaInfo StandingIn(Definition::Mode mode);
std::string GradeTitle(int grade);
// The profile picture of that name, or else the fallback.
Sprite EmblemOr(const std::string& emblem, const char* fallback);

// Fills the children "HeroIcon1" to "HeroIcon3" from the left. A deck of more than three shows none.
void ShowRivalDeck(const Node& row, std::span<const MsgStruct::VsUserHeroInfo> heroes);
