/*
 * Draws lists into a bitmap in memory. An SDL surface wraps the bitmap's own pixels, a software
 * renderer draws on that surface and the compositor on that renderer, so a drawn frame needs no
 * copy.
 */
#include "platform/backend/graphics/offscreen.h"

#include <SDL.h>

#include "platform/backend/owned.h"

namespace casino {

struct Offscreen::Target {
    Target(Bitmap& bitmap, const CairoPainter& painter)
        : surface(SDL_CreateRGBSurfaceWithFormatFrom(bitmap.pixels.data(), bitmap.width, bitmap.height, 32,
                                                     bitmap.width * 4, SDL_PIXELFORMAT_RGB888)),
          renderer(SDL_CreateSoftwareRenderer(surface.get())),
          compositor(renderer.get(), painter) {}

    // Built in this order and destroyed in reverse, as each draws through the one before.
    Owned<SDL_Surface, SDL_FreeSurface> surface;
    Owned<SDL_Renderer, SDL_DestroyRenderer> renderer;
    SdlCompositor compositor;
};

Offscreen::Offscreen(int width, int height, const CairoPainter& painter)
    : pixels_{width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height)},
      target_(std::make_unique<Target>(pixels_, painter)) {}

Offscreen::~Offscreen() = default;

void Offscreen::draw(const DrawList& list) {
    target_->compositor.draw(list);
}

}  // namespace casino
