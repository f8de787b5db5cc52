// The pointer, keys, typed text and named axes as the game sees them in this frame.
#pragma once

#include <string>
#include <string_view>

#include "base/enum.hpp"
#include "engine/math/math.hpp"

VYR_ENUM(Key, int, Escape, Enter, Backspace, Delete, Home, End, Left, Right, Up, Down, W, A, S, D)

// Positions are in canvas space: 1280 by 720, y up, origin in the centre.
namespace Input {

Vec2 PointerPosition();
bool IsPointerDown();
bool WasPointerPressed();
bool WasPointerReleased();
inline int TouchCount() { return IsPointerDown() ? 1 : 0; }
float Wheel();  // notches, positive away from the player

bool IsKeyDown(Key key);
bool WasKeyPressed(Key key);  // also when a held key repeats
// Where WASD and the arrows point, at most 1 long. Zero while the player types.
Vec2 KeyDirection();

const std::string& TypedText();
// The syllable that the input method is still putting together.
const std::string& Composition();
// Whether a text input has the keyboard.
bool IsTyping();
void SetTyping(bool typing);

// Virtual axes run from -1 to 1. Setting one registers it, and an unknown one reads 0.
void SetAxis(std::string_view name, float value);
void RemoveAxis(std::string_view name);
float AxisValue(std::string_view name);

// For the display and for tests. Events take effect in order from the next frame on; a press or release ends its
// frame's share of them, so that even the quickest tap is seen.
namespace Inject {

void PointerMove(Vec2 position);
void PointerDown(Vec2 position);
void PointerUp(Vec2 position);
void Wheel(float notches);
void KeyDown(Key key);
void KeyUp(Key key);
void Text(std::string text);
void Composition(std::string text);
bool IsPending();

}  // namespace Inject

}  // namespace Input
