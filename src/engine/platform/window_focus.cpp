/*
 * Keeps the focus in one flag, stored before the event is raised, so listeners that ask Has get
 * the new state.
 */
#include "engine/platform/window_focus.hpp"

#include "engine/services/device.hpp"

namespace {

bool hasFocus = true;

}  // namespace

bool WindowFocus::Has() { return hasFocus; }

void WindowFocus::Begin(bool isFocused) { hasFocus = isFocused; }

void WindowFocus::Change(bool isFocused) {
  hasFocus = isFocused;
  Application::focusChanged.Raise(isFocused);
}
