// Whether the game's window is in front of the player, as its last event said.
#pragma once

namespace WindowFocus {

// What the window had when it was made, and what its events have said since. Without a window of the desktop, as in a
// test or under the journey driver, it is taken to be seen until told otherwise.
bool Has();
// The window came to the foreground (true) or left it, minimised or hidden among others. Kept, then told through
// `Application::focusChanged`.
void Change(bool hasFocus);
// What a new window has: kept, and told to nobody, since nothing has been shown in it yet.
void Begin(bool hasFocus);

}  // namespace WindowFocus
