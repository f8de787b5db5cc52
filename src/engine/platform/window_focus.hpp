// Whether the game's window is in front of the player, as its last event said.
#pragma once

namespace WindowFocus {

// True until the window says otherwise: one whose manager never speaks of the focus is taken to be seen.
bool Has();
// The window came to the foreground (true) or left it, minimised or hidden among others. Kept, then told through
// `Application::focusChanged`.
void Change(bool hasFocus);

}  // namespace WindowFocus
