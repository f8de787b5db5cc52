// Finding what a player sees, and where a tap would reach it.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/node.hpp"

// Whether the text holds the pattern, in which '*' stands for anything.
bool Holds(std::string_view text, std::string_view pattern);

// The shown nodes that a selector such as "MailWindow/Row[2]/Open" names: each name lies anywhere below the one before.
std::vector<Ref<Node>> Select(std::string_view selector);
// The shown labels at or below the selected nodes that say just that or, failing those, hold it. An empty selector is
// the whole scene.
std::vector<Ref<Node>> SelectLabels(std::string_view selector, std::string_view pattern);
// Without rich-text tags, and on one line. Empty for a node without a label.
std::string PlainText(const Node& node);

struct Aim {
  Vec2 point{0};         // in canvas space
  std::string obstacle;  // why a tap there would not reach the node; empty when it would
};
Aim AimAt(const Node& node);

std::string DescribeTree(const Node& top);
// A line for each shown text and button.
std::string DescribeScreen();
