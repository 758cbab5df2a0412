#include "platform/backend/graphics/sdl_compositor.h"

#include <SDL.h>
#include <malloc.h>

#include <array>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_map>
#include <utility>

#include "platform/backend/graphics/row_workers.h"
#include "platform/backend/graphics/turned_bitmap.h"
#include "platform/backend/owned.h"

namespace casino {
namespace {

constexpr double kLargestTexture = 4096;
constexpr std::uint64_t kSpareSizeFrames = 120;
constexpr std::size_t kTrimAfterBytes = std::size_t(8) << 20;
constexpr std::size_t kPaintingThreads = 4;
constexpr std::int64_t kBandPixels = std::int64_t{256} * 1024;
constexpr int kTurnedBandPixels = 32 * 1024;
constexpr std::int64_t kReadyPixelsInAFrame = std::int64_t{512} * 1024;
constexpr int kMappedFrom = 1 << 20;

struct Size {
    int w = 0;
    int h = 0;
    bool operator==(const Size&) const = default;
};

/// The size a sprite is shown at on whole pixels, and the size that it settles at.
std::pair<Size, Size> spriteSizes(const DrawCommand& command) {
    const auto pixels = [](double length) { return static_cast<int>(std::clamp(length, 1.0, kLargestTexture)); };
    return {
        {pixels(std::max(1.0, std::round(command.rect.w))), pixels(std::max(1.0, std::round(command.rect.h)))},
        {pixels(std::round(command.rect.w * command.settle.x)), pixels(std::round(command.rect.h * command.settle.y))}};
}

/// A picture's pixels at one size.
struct Raster {
    Owned<SDL_Texture, SDL_DestroyTexture> texture;
    /// Kept only without a GPU, for cut-out shapes that are turned or stretched: they are drawn from these pixels.
    std::unique_ptr<const TurnedBitmap> toTurn;
    Size size;
    bool opaque = false;
    std::uint64_t serial = 0;
    std::uint64_t lastUsed = 0;
};

class RasterCache {
public:
    RasterCache(SDL_Renderer* renderer, const CairoPainter& painter, bool software)
        : renderer_(renderer), painter_(painter), software_(software) {
        // A picture painted on another thread leaves its pixels in that thread's heap, which is seldom given back:
        // large blocks are mapped apart, so that each goes back to the system when it is freed.
        static std::once_flag mapped;
        std::call_once(mapped, [] { mallopt(M_MMAP_THRESHOLD, kMappedFrom); });
    }

    /// While a scale tween runs, the picture is painted once at the size it settles at and stretched down to each
    /// size on the way. Without one, its largest raster is stretched while the size changes, and once the size holds
    /// it is painted sharp. `resampled` tells whether the raster is to be drawn turned or stretched from its pixels.
    const Raster& rasterOf(const Sprite& sprite, Size size, Size settled, bool turned, bool& resampled) {
        Entry& entry = entries_[sprite.get()];
        if (entry.rasters.empty()) entry.picture = sprite;
        if (!sprite->paint) size = settled = {sprite->bitmap.width, sprite->bitmap.height};

        if (const auto wanted = sizeToPaint(sizesOf(entry), entry.stretchedBefore, size, settled)) {
            entry.rasters.push_back(rasterAt(*sprite, *wanted, turned || *wanted != size));
        }
        auto raster = std::ranges::find(entry.rasters, size, &Raster::size);
        if (raster == entry.rasters.end() && settled != size) {
            raster = closestAbove(entry.rasters, size);
        } else if (raster == entry.rasters.end()) {
            raster = std::ranges::max_element(entry.rasters, {}, [](const Raster& r) { return r.size.w; });
            entry.stretchedNow.push_back(size);
        }
        // SDL's software renderer stretches and turns a cut-out shape slowly, and on one thread.
        resampled = software_ && !raster->opaque && (turned || raster->size != size);
        if (resampled && !raster->toTurn) keepPixels(*raster);
        if (!resampled && !raster->texture) raster->texture = textureOf(raster->toTurn->pixels, raster->opaque);
        raster->lastUsed = entry.lastUsed = frame_;
        return *raster;
    }

    /// Paints on several threads, in bands of rows, every raster that `rasterOf` is about to paint for this frame:
    /// the pictures it shows for the first time, and those it shows at a new size, such as a picture shown again
    /// magnified. So the first frame of a scene waits about as long as all its pictures take, shared out, rather than
    /// its largest. Each is painted at the size and by the painter that `rasterOf` would use.
    void paintAhead(const DrawList& list) {
        std::vector<PaintJob> jobs;
        std::vector<PaintJob> readyJobs;
        std::unordered_map<const Picture*, std::vector<Size>> sizes;
        for (const DrawCommand& command : list) {
            const Picture* picture = command.sprite.get();
            if (!picture || !picture->paint) continue;
            const auto entry = entries_.find(picture);
            const auto [planned, added] = sizes.try_emplace(picture);
            if (added && entry != entries_.end()) planned->second = sizesOf(entry->second);
            const auto [size, settled] = spriteSizes(command);
            const auto wanted = command.onlyReady ? readySizeToPaint(planned->second, size)
                                                  : sizeToPaint(planned->second,
                                                                entry != entries_.end() ? entry->second.stretchedBefore
                                                                                        : std::vector<Size>{},
                                                                size, settled);
            if (!wanted) continue;
            planned->second.push_back(*wanted);
            (command.onlyReady ? readyJobs : jobs)
                .push_back({picture, *wanted, command.onlyReady || command.rotation != 0 || *wanted != size});
        }
        // What is only kept ready waits for a frame that has nothing else to paint, and is shared out over such
        // frames, the largest first, so that none of them takes long.
        if (jobs.empty()) {
            std::ranges::sort(readyJobs, std::greater{},
                              [](const PaintJob& job) { return std::int64_t(job.size.w) * job.size.h; });
            std::int64_t pixels = 0;
            for (const PaintJob& job : readyJobs) {
                if (pixels > 0 && pixels + std::int64_t(job.size.w) * job.size.h > kReadyPixelsInAFrame) break;
                pixels += std::int64_t(job.size.w) * job.size.h;
                jobs.push_back(job);
            }
            readyNow_ = jobs;
        }
        if (jobs.empty() || (jobs.size() == 1 && bandsOf(jobs.front().size) == 1)) return;
        // The largest first, so that it is not the last one left.
        std::ranges::sort(jobs, std::greater{},
                          [](const PaintJob& job) { return std::int64_t(job.size.w) * job.size.h; });
        paintApart(jobs);
    }

    /// Before a frame is painted, so that a scene's pictures are gone before the next scene's are painted. Once many
    /// are gone, what is left free goes back to the system, before the next are painted: else the heap would keep the
    /// largest that any scene has needed, and the next scene's pictures would come on top of the last one's.
    void dropExpired() {
        std::erase_if(entries_, [this](const auto& item) {
            if (!item.second.picture.expired()) return false;
            for (const Raster& raster : item.second.rasters) droppedBytes_ += bytesOf(raster);
            return true;
        });
        if (droppedBytes_ > kTrimAfterBytes) {
            malloc_trim(0);
            droppedBytes_ = 0;
        }
    }

    /// A picture that a later frame is to show at this size, painted there unless this frame has other pictures to
    /// paint. It is kept ready to be turned or stretched, as the frame that shows it will.
    void keepReady(const DrawCommand& command) {
        const auto size = spriteSizes(command).first;
        const Picture* picture = command.sprite.get();
        if (!picture->paint) return;
        Entry& entry = entries_[picture];
        if (entry.rasters.empty()) entry.picture = command.sprite;
        auto raster = std::ranges::find(entry.rasters, size, &Raster::size);
        if (raster == entry.rasters.end()) {
            const auto now = std::ranges::find_if(
                readyNow_, [&](const PaintJob& job) { return job.picture == picture && job.size == size; });
            if (now == readyNow_.end()) return;
            entry.rasters.push_back(rasterAt(*picture, size, true));
            raster = std::prev(entry.rasters.end());
        }
        if (software_ && !raster->opaque && !raster->toTurn) keepPixels(*raster);
        raster->lastUsed = entry.lastUsed = frame_;
    }

    void endFrame() {
        paintedAhead_.clear();
        readyNow_.clear();
        dropExpired();
        for (auto& item : entries_) {
            Entry& entry = item.second;
            entry.stretchedBefore = std::exchange(entry.stretchedNow, {});
            std::erase_if(entry.rasters,
                          [&](const Raster& r) { return r.lastUsed + kSpareSizeFrames < entry.lastUsed; });
        }
        ++frame_;
    }

    void clear() {
        entries_.clear();
        paintedAhead_.clear();
    }

private:
    struct Entry {
        std::weak_ptr<const Picture> picture;  ///< Also keeps the key's address from being used again.
        std::vector<Raster> rasters;
        std::vector<Size> stretchedBefore;
        std::vector<Size> stretchedNow;
        std::uint64_t lastUsed = 0;
    };

    struct PaintJob {
        const Picture* picture = nullptr;
        Size size;
        bool turned = false;  ///< or stretched, where it first stands in the list
    };

    static std::vector<Size> sizesOf(const Entry& entry) {
        std::vector<Size> sizes;
        for (const Raster& raster : entry.rasters) sizes.push_back(raster.size);
        return sizes;
    }

    /// The size at which a picture that has rasters of `sizes` must be painted before it is shown at `size`, if any.
    static std::optional<Size> sizeToPaint(const std::vector<Size>& sizes, const std::vector<Size>& stretchedBefore,
                                           Size size, Size settled) {
        if (std::ranges::find(sizes, size) != sizes.end()) return std::nullopt;
        if (settled != size) {
            if (std::ranges::find(sizes, settled) != sizes.end()) return std::nullopt;
            return settled;
        }
        if (sizes.empty()) return size;
        const int widest = std::ranges::max(sizes, {}, &Size::w).w;
        const bool holds = std::ranges::find(stretchedBefore, size) != stretchedBefore.end();
        if (holds || size.w > widest * 1.3) return size;
        return std::nullopt;
    }

    /// A raster to be drawn turned or stretched is drawn from its pixels alone; its texture comes back if it is shown
    /// upright at its own size. A texture that this frame has already drawn from stays until the frame is over.
    void keepPixels(Raster& raster) const {
        raster.toTurn = readBack(raster);
        if (raster.lastUsed != frame_) raster.texture.reset();
    }

    static std::optional<Size> readySizeToPaint(const std::vector<Size>& sizes, Size size) {
        if (std::ranges::find(sizes, size) != sizes.end()) return std::nullopt;
        return size;
    }

    /// The picture painted at `size`, or else its pixels as they are.
    Raster rasterAt(const Picture& picture, Size size, bool turned) {
        const auto ahead = std::ranges::find_if(paintedAhead_, [&](const auto& painted) {
            return painted.first.picture == &picture && painted.first.size == size;
        });
        if (ahead != paintedAhead_.end()) {
            Raster raster = std::move(ahead->second);
            paintedAhead_.erase(ahead);
            return raster;
        }
        return upload(picture.paint ? painter_.paint(picture, size.w, size.h) : picture.bitmap, turned);
    }

    /// A large picture is painted in bands of about this many pixels, side by side, so that it is not one thread's
    /// work alone. The bands of a picture share its bitmap; each runs the whole painter, clipped to its rows.
    static int bandsOf(Size size) {
        const std::int64_t pixels = std::int64_t(size.w) * size.h;
        return static_cast<int>(std::clamp<std::int64_t>((pixels + kBandPixels - 1) / kBandPixels, 1, size.h));
    }

    /// Where a picture painted ahead is painted: with the software renderer, straight into the texture that will show
    /// it, so that its pixels are never held twice; else, and for a cut-out shape that is to be turned, a bitmap.
    struct Canvas {
        Bitmap bitmap;
        Owned<SDL_Texture, SDL_DestroyTexture> texture;
        PixelArea area;
    };

    Canvas canvasFor(const PaintJob& job) {
        Canvas canvas;
        if (software_ && !job.turned) {
            canvas.texture.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                                   job.size.w, job.size.h));
            void* pixels = nullptr;
            int pitch = 0;
            // The software renderer's texture is its pixels, which start clear.
            if (canvas.texture && SDL_LockTexture(canvas.texture.get(), nullptr, &pixels, &pitch) == 0) {
                canvas.area = {static_cast<std::uint32_t*>(pixels), job.size.w, job.size.h, pitch / 4};
                return canvas;
            }
            canvas.texture.reset();
        }
        canvas.bitmap = {job.size.w, job.size.h, std::vector<std::uint32_t>(std::size_t(job.size.w) * job.size.h)};
        canvas.area = {canvas.bitmap.pixels.data(), job.size.w, job.size.h, job.size.w};
        return canvas;
    }

    /// A picture painted ahead, as `upload` would have made it. An opaque one is drawn from a texture without alpha,
    /// which is copied the faster.
    Raster finish(Canvas canvas, bool opaque, bool turned, const Reach& reach) {
        if (!canvas.texture) return upload(std::move(canvas.bitmap), turned, opaque, reach);
        Raster raster{.size = {canvas.area.width, canvas.area.height}, .opaque = opaque, .serial = ++serial_};
        if (opaque) {
            raster.texture = textureOf(canvas.area.pixels, raster.size, canvas.area.stride, true);
            SDL_UnlockTexture(canvas.texture.get());
        } else {
            SDL_UnlockTexture(canvas.texture.get());
            SDL_SetTextureScaleMode(canvas.texture.get(), SDL_ScaleModeLinear);
            raster.texture = std::move(canvas.texture);
        }
        return raster;
    }

    /// The bands are shared out among a few threads, the largest picture's first. A picture's canvas is made on this
    /// thread a little before its first band is taken, and it is finished here as soon as its last band is painted, so
    /// that few wait in memory and the renderer is used by one thread alone.
    void paintApart(const std::vector<PaintJob>& jobs) {
        struct Band {
            std::size_t job;
            int first;
            int rows;
        };
        struct Work {
            std::optional<Canvas> canvas;
            bool wanted = false;
            int bandsLeft = 0;
            bool opaque = true;
            Reach reach;  ///< Of a picture to be turned.
            bool painted = false;
        };
        std::vector<Band> bands;
        std::vector<Work> work(jobs.size());
        for (std::size_t job = 0; job < jobs.size(); ++job) {
            const Size size = jobs[job].size;
            const int count = bandsOf(size);
            const int rows = (size.h + count - 1) / count;
            for (int first = 0; first < size.h; first += rows) {
                bands.push_back({job, first, std::min(rows, size.h - first)});
                ++work[job].bandsLeft;
            }
        }
        const auto threads = std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, kPaintingThreads);
        std::mutex mutex;
        std::condition_variable changed;
        std::atomic<std::size_t> next = 0;
        // The canvases of the next few pictures are made ahead, so that a thread seldom waits for one; only a few, so
        // that an opaque picture's copy without alpha comes while few others are in memory.
        std::size_t madeAhead = 0;
        const auto makeAhead = [&](std::size_t finished) {
            bool made = false;
            for (; madeAhead < std::min(jobs.size(), finished + threads); ++madeAhead) {
                if (work[madeAhead].canvas) continue;
                work[madeAhead].canvas = canvasFor(jobs[madeAhead]);
                made = true;
            }
            return made;
        };
        makeAhead(0);
        {
            std::vector<std::jthread> painters;
            for (std::size_t i = 0; i < std::min(threads, bands.size()); ++i) {
                painters.emplace_back([&] {
                    for (std::size_t taken; (taken = next++) < bands.size();) {
                        const Band& band = bands[taken];
                        Work& job = work[band.job];
                        PixelArea area;
                        const Bitmap* toTurn = nullptr;
                        {
                            std::unique_lock lock(mutex);
                            if (!job.wanted) {
                                job.wanted = true;
                                changed.notify_all();
                            }
                            changed.wait(lock, [&] { return job.canvas.has_value(); });
                            area = job.canvas->area;
                            if (jobs[band.job].turned && !job.canvas->texture) toTurn = &job.canvas->bitmap;
                        }
                        const bool opaque = painter_.paintRows(*jobs[band.job].picture, area, band.first, band.rows);
                        const Reach reach = toTurn ? reachOf(*toTurn, band.first, band.rows) : Reach{};
                        const std::lock_guard lock(mutex);
                        job.opaque = job.opaque && opaque;
                        job.reach = job.reach.with(reach);
                        if (--job.bandsLeft == 0) {
                            job.painted = true;
                            changed.notify_all();
                        }
                    }
                });
            }
            for (std::size_t finished = 0; finished < jobs.size();) {
                std::unique_lock lock(mutex);
                changed.wait(lock, [&] {
                    return std::ranges::any_of(work,
                                               [](const Work& w) { return w.painted || (w.wanted && !w.canvas); });
                });
                bool made = makeAhead(finished);
                for (std::size_t job = 0; job < jobs.size(); ++job) {
                    Work& w = work[job];
                    if (w.wanted && !w.canvas) {
                        w.canvas = canvasFor(jobs[job]);
                        made = true;
                    }
                }
                if (made) changed.notify_all();
                for (std::size_t job = 0; job < jobs.size(); ++job) {
                    Work& w = work[job];
                    if (!w.painted) continue;
                    w.painted = false;
                    Canvas canvas = std::move(*w.canvas);
                    const bool opaque = w.opaque;
                    const Reach reach = w.reach;
                    lock.unlock();
                    paintedAhead_.emplace_back(jobs[job], finish(std::move(canvas), opaque, jobs[job].turned, reach));
                    ++finished;
                    lock.lock();
                }
                if (makeAhead(finished)) changed.notify_all();
            }
        }
    }

    /// The narrowest raster at least as wide as `size`, else the widest: a shrunk picture stays sharp.
    static std::vector<Raster>::iterator closestAbove(std::vector<Raster>& rasters, Size size) {
        return std::ranges::min_element(rasters, {}, [size](const Raster& r) {
            return r.size.w >= size.w ? r.size.w : kLargestTexture * 2 - r.size.w;
        });
    }

    static std::size_t bytesOf(const Raster& raster) {
        return std::size_t(raster.size.w) * raster.size.h * 4 * ((raster.texture ? 1 : 0) + (raster.toTurn ? 1 : 0));
    }

    /// A cut-out shape that is to be turned keeps its pixels as they are, as `rasterOf` would read them back, and has
    /// a texture made only if it is shown upright: a copy the less, and at the moment when a scene's pictures are all
    /// new, so that its memory peaks the lower.
    Raster upload(Bitmap bitmap, bool turned, std::optional<bool> opaque = std::nullopt,
                  std::optional<Reach> reach = std::nullopt) {
        Raster raster{.size = {bitmap.width, bitmap.height}, .serial = ++serial_};
        raster.opaque =
            opaque.value_or(std::ranges::all_of(bitmap.pixels, [](std::uint32_t pixel) { return pixel >> 24 == 255; }));
        if (turned && software_ && !raster.opaque) {
            const Reach known = reach.value_or(reachOf(bitmap, 0, bitmap.height));
            raster.toTurn = std::make_unique<const TurnedBitmap>(TurnedBitmap{std::move(bitmap), known});
        } else {
            raster.texture = textureOf(bitmap, raster.opaque);
        }
        return raster;
    }

    Owned<SDL_Texture, SDL_DestroyTexture> textureOf(const Bitmap& bitmap, bool opaque) {
        return textureOf(bitmap.pixels.data(), {bitmap.width, bitmap.height}, bitmap.width, opaque);
    }

    Owned<SDL_Texture, SDL_DestroyTexture> textureOf(const std::uint32_t* pixels, Size size, int stride, bool opaque) {
        Owned<SDL_Texture, SDL_DestroyTexture> texture(
            SDL_CreateTexture(renderer_, opaque ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888,
                              SDL_TEXTUREACCESS_STREAMING, size.w, size.h));
        SDL_UpdateTexture(texture.get(), nullptr, pixels, stride * 4);
        SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
        return texture;
    }

    /// The software renderer's texture holds the pixels as they were given.
    static std::unique_ptr<const TurnedBitmap> readBack(const Raster& raster) {
        Bitmap bitmap{raster.size.w, raster.size.h,
                      std::vector<std::uint32_t>(std::size_t(raster.size.w) * raster.size.h)};
        void* pixels = nullptr;
        int pitch = 0;
        if (SDL_LockTexture(raster.texture.get(), nullptr, &pixels, &pitch) == 0) {
            for (int row = 0; row < raster.size.h; ++row) {
                const auto* from = static_cast<const std::uint32_t*>(pixels) + std::ptrdiff_t(row) * (pitch / 4);
                std::copy_n(from, raster.size.w, bitmap.pixels.begin() + std::ptrdiff_t(row) * raster.size.w);
            }
            SDL_UnlockTexture(raster.texture.get());
        }
        const Reach reach = reachOf(bitmap, 0, bitmap.height);
        return std::make_unique<const TurnedBitmap>(TurnedBitmap{std::move(bitmap), reach});
    }

    SDL_Renderer* renderer_;
    const CairoPainter& painter_;
    bool software_;
    std::unordered_map<const Picture*, Entry> entries_;
    std::vector<std::pair<PaintJob, Raster>> paintedAhead_;  ///< For this frame alone.
    std::vector<PaintJob> readyNow_;                         ///< What this frame paints of what is only kept ready.
    std::uint64_t frame_ = 0;
    std::uint64_t serial_ = 0;
    std::size_t droppedBytes_ = 0;
};

/// A draw command on whole pixels. Two equal blits draw the same.
struct Blit {
    SDL_Texture* texture = nullptr;
    std::uint64_t serial = 0;
    const TurnedBitmap* toTurn = nullptr;  ///< Read only while this frame's rasters live.
    /// How far from its middle a turned picture shows anything, on the screen; below 0, all of it. Kept by value, as
    /// the last frame's blits are compared after their rasters may have gone.
    double reach = -1;
    Rect rect;
    double rotation = 0;
    Rect clip;
    std::array<Uint8, 4> color{};
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;

    bool operator==(const Blit&) const = default;

    Transform placement() const { return Transform::translation(rect.center()) * Transform::rotation(rotation); }
    Rect bounds() const {
        if (rotation == 0) return rect.intersection(clip);
        Rect turned = placement().bounds(Rect::around({}, rect.size()));
        // What it shows lies within its reach of its middle, at any angle.
        if (reach >= 0) turned = turned.intersection(Rect::around(rect.center(), {reach * 2, reach * 2}));
        return turned.inset(-3).intersection(clip);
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
        const auto [shown, settled] = spriteSizes(command);
        bool resampled = false;
        const Raster& raster = cache.rasterOf(command.sprite, shown, settled, blit.rotation != 0, resampled);
        blit.texture = raster.texture.get();
        blit.serial = raster.serial;
        blit.toTurn = resampled ? raster.toTurn.get() : nullptr;
        if (blit.toTurn && blit.rotation != 0) {
            const Bitmap& source = blit.toTurn->pixels;
            const double scale = std::max(blit.rect.w / source.width, blit.rect.h / source.height);
            blit.reach = std::max(blit.toTurn->reach.outer + 1.5, 0.0) * scale;
        }
        opaque = opaque && raster.opaque && blit.rotation == 0;
    }
    blit.blend = command.blend == Blend::Add ? SDL_BLENDMODE_ADD : opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    return blit;
}

/// Rectangles that do not overlap.
using Damage = std::vector<Rect>;

/// Near neighbours are joined, since each rectangle costs a pass over the whole frame's blits.
void addDamage(Damage& damage, Rect rect) {
    constexpr double kNear = 8;
    constexpr std::size_t kMost = 8;
    if (rect.empty()) return;
    for (auto other = damage.begin(); other != damage.end();) {
        if (damage.size() < kMost && other->intersection(rect.inset(-kNear)).empty()) {
            ++other;
            continue;
        }
        rect = rect.united(*other);
        damage.erase(other);
        other = damage.begin();
    }
    damage.push_back(rect);
}

/// Holds every pixel in which the two frames can differ. Where the lists part, the nearest place at which they meet
/// again is looked for a little way ahead in each, so that a few blits put in, taken out or changed in the middle of a
/// scene damage only where they are, and not every blit after them.
Damage damageBetween(const std::vector<Blit>& before, const std::vector<Blit>& now) {
    constexpr std::ptrdiff_t kLookAhead = 24;
    auto [oldFirst, newFirst] = std::ranges::mismatch(before, now);
    auto oldLast = before.end();
    auto newLast = now.end();
    while (oldLast != oldFirst && newLast != newFirst && oldLast[-1] == newLast[-1]) {
        --oldLast;
        --newLast;
    }
    Damage damage;
    const auto skip = [&damage](auto& from, std::ptrdiff_t count) {
        for (; count > 0; --count) addDamage(damage, from++->bounds());
    };
    while (oldFirst != oldLast && newFirst != newLast) {
        if (*oldFirst == *newFirst) {
            ++oldFirst;
            ++newFirst;
            continue;
        }
        // The fewest blits to pass over, in one list or both, before the two agree again.
        const std::ptrdiff_t oldLeft = oldLast - oldFirst;
        const std::ptrdiff_t newLeft = newLast - newFirst;
        std::ptrdiff_t oldSkip = 1;
        std::ptrdiff_t newSkip = 1;
        for (std::ptrdiff_t distance = 1; distance <= kLookAhead; ++distance) {
            if (distance < newLeft && newFirst[distance] == *oldFirst) {
                oldSkip = 0;
                newSkip = distance;
                break;
            }
            if (distance < oldLeft && oldFirst[distance] == *newFirst) {
                oldSkip = distance;
                newSkip = 0;
                break;
            }
        }
        skip(oldFirst, oldSkip);
        skip(newFirst, newSkip);
    }
    skip(oldFirst, oldLast - oldFirst);
    skip(newFirst, newLast - newFirst);
    return damage;
}

class BlitDrawer {
public:
    BlitDrawer(SDL_Renderer* renderer, RowWorkers& workers) : renderer_(renderer), workers_(workers) {}

    void draw(const Blit& blit, const Rect& damage) {
        const SDL_Rect seen = toSdl(blit.bounds().intersection(damage));
        if (SDL_RectEmpty(&seen)) return;
        const SDL_Rect target = toSdl(blit.rect);
        const auto [r, g, b, a] = blit.color;
        const SDL_Rect clip = toSdl(blit.clip.intersection(damage));
        SDL_RenderSetClipRect(renderer_, &clip);
        if (blit.serial == 0) {
            SDL_SetRenderDrawBlendMode(renderer_, blit.blend);
            SDL_SetRenderDrawColor(renderer_, r, g, b, a);
            SDL_RenderFillRect(renderer_, &target);
        } else if (blit.toTurn) {
            drawResampled(blit, seen);
        } else {
            SDL_SetTextureBlendMode(blit.texture, blit.blend);
            SDL_SetTextureColorMod(blit.texture, r, g, b);
            SDL_SetTextureAlphaMod(blit.texture, a);
            SDL_RenderCopyEx(renderer_, blit.texture, nullptr, &target, blit.rotation, nullptr, SDL_FLIP_NONE);
        }
    }

private:
    void drawResampled(const Blit& blit, const SDL_Rect& seen) {
        if (seen.w > scratchSize_.w || seen.h > scratchSize_.h) {
            scratchSize_ = {std::max(seen.w, scratchSize_.w), std::max(seen.h, scratchSize_.h)};
            scratch_.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                             scratchSize_.w, scratchSize_.h));
        }
        const SDL_Rect used{0, 0, seen.w, seen.h};
        void* pixels = nullptr;
        int pitch = 0;
        if (SDL_LockTexture(scratch_.get(), &used, &pixels, &pitch) != 0) return;
        const Bitmap& source = blit.toTurn->pixels;
        const Transform toSource = Transform::scaling({source.width / blit.rect.w, source.height / blit.rect.h}) *
                                   Transform::translation(blit.rect.size() / 2) * blit.placement().inverse();
        // A pixel comes out the same in whichever band it is made.
        workers_.run(seen.h, std::max(1, kTurnedBandPixels / seen.w), [&](int first, int count) {
            resample(*blit.toTurn, toSource, blit.color,
                     {static_cast<std::uint32_t*>(pixels) + std::ptrdiff_t{first} * (pitch / 4), pitch / 4, seen.x,
                      seen.y + first, seen.w, count});
        });
        SDL_UnlockTexture(scratch_.get());
        SDL_SetTextureBlendMode(scratch_.get(), blit.blend);
        SDL_RenderCopy(renderer_, scratch_.get(), &used, &seen);
    }

    SDL_Renderer* renderer_;
    RowWorkers& workers_;
    Owned<SDL_Texture, SDL_DestroyTexture> scratch_;
    Size scratchSize_;
};

bool isSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

}  // namespace

struct SdlCompositor::State {
    State(SDL_Renderer* renderer, const CairoPainter& painter)
        : renderer(renderer),
          keepsPixels(isSoftware(renderer)),
          cache(renderer, painter, isSoftware(renderer)),
          workers(keepsPixels ? std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, kPaintingThreads) : 1),
          drawer(renderer, workers) {}

    SDL_Renderer* renderer;
    bool keepsPixels;  ///< A GPU's back buffer holds nothing after it has been presented.
    RasterCache cache;
    RowWorkers workers;  ///< Without a GPU, for turning pictures.
    BlitDrawer drawer;
    std::vector<Blit> shown;
    std::vector<Blit> next;
    Size shownSize;
};

SdlCompositor::SdlCompositor(SDL_Renderer* renderer, const CairoPainter& painter)
    : state_(std::make_unique<State>(renderer, painter)) {}

SdlCompositor::~SdlCompositor() = default;

bool SdlCompositor::draw(const DrawList& list) {
    State& state = *state_;
    Size size;
    SDL_GetRendererOutputSize(state.renderer, &size.w, &size.h);
    const Rect screen{0, 0, static_cast<double>(size.w), static_cast<double>(size.h)};

    state.next.clear();
    state.cache.dropExpired();
    state.cache.paintAhead(list);
    for (const DrawCommand& command : list) {
        if (command.onlyReady) {
            state.cache.keepReady(command);
        } else {
            state.next.push_back(resolve(command, state.cache));
        }
    }
    Damage damage = size == state.shownSize ? damageBetween(state.shown, state.next) : Damage{screen};
    if (!damage.empty() && !state.keepsPixels) damage = {screen};
    const bool covered =
        !state.next.empty() && state.next[0].blend == SDL_BLENDMODE_NONE && state.next[0].bounds() == screen;
    const Blit black{.rect = screen, .clip = screen, .color = {0, 0, 0, 255}, .blend = SDL_BLENDMODE_NONE};
    for (const Rect& part : damage) {
        if (!covered) state.drawer.draw(black, part);
        for (const Blit& blit : state.next) state.drawer.draw(blit, part);
    }
    SDL_RenderFlush(state.renderer);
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
