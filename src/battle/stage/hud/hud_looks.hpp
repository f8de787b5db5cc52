// The pictures and the little effects that the HUD's pieces share.
#pragma once

#include "engine/assets/asset.hpp"
#include "engine/time/tween.hpp"

class Image;
class MonsterFSM;

// Sets the node's scale, and lets it shrink back to where it rests.
void Pop(Node& node, float from, float resting, float seconds);
inline void PopSmallButton(Node& button) { Pop(button, 1.1f, 0.8f, 0.2f); }
// Moves the node aside, and lets it slide back to its place.
Tween SlideIn(Node& node, float offsetX, float seconds);
// One step of a bar that sinks to a level.
void Drain(Image& bar, float level, float step);

// A hero's face is that of its first rank.
Sprite FaceOf(int monsterId);
Sprite AttackIconOf(const MonsterFSM& unit, int attackIndex);
