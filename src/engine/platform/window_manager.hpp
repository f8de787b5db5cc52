// What the desktop says of the window manager, which SDL does not tell.
#pragma once

struct SDL_Window;

// Whether a window manager looks after the window: it then grows a full-screen window to the display itself, and may
// end full screen without the game. Without one, nobody moves the window but the game.
bool HasWindowManager(SDL_Window& window);
