// Whether a window manager looks after the program's windows.
#pragma once

struct SDL_Window;

namespace casino {

/// False only on an X display that no window manager runs on (a kiosk terminal, or Xvfb): there nobody acts on a
/// request for full screen, and the window keeps the size it was opened with.
bool hasWindowManager(SDL_Window* window);

}  // namespace casino
