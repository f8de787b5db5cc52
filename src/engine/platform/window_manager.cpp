#include "engine/platform/window_manager.hpp"

#include <SDL.h>
#include <SDL_syswm.h>
// X11 last: it defines names such as `None` and `Display`.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace {

// A window manager that follows the desktop's conventions names its own window on the root window.
bool HasSupportingWindow(::Display* display) {
  const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
  if (check == 0) return false;
  Atom type = 0;
  int format = 0;
  unsigned long count = 0, left = 0;
  unsigned char* value = nullptr;
  const int status = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW, &type,
                                        &format, &count, &left, &value);
  const bool found = status == Success && type == XA_WINDOW && count == 1;
  if (value) XFree(value);
  return found;
}

}  // namespace

bool HasWindowManager(SDL_Window& window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(&window, &info) != SDL_TRUE) return false;
  // Elsewhere than on X11, a compositor always places the windows.
  return info.subsystem != SDL_SYSWM_X11 || HasSupportingWindow(info.info.x11.display);
}
