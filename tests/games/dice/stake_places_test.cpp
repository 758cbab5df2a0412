// Where the board rooms' spots show their stakes: a tall pile and its tag stay inside their spot, on plain cloth,
// so that what the spot says (its name, its range, its dice, its number, its payout) stays in sight.
#include <gtest/gtest.h>

#include <fmt/core.h>

#include <algorithm>

#include "drive/driver.h"
#include "games/dice/view/bet_spot_view.h"
#include "platform/backend/graphics/cairo_painter.h"

namespace casino::dice {
namespace {

constexpr int kPixelsPerUnit = 2;
/// A little more than a smooth gradient changes between neighbours.
constexpr int kMostChange = 10;

void collectSpots(Node& node, std::vector<BetSpotView*>& spots) {
    if (auto* spot = node.component<BetSpotView>()) spots.push_back(spot);
    for (const auto& child : node.children()) collectSpots(*child, spots);
}

int channelSpread(const Bitmap& bitmap, int row, int from, int to) {
    int most = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        int low = 255;
        int high = 0;
        for (int x = from; x < to; ++x) {
            const auto pixel = bitmap.pixels[static_cast<std::size_t>(row * bitmap.width + x)];
            const int value = static_cast<int>((pixel >> shift) & 0xFF);
            low = std::min(low, value);
            high = std::max(high, value);
        }
        most = std::max(most, high - low);
    }
    return most;
}

/// True when every row of `area` (in spot units) is one colour across: the cloth's gradient runs top to bottom only,
/// so a word, a die or an edge in it shows as a change along a row.
bool plainCloth(const Bitmap& picture, const Rect& area) {
    const int left = static_cast<int>(std::floor(area.x * kPixelsPerUnit));
    const int right = static_cast<int>(std::ceil(area.right() * kPixelsPerUnit));
    const int top = static_cast<int>(std::floor(area.y * kPixelsPerUnit));
    const int bottom = static_cast<int>(std::ceil(area.bottom() * kPixelsPerUnit));
    for (int row = top; row < bottom; ++row) {
        if (channelSpread(picture, row, left, right) > kMostChange) return false;
    }
    return true;
}

bool within(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.right() <= outer.right() &&
           inner.bottom() <= outer.bottom();
}

TEST(StakePlaces, ATallPileAndItsTagStayInsideTheirSpotClearOfWhatItSays) {
    const CairoPainter painter(kDefaultFontFolder);
    for (const char* room : {"SicBo", "DiceTwister"}) {
        // The stage's own shape, and a wide screen, whose spots are wider.
        for (const auto& [width, height] : {std::pair{800, 636}, std::pair{1920, 1080}}) {
            SCOPED_TRACE(fmt::format("{} at {}x{}", room, width, height));
            Driver driver({.width = width, .height = height});
            driver.login();
            driver.join(room);
            driver.wait(1);
            std::vector<BetSpotView*> spots;
            collectSpots(driver.engine().root(), spots);
            ASSERT_GT(spots.size(), 20U);
            for (BetSpotView* spot : spots) {
                SCOPED_TRACE(spot->spot().path());
                // Twice, for the sic bo board, whose piles come on with a spot's second change.
                spot->setTotal(1000);
                spot->setTotal(1999);
                Node& node = spot->node();
                const Node& pileNode = *node.find("pile");
                const auto& pile = *pileNode.component<ChipStack>();
                ASSERT_GT(pile.chips().size(), 4U);
                Rect drawn = pileNode.rect;
                const double rise = pile.rise * static_cast<double>(pile.chips().size() - 1);
                drawn.y -= rise;
                drawn.h += rise;
                const Rect tag = node.find("stake")->rect;
                Rect spotArea = node.bounds();
                if (spot->spot().showsPayout) spotArea.h -= 16;  // the "PAY x" line
                EXPECT_TRUE(within(drawn, spotArea)) << drawn.x << "," << drawn.y << " " << drawn.w << "x" << drawn.h;
                EXPECT_TRUE(within(tag, spotArea)) << tag.x << "," << tag.y << " " << tag.w << "x" << tag.h;
                EXPECT_GE(drawn.w, 14);

                const Vec2 size = node.rect.size();
                const Sprite& picture = node.find("picture")->component<Image>()->sprite;
                const Bitmap bitmap = painter.paint(*picture, static_cast<int>(size.x * kPixelsPerUnit),
                                                    static_cast<int>(size.y * kPixelsPerUnit));
                EXPECT_TRUE(plainCloth(bitmap, drawn)) << "the pile covers some of the spot's print";
                EXPECT_TRUE(plainCloth(bitmap, tag)) << "the tag covers some of the spot's print: " << tag.x << ","
                                                     << tag.y << " " << tag.w << "x" << tag.h << " of " << size.x;
            }
        }
    }
}

}  // namespace
}  // namespace casino::dice
