#include "platform/backend/system/window_manager.h"

#include <SDL.h>
#include <SDL_syswm.h>
// Xlib's macros (None, Bool, Status) stay in this file.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace casino {

bool hasWindowManager(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) return true;
    Display* display = info.info.x11.display;
    // A running window manager names its own window on the root window.
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == None) return false;
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* value = nullptr;
    const int status = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW, &type,
                                          &format, &count, &after, &value);
    const bool named = status == Success && type == XA_WINDOW && count == 1;
    if (value) XFree(value);
    return named;
}

}  // namespace casino
