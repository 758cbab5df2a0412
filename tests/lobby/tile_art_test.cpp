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

int channelGap(std::uint32_t a, std::uint32_t b) {
    int gap = 0;
    for (const int shift : {0, 8, 16})
        gap = std::max(gap, std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)));
    return gap;
}

/// The share of the picture's heart, clear of the badge, the clock and the caption, where two tiles differ plainly.
double plainDifference(const Bitmap& a, const Bitmap& b) {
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
    ASSERT_EQ(tiles.size(), 30u);
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        for (std::size_t j = i + 1; j < tiles.size(); ++j) {
            EXPECT_NE(tiles[i].bitmap.pixels, tiles[j].bitmap.pixels) << tiles[i].room << " " << tiles[j].room;
            EXPECT_GT(plainDifference(tiles[i].bitmap, tiles[j].bitmap), 0.15) << tiles[i].room << " " << tiles[j].room;
        }
    }
}

}  // namespace
}  // namespace casino
