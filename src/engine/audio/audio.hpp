// The sound device. Until it is opened, and when there is none, the game is silent and all else works.
#pragma once

namespace Audio {

void Open();
void Close();

}  // namespace Audio
