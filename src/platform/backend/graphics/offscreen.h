// A screen without a window, drawn by SDL's software renderer.
#pragma once

#include <memory>

#include "platform/backend/graphics/sdl_compositor.h"
#include "platform/device/device.h"

namespace casino {

class Offscreen final : public Screen {
public:
    Offscreen(int width, int height, const CairoPainter& painter);
    ~Offscreen() override;

    std::string clipboard;

    // Redraws only what differs from the list before; the other pixels stay from earlier calls.
    void draw(const DrawList& list);
    const Bitmap& pixels() const { return pixels_; }

    Vec2 size() const override { return {static_cast<double>(pixels_.width), static_cast<double>(pixels_.height)}; }
    void enterFullScreen() override {}
    void neverSleep() override {}
    void setTargetFrameRate(int) override {}
    void setTyping(bool) override {}
    std::string clipboardText() override { return clipboard; }

private:
    struct Target;

    // Declared before `target_`, whose surface points into these pixels: they must be there first
    // and go last, and the vector must not be reallocated.
    Bitmap pixels_;
    std::unique_ptr<Target> target_;
};

}  // namespace casino
