// The rating prompt, and the page that offers a new version.
#pragma once

#include "engine/time/routine.hpp"
#include "ui/dialogs/query_type.hpp"

namespace GlobalMethod {

// Asks for a rating at a few account levels, until the player agrees.
Routine RateGameCo(int accountLevel);
void RateGameCB(QueryType answer);
void OpenInstallPage();

}  // namespace GlobalMethod
