// The buttons of a dialog and its answer.
#pragma once

#include <functional>

#include "base/enum.hpp"

VYR_ENUM(BtnType, int32_t, YesOrNo, Confirm)
// The lone Confirm button answers `Yes`.
VYR_ENUM(QueryType, int32_t, Yes, No, Close)

using AnswerFn = std::function<void(QueryType)>;

// A callback that runs the action for `Yes` only.
inline AnswerFn OnYes(std::function<void()> action) {
  return [action = std::move(action)](QueryType answer) {
    if (answer == QueryType::Yes) action();
  };
}
