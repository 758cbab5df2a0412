// The real window and the main loop.
#pragma once

#include <functional>
#include <memory>

#include "platform/backend/graphics/cairo_painter.h"
#include "platform/device/device.h"

namespace casino {

class Engine;

class SdlWindow final : public Screen, public Browser {
public:
    /// Throws when there is no display.
    SdlWindow(const std::string& title, bool stayWindowed, const CairoPainter& painter);
    ~SdlWindow() override;

    /// Feeds the engine with events, calls `runFrame` with the real time that has passed, and draws, until it quits.
    void run(Engine& engine, const std::function<void(double)>& runFrame);

    Vec2 size() const override;
    void enterFullScreen() override;
    void neverSleep() override;
    void setTargetFrameRate(int framesPerSecond) override { framesPerSecond_ = framesPerSecond; }
    void setTyping(bool typing) override;
    std::string clipboardText() override;

private:
    struct Parts;

    void launch(const std::string& address) override;
    void pumpEvents(Engine& engine);

    std::unique_ptr<Parts> parts_;
    bool stayWindowed_;
    int framesPerSecond_ = 60;
};

}  // namespace casino
