// Makes the pools, missiles, field objects, effects and characters known to templates.
#pragma once

void RegisterRosterComponents();
