/*
 * Paints lobby tiles with Cairo and compares them pixel by pixel, so that what is checked is the
 * finished picture. channelGap gives the distance between two colours, and both tests put a
 * threshold on it to pass over faint differences. One test sets the tiles of the room scenes
 * against each other; the other paints one tile with and without its clock and looks at where the
 * two differ.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/scenes.h"
#include "platform/backend/graphics/cairo_painter.h"
#include "shared/art/lobby_tile.h"

namespace casino {
namespace {

// The largest gap among the three low bytes; the top byte is left out. Each byte becomes an int
// before the subtraction, which would wrap round if unsigned. 0x102030 against 0x10A030 gives
// 0x80, so 128.
int channelGap(std::uint32_t a, std::uint32_t b) {
    int gap = 0;
    for (const int shift : {0, 8, 16})
        gap = std::max(gap, std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)));
    return gap;
}

/// The share of the picture's heart, clear of the badge, the clock and the caption, where two tiles differ plainly.
double plainDifference(const Bitmap& a, const Bitmap& b) {
    // Both bitmaps are indexed with the width of a, so they must be of one size, wider than 44 and
    // at least 110 high.
    int differing = 0;
    int counted = 0;
    for (int y = 20; y < 110; ++y) {
        for (int x = 44; x < a.width; ++x) {
            const std::size_t at = static_cast<std::size_t>(y * a.width + x);
            differing += channelGap(a.pixels[at], b.pixels[at]) > 60 ? 1 : 0;
            ++counted;
        }
    }
    return static_cast<double>(differing) / counted;
}

TEST(TileArt, NoTwoTilesLookAlikeBeyondTheirFrame) {
    const CairoPainter painter{kDefaultFontFolder};
    struct Painted {
        std::string room;
        Bitmap bitmap;
    };
    std::vector<Painted> tiles;
    for (const RoomScene& scene : roomScenes()) {
        if (scene.tile == nullptr) continue;
        tiles.push_back({scene.room, painter.paint(*scene.tile(), int(kTileSize.x), int(kTileSize.y))});
    }
    // A new room with a tile has to raise this number. Thirty tiles make 435 pairs below.
    ASSERT_EQ(tiles.size(), 30u);
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        for (std::size_t j = i + 1; j < tiles.size(); ++j) {
            EXPECT_NE(tiles[i].bitmap.pixels, tiles[j].bitmap.pixels) << tiles[i].room << " " << tiles[j].room;
            EXPECT_GT(plainDifference(tiles[i].bitmap, tiles[j].bitmap), 0.15) << tiles[i].room << " " << tiles[j].room;
        }
    }
}

TEST(TileArt, ATimedTilesClockKeepsToItsBadgeAndFrame) {
    const CairoPainter painter{kDefaultFontFolder};
    // A picture that covers the whole tile, so that only what the clock adds can differ.
    const auto tile = [&painter](std::string badge, bool timed) {
        const Painter emblem = [](Canvas& canvas) {
            for (int stripe = 0; stripe < 20; ++stripe)
                canvas.fill(Path::rect({stripe * 10.0, 0, 10, kTileSize.y}), stripe % 2 ? kWhite : rgb(0xC0392B));
        };
        return painter.paint(
            *lobbyTile(
                {.title = "Wheel", .badge = std::move(badge), .felt = rgb(0x204060), .emblem = emblem, .timed = timed}),
            int(kTileSize.x), int(kTileSize.y));
    };
    constexpr int kBand = 12;       // The lit frame inside the edge.
    constexpr int kBadgeFoot = 36;  // The badge, and its shadow.
    for (const std::string badge : {"TIMER", "MINI TIMER", "TAKE WIN", ""}) {
        SCOPED_TRACE(badge);
        const Bitmap timed = tile(badge, true);
        const Bitmap plain = tile(badge, false);
        int inBadge = 0;
        int elsewhere = 0;
        for (int y = kBand; y < timed.height - kBand; ++y) {
            for (int x = kBand; x < timed.width - kBand; ++x) {
                const std::size_t at = static_cast<std::size_t>(y * timed.width + x);
                // Gaps up to 40 are passed over; a pixel beyond that counts as the clock's, and
                // its row alone decides which counter it goes to.
                if (channelGap(timed.pixels[at], plain.pixels[at]) <= 40) continue;
                ++(y < kBadgeFoot ? inBadge : elsewhere);
            }
        }
        EXPECT_GT(inBadge, 40) << "the clock shows in the badge";
        EXPECT_EQ(elsewhere, 0) << "the clock lies over the picture";
    }
}

}  // namespace
}  // namespace casino
