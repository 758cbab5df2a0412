/*
 * Paints cards into bitmaps and judges the pixels: no two cards may look the same, and both
 * corners must carry the index in the suit's colour. The atlas is then asked for its sprites by
 * name, where a ten answers to two names.
 */
#include "shared/cards/card_art.h"

#include <gtest/gtest.h>

#include <map>

#include "support/headless_device.h"

namespace casino {
namespace {

struct CardArt : testing::Test {
    Bitmap paint(const CardCode& card) const { return device.painter.paint(*cardSprite(card, kSize), 42, 66); }

    /// The pixels of a corner's index, which sit in the upper left fifth of the card.
    static std::vector<std::uint32_t> corner(const Bitmap& bitmap, bool bottomRight) {
        std::vector<std::uint32_t> pixels;
        for (int y = 3; y < 24; ++y) {
            for (int x = 3; x < 13; ++x) {
                // The lower corner is the upper one turned by half a circle. On a card of 42 by
                // 66, the pixel (3, 3) becomes (38, 62).
                const int column = bottomRight ? bitmap.width - 1 - x : x;
                const int row = bottomRight ? bitmap.height - 1 - y : y;
                pixels.push_back(bitmap.pixels.at(row * bitmap.width + column));
            }
        }
        return pixels;
    }

    static constexpr Vec2 kSize{42, 66};
    HeadlessDevice device;
};

TEST_F(CardArt, EveryCardLooksDifferentFromEveryOther) {
    std::vector<CardCode> cards(allFaces().begin(), allFaces().end());
    for (const CardBack back : {CardBack::Deck, CardBack::Hole, CardBack::Collected, CardBack::Seat})
        cards.push_back(CardCode::back(back));
    std::map<std::vector<std::uint32_t>, std::string> seen;
    for (const CardCode& card : cards) {
        // The pixels are the key, so a card that looks like an earlier one is not inserted, and
        // emplace hands back the earlier entry to name it.
        const auto [earlier, isNew] = seen.emplace(paint(card).pixels, card.text());
        EXPECT_TRUE(isNew) << card.text() << " looks like " << earlier->second;
    }
}

TEST_F(CardArt, BothCornersCarryTheIndexInTheSuitsInk) {
    for (const CardCode& card : {CardCode::face(Suit::Heart, Rank::Ten), CardCode::face(Suit::Spade, Rank::Seven),
                                 CardCode::face(Suit::Diamond, Rank::Queen), CardCode::face(Suit::Club, Rank::Ace)}) {
        const Bitmap bitmap = paint(card);
        for (const bool bottomRight : {false, true}) {
            int inked = 0;
            for (const std::uint32_t pixel : corner(bitmap, bottomRight)) {
                const int red = (pixel >> 16) & 0xFF;
                const int green = (pixel >> 8) & 0xFF;
                // Red ink is strong in red and weak in green, black ink weak in both. More than 25
                // of the 210 pixels in a corner must qualify, which leaves room for soft edges.
                inked += isRed(card.suit()) ? red > 150 && green < 110 : red < 90 && green < 90;
            }
            EXPECT_GT(inked, 25) << card.text() << (bottomRight ? " bottom right" : " top left");
        }
    }
}

TEST_F(CardArt, TheSceneListNamesTheTenBothWaysForOnePicture) {
    const BingoAtlas atlas(cardSprites(kSize));
    for (const std::string_view name : {"HA", "CT", "C10", "DK", "xx", "emptyrb", "emptyQOR", "--"})
        EXPECT_NE(atlas.GetSpriteOfName(name), nullptr) << name;
    EXPECT_EQ(atlas.GetSpriteOfName("ST"), atlas.GetSpriteOfName("S10"));
    // 52 faces, a second name for each of the four tens, and four backs.
    EXPECT_EQ(cardSprites(kSize).size(), 52u + 4 + 4);
}

}  // namespace
}  // namespace casino
