// Puts a draw list on an SDL renderer. Sprites are painted once for each size they are shown at, and only what changed
// since the last frame is drawn again. The pictures new to a frame, or shown at a new size, are painted side by side
// on a few threads, a large one in bands of rows: a painter changes nothing but its canvas, or locks what it shares.
#pragma once

#include <memory>

#include "platform/backend/graphics/cairo_painter.h"
#include "platform/graphics/draw_list.h"

struct SDL_Renderer;

namespace casino {

class SdlCompositor {
public:
    SdlCompositor(SDL_Renderer* renderer, const CairoPainter& painter);
    ~SdlCompositor();

    /// False when the frame is the same as the last, and so there is nothing to present.
    bool draw(const DrawList& list);

    /// What was drawn has been lost: the next frame is drawn whole.
    void invalidate();
    void dropTextures();

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace casino
