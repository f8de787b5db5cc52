// The flags that guilds fly.
#pragma once

#include <cstdint>

class Image;

// Gives the image that flag. False, and nothing changes, for a guild without one and for an unknown id.
bool DrawFlag(Image& image, int16_t flagID);
// The same, with the image hidden when there is no flag to draw.
void ShowFlag(Image& image, int16_t flagID);
