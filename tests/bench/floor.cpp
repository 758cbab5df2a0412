#include "bench/floor.h"

#include <SDL.h>

#include "platform/backend/owned.h"
#include "support/stopwatch.h"

namespace casino {
namespace {

constexpr double kStageWidth = 800;
constexpr double kStageHeight = 636;
constexpr double kWheel = 320;
constexpr double kChip = 24;

using Texture = Owned<SDL_Texture, SDL_DestroyTexture>;

/// An opaque picture, or a disc on a clear ground.
Texture makeTexture(SDL_Renderer* renderer, int width, int height, bool disc) {
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const double inside = disc ? width / 2.0 - std::hypot(x - width / 2.0, y - height / 2.0) : 1;
            const auto alpha = static_cast<std::uint32_t>(std::clamp(inside, 0.0, 1.0) * 255);
            pixels.push_back(alpha << 24 | ((x * 0x010305 + y * 0x020100) & 0xFFFFFF));
        }
    }
    Texture texture(SDL_CreateTexture(renderer, disc ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_RGB888,
                                      SDL_TEXTUREACCESS_STREAMING, width, height));
    SDL_UpdateTexture(texture.get(), nullptr, pixels.data(), width * 4);
    SDL_SetTextureBlendMode(texture.get(), disc ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

}  // namespace

FrameTimes measureFloor(int width, int height, int frames) {
    const double scale = std::min(width / kStageWidth, height / kStageHeight);
    const Vec2 stage{(width - kStageWidth * scale) / 2, (height - kStageHeight * scale) / 2};
    const auto pixels = [&](double units) { return static_cast<int>(std::lround(units * scale)); };
    const int wheelSide = pixels(kWheel);
    const int chipSide = pixels(kChip);

    const Owned<SDL_Surface, SDL_FreeSurface> surface(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888));
    const Owned<SDL_Renderer, SDL_DestroyRenderer> owned(SDL_CreateSoftwareRenderer(surface.get()));
    SDL_Renderer* renderer = owned.get();
    const Texture picture = makeTexture(renderer, width, height, false);
    const Texture wheel = makeTexture(renderer, wheelSide, wheelSide, true);
    const Texture chip = makeTexture(renderer, chipSide, chipSide, true);
    const auto place = [&](double x, double y, int side) {
        return SDL_Rect{static_cast<int>(std::lround(stage.x + x * scale)),
                        static_cast<int>(std::lround(stage.y + y * scale)), side, side};
    };

    std::vector<double> times;
    for (int frame = 0; frame < frames; ++frame) {
        times.push_back(millisecondsOf([&] {
            SDL_RenderCopy(renderer, picture.get(), nullptr, nullptr);
            const SDL_Rect wheelPlace = place(20, 60, wheelSide);
            SDL_RenderCopyEx(renderer, wheel.get(), nullptr, &wheelPlace, frame * 2.3, nullptr, SDL_FLIP_NONE);
            for (int i = 0; i < 200; ++i) {
                const int column = i % 25;
                const int row = i / 25;
                const SDL_Rect chipPlace = place(30 + column * 30, 385 + row * 28, chipSide);
                SDL_RenderCopy(renderer, chip.get(), nullptr, &chipPlace);
            }
            SDL_RenderFlush(renderer);
        }));
    }
    return FrameTimes::of(times);
}

}  // namespace casino
