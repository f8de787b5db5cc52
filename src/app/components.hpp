// Makes every component of the engine and the game known to templates.
#pragma once

void RegisterGameComponents();
