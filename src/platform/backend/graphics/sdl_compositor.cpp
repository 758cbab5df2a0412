#include "platform/backend/graphics/sdl_compositor.h"

#include <SDL.h>

#include <array>
#include <unordered_map>
#include <utility>

#include "platform/backend/owned.h"

namespace casino {
namespace {

constexpr double kLargestTexture = 4096;
constexpr std::uint64_t kSpareSizeFrames = 120;

struct Size {
    int w = 0;
    int h = 0;
    bool operator==(const Size&) const = default;
};

/// A picture's pixels at one size.
struct Raster {
    Owned<SDL_Texture, SDL_DestroyTexture> texture;
    Size size;
    bool opaque = false;
    std::uint64_t serial = 0;
    std::uint64_t lastUsed = 0;
};

class RasterCache {
public:
    RasterCache(SDL_Renderer* renderer, const CairoPainter& painter) : renderer_(renderer), painter_(painter) {}

    /// While a node's scale is changing, its largest raster is stretched; once the size holds, it is painted sharp.
    const Raster& rasterOf(const Sprite& sprite, Size size) {
        Entry& entry = entries_[sprite.get()];
        if (entry.rasters.empty()) entry.picture = sprite;
        if (!sprite->paint) size = {sprite->bitmap.width, sprite->bitmap.height};

        auto raster = std::ranges::find(entry.rasters, size, &Raster::size);
        if (raster == entry.rasters.end()) {
            raster = std::ranges::max_element(entry.rasters, {}, [](const Raster& r) { return r.size.w; });
            const bool holds = std::ranges::find(entry.stretchedBefore, size) != entry.stretchedBefore.end();
            if (raster == entry.rasters.end() || holds || size.w > raster->size.w * 1.3) {
                raster = entry.rasters.insert(entry.rasters.end(), sprite->paint
                                                                       ? upload(painter_.paint(*sprite, size.w, size.h))
                                                                       : upload(sprite->bitmap));
            } else {
                entry.stretchedNow.push_back(size);
            }
        }
        raster->lastUsed = entry.lastUsed = frame_;
        return *raster;
    }

    void endFrame() {
        std::erase_if(entries_, [](const auto& item) { return item.second.picture.expired(); });
        for (auto& item : entries_) {
            Entry& entry = item.second;
            entry.stretchedBefore = std::exchange(entry.stretchedNow, {});
            std::erase_if(entry.rasters,
                          [&](const Raster& r) { return r.lastUsed + kSpareSizeFrames < entry.lastUsed; });
        }
        ++frame_;
    }

    void clear() { entries_.clear(); }

private:
    struct Entry {
        std::weak_ptr<const Picture> picture;  ///< Also keeps the key's address from being used again.
        std::vector<Raster> rasters;
        std::vector<Size> stretchedBefore;
        std::vector<Size> stretchedNow;
        std::uint64_t lastUsed = 0;
    };

    Raster upload(const Bitmap& bitmap) {
        Raster raster{.size = {bitmap.width, bitmap.height}, .serial = ++serial_};
        raster.opaque = std::ranges::all_of(bitmap.pixels, [](std::uint32_t pixel) { return pixel >> 24 == 255; });
        raster.texture.reset(SDL_CreateTexture(renderer_,
                                               raster.opaque ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888,
                                               SDL_TEXTUREACCESS_STREAMING, bitmap.width, bitmap.height));
        SDL_UpdateTexture(raster.texture.get(), nullptr, bitmap.pixels.data(), bitmap.width * 4);
        SDL_SetTextureScaleMode(raster.texture.get(), SDL_ScaleModeLinear);
        return raster;
    }

    SDL_Renderer* renderer_;
    const CairoPainter& painter_;
    std::unordered_map<const Picture*, Entry> entries_;
    std::uint64_t frame_ = 0;
    std::uint64_t serial_ = 0;
};

/// A draw command on whole pixels. Two equal blits draw the same.
struct Blit {
    SDL_Texture* texture = nullptr;
    std::uint64_t serial = 0;
    Size source;
    Rect rect;
    double rotation = 0;
    Rect clip;
    std::array<Uint8, 4> color{};
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;

    bool operator==(const Blit&) const = default;

    Transform placement() const { return Transform::translation(rect.center()) * Transform::rotation(rotation); }
    Rect bounds() const {
        return (rotation == 0 ? rect : placement().bounds(Rect::around({}, rect.size())).inset(-3)).intersection(clip);
    }
};

Rect snapped(const Rect& rect) {
    const Vec2 from{std::round(rect.x), std::round(rect.y)};
    return {from.x, from.y, std::round(rect.right()) - from.x, std::round(rect.bottom()) - from.y};
}

SDL_Rect toSdl(const Rect& rect) {
    const Rect whole = snapped(rect);
    return {static_cast<int>(whole.x), static_cast<int>(whole.y), static_cast<int>(whole.w), static_cast<int>(whole.h)};
}

Uint8 toByte(double value) {
    return static_cast<Uint8>(std::lround(std::clamp(value, 0.0, 1.0) * 255));
}

Blit resolve(const DrawCommand& command, RasterCache& cache) {
    const Color tint = command.tint;
    Blit blit{.rect = snapped(command.rect),
              .rotation = command.sprite ? command.rotation : 0,
              .clip = snapped(command.clip),
              .color = {toByte(tint.r), toByte(tint.g), toByte(tint.b), toByte(tint.a)}};
    bool opaque = blit.color[3] == 255;
    if (command.sprite) {
        // The size must not depend on the place, or a moving sprite would be painted again and again.
        const Vec2 size{std::max(1.0, std::round(command.rect.w)), std::max(1.0, std::round(command.rect.h))};
        const Vec2 corner = command.rect.center() - size / 2;
        blit.rect = {std::floor(corner.x + 0.501), std::floor(corner.y + 0.501), size.x, size.y};
        const Raster& raster = cache.rasterOf(command.sprite, {static_cast<int>(std::min(size.x, kLargestTexture)),
                                                               static_cast<int>(std::min(size.y, kLargestTexture))});
        blit.texture = raster.texture.get();
        blit.serial = raster.serial;
        blit.source = raster.size;
        opaque = opaque && raster.opaque && blit.rotation == 0;
    }
    blit.blend = command.blend == Blend::Add ? SDL_BLENDMODE_ADD : opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    return blit;
}

/// A rectangle that holds every pixel in which the two frames can differ.
Rect damageBetween(const std::vector<Blit>& before, const std::vector<Blit>& now) {
    auto [oldFirst, newFirst] = std::ranges::mismatch(before, now);
    auto oldLast = before.end();
    auto newLast = now.end();
    while (oldLast != oldFirst && newLast != newFirst && oldLast[-1] == newLast[-1]) {
        --oldLast;
        --newLast;
    }
    Rect damage;
    while (oldFirst != oldLast || newFirst != newLast) {
        if (oldFirst != oldLast && newFirst != newLast && *oldFirst == *newFirst) {
            ++oldFirst;
            ++newFirst;
            continue;
        }
        // Stepping through the longer rest first brings the two back in line after an insertion or a removal.
        const auto surplus = (oldLast - oldFirst) - (newLast - newFirst);
        if (surplus >= 0) damage = damage.united(oldFirst++->bounds());
        if (surplus <= 0) damage = damage.united(newFirst++->bounds());
    }
    return damage;
}

/// The software renderer turns a whole texture before it clips, so only the part that the clip shows is handed over.
void drawTurned(SDL_Renderer* renderer, const Blit& blit) {
    const Rect whole = Rect::around({}, blit.rect.size());
    const Rect seen = blit.placement().inverse().bounds(blit.clip).inset(-2).intersection(whole);
    if (seen.empty()) return;
    const Vec2 texels{blit.source.w / whole.w, blit.source.h / whole.h};
    const Vec2 corner = seen.origin() - whole.origin();
    const SDL_Rect source = toSdl({corner.x * texels.x, corner.y * texels.y, seen.w * texels.x, seen.h * texels.y});
    const SDL_Rect target = toSdl({blit.rect.x + source.x / texels.x, blit.rect.y + source.y / texels.y,
                                   source.w / texels.x, source.h / texels.y});
    const SDL_FRect place{static_cast<float>(target.x), static_cast<float>(target.y), static_cast<float>(target.w),
                          static_cast<float>(target.h)};
    const SDL_FPoint pivot{static_cast<float>(blit.rect.center().x - target.x),
                           static_cast<float>(blit.rect.center().y - target.y)};
    SDL_RenderCopyExF(renderer, blit.texture, &source, &place, blit.rotation, &pivot, SDL_FLIP_NONE);
}

void drawBlit(SDL_Renderer* renderer, const Blit& blit, const Rect& damage) {
    if (blit.bounds().intersection(damage).empty()) return;
    const SDL_Rect clip = toSdl(blit.clip.intersection(damage));
    const SDL_Rect target = toSdl(blit.rect);
    const auto [r, g, b, a] = blit.color;
    SDL_RenderSetClipRect(renderer, &clip);
    if (blit.serial == 0) {
        SDL_SetRenderDrawBlendMode(renderer, blit.blend);
        SDL_SetRenderDrawColor(renderer, r, g, b, a);
        SDL_RenderFillRect(renderer, &target);
        return;
    }
    SDL_SetTextureBlendMode(blit.texture, blit.blend);
    SDL_SetTextureColorMod(blit.texture, r, g, b);
    SDL_SetTextureAlphaMod(blit.texture, a);
    if (blit.rotation == 0) {
        SDL_RenderCopy(renderer, blit.texture, nullptr, &target);
    } else {
        drawTurned(renderer, blit);
    }
}

}  // namespace

struct SdlCompositor::State {
    SDL_Renderer* renderer;
    RasterCache cache;
    bool keepsPixels = false;  ///< A GPU's back buffer holds nothing after it has been presented.
    std::vector<Blit> shown;
    std::vector<Blit> next;
    Size shownSize;
};

SdlCompositor::SdlCompositor(SDL_Renderer* renderer, const CairoPainter& painter)
    : state_(std::make_unique<State>(State{renderer, {renderer, painter}})) {
    SDL_RendererInfo info;
    state_->keepsPixels = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

SdlCompositor::~SdlCompositor() = default;

bool SdlCompositor::draw(const DrawList& list) {
    State& state = *state_;
    Size size;
    SDL_GetRendererOutputSize(state.renderer, &size.w, &size.h);
    const Rect screen{0, 0, static_cast<double>(size.w), static_cast<double>(size.h)};

    state.next.clear();
    for (const DrawCommand& command : list) state.next.push_back(resolve(command, state.cache));
    Rect damage = size == state.shownSize ? damageBetween(state.shown, state.next) : screen;
    if (!damage.empty()) {
        if (!state.keepsPixels) damage = screen;
        const bool covered =
            !state.next.empty() && state.next[0].blend == SDL_BLENDMODE_NONE && state.next[0].bounds() == screen;
        if (!covered)
            drawBlit(state.renderer,
                     {.rect = screen, .clip = screen, .color = {0, 0, 0, 255}, .blend = SDL_BLENDMODE_NONE}, damage);
        for (const Blit& blit : state.next) drawBlit(state.renderer, blit, damage);
        SDL_RenderFlush(state.renderer);
    }
    std::swap(state.shown, state.next);
    state.shownSize = size;
    state.cache.endFrame();
    return !damage.empty();
}

void SdlCompositor::invalidate() {
    state_->shownSize = {};
}

void SdlCompositor::dropTextures() {
    state_->cache.clear();
    invalidate();
}

}  // namespace casino
