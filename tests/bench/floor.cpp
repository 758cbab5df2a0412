#include "bench/floor.h"

#include <SDL.h>

#include "platform/backend/owned.h"
#include "support/stopwatch.h"

namespace casino {
namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 636;
constexpr int kWheel = 320;
constexpr int kChip = 24;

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

FrameTimes measureFloor() {
    const Owned<SDL_Surface, SDL_FreeSurface> surface(
        SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGB888));
    const Owned<SDL_Renderer, SDL_DestroyRenderer> owned(SDL_CreateSoftwareRenderer(surface.get()));
    SDL_Renderer* renderer = owned.get();
    const Texture picture = makeTexture(renderer, kWidth, kHeight, false);
    const Texture wheel = makeTexture(renderer, kWheel, kWheel, true);
    const Texture chip = makeTexture(renderer, kChip, kChip, true);

    std::vector<double> times;
    for (int frame = 0; frame < 600; ++frame) {
        times.push_back(millisecondsOf([&] {
            SDL_RenderCopy(renderer, picture.get(), nullptr, nullptr);
            const SDL_Rect wheelPlace{20, 60, kWheel, kWheel};
            SDL_RenderCopyEx(renderer, wheel.get(), nullptr, &wheelPlace, frame * 2.3, nullptr, SDL_FLIP_NONE);
            for (int i = 0; i < 200; ++i) {
                const SDL_Rect place{30 + i % 25 * 30, 385 + i / 25 * 28, kChip, kChip};
                SDL_RenderCopy(renderer, chip.get(), nullptr, &place);
            }
            SDL_RenderFlush(renderer);
        }));
    }
    return FrameTimes::of(times);
}

}  // namespace casino
