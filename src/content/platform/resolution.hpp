// The resolution presets: 1 is low, 2 medium and 3 high.
#pragma once

namespace GlobalMethod {

int CustomResolusion();
void SetCustomResolusion(int preset);
void ChangeSavedResolutionAndFrame();
void ChangeResolution(int changeResolution);
// The lines that a preset draws on a screen with so many.
int PresetHeight(int preset, int maxHeight);

// The tallest screen seen so far; it only grows.
int MaxHeight();
void SetMaxHeight(int height);

}  // namespace GlobalMethod
