// Turns the window's events into the game's input.
#pragma once

struct SDL_Window;

// False when the player has asked to quit.
bool PumpEvents(SDL_Window& window);
