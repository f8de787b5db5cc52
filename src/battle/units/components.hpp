// Makes the unit's components known to templates, and lets the game's other levels reach the units.
#pragma once

void RegisterUnitComponents();
