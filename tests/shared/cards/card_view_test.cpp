/*
 * Puts one playing card on a table and follows its flights and turns over time. A flight moves the
 * node's centre, a turn changes its horizontal scale and swaps the picture halfway, and a new
 * flight or turn replaces the one under way without its callback. While a turn runs, code()
 * already names the new card and shown() the one still visible.
 */
#include "shared/cards/card_view.h"

#include <gtest/gtest.h>

#include "shared/cards/card_art.h"
#include "support/test_stage.h"

namespace casino {
namespace {

const CardCode kBack = CardCode::back(CardBack::Deck);
const CardCode kKing = CardCode::face(Suit::Heart, Rank::King);
const CardCode kTwo = CardCode::face(Suit::Club, Rank::Two);

struct CardViews : testing::Test {
    const Sprite& picture() const { return card.node().component<Image>()->sprite; }

    TestStage stage;
    Node& table = stage.scene->add("table", {100, 50, 600, 400});
    CardView& card = addPlayingCard(table, "card", {0, 0, 42, 66}, kBack);
};

TEST_F(CardViews, ShowsItsCodeAtItsOwnSize) {
    EXPECT_EQ(picture(), cardSprite(kBack, {42, 66}));
    // Resizing comes before setCode, which then picks a picture made for 84 by 132 instead of
    // stretching the small one.
    card.node().rect = {0, 0, 84, 132};
    card.setCode(kKing);
    EXPECT_EQ(picture(), cardSprite(kKing, {84, 132}));
    EXPECT_EQ(card.shown(), kKing);
}

TEST_F(CardViews, AFlightEndsOnItsPlaceOnceAndALaterOneReplacesIt) {
    int first = 0;
    int second = 0;
    card.flyTo({300, 200}, {.seconds = 0.5, .onArrive = [&] { ++first; }});
    stage.wait(0.25);
    EXPECT_TRUE(card.isFlying());
    const Vec2 halfway = card.node().center();
    EXPECT_GT(halfway.x, 21);
    EXPECT_LT(halfway.x, 300);
    card.flyTo({500, 100}, {.seconds = 0.5, .ease = Ease::OutExpo, .onArrive = [&] { ++second; }});
    stage.wait(1);
    // The replaced flight never arrives, so its callback must stay silent even long after its half
    // second is over.
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(card.isFlying());
    EXPECT_EQ(card.node().center(), (Vec2{500, 100}));
}

TEST_F(CardViews, FliesToAnotherNodeWhereverItSits) {
    Node& row = stage.scene->add("row", {400, 300, 200, 100}).add("place", {20, 10, 42, 66});
    card.flyTo(row, {.seconds = 0.2});
    stage.wait(0.3);
    // The two nodes have different parents, so the stage is their common measure. The place is
    // centred at 400 + 20 + 21 = 441 across and 300 + 10 + 33 = 343 down.
    EXPECT_EQ(card.node().stageCenter(), row.stageCenter());
}

TEST_F(CardViews, ATurnShowsTheNewFaceFromHalfwayAndEndsAtItsWidth) {
    card.node().scale = {0.5, 0.5};
    int ended = 0;
    card.flip(kKing, {.seconds = 0.5, .onEnd = [&] { ++ended; }});
    EXPECT_EQ(card.code(), kKing);
    stage.wait(0.2);
    EXPECT_EQ(card.shown(), kBack);
    // After 0.2 of 0.5 s the card is still narrowing with its back up. It ends at its own scale of
    // 0.5, not at 1.
    EXPECT_LT(card.node().scale.x, 0.25);
    stage.wait(0.1);
    EXPECT_EQ(card.shown(), kKing);
    EXPECT_EQ(picture(), cardSprite(kKing, {42, 66}));
    stage.wait(0.3);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(card.isFlipping());
    EXPECT_EQ(card.node().scale, (Vec2{0.5, 0.5}));
}

TEST_F(CardViews, ATurnFollowsItsCurveAndALaterOneStartsFromTheFirstWidth) {
    int firstEnded = 0;
    card.flip(kKing, {.seconds = 1, .scaleCurve = [](double t) { return 1 - t / 2; }, .onEnd = [&] { ++firstEnded; }});
    stage.wait(0.4);
    // The curve is a factor over the turn's progress from 0 to 1: at 0.4 it gives 1 - 0.4 / 2 =
    // 0.8.
    EXPECT_NEAR(card.node().scale.x, 0.8, 0.03);
    card.flip(kTwo, {.seconds = 0.2, .scaleCurve = [](double t) { return 1 + t; }});
    stage.wait(0.05);
    // A quarter of the second turn gives 1 + 0.25, taken from the width of 1 before the first
    // turn. Starting from the 0.8 in between would give 1.0, and repeated turns would shrink the
    // card.
    EXPECT_NEAR(card.node().scale.x, 1.25, 0.1);
    stage.wait(0.3);
    EXPECT_EQ(card.shown(), kTwo);
    EXPECT_EQ(card.node().scale.x, 2);
    EXPECT_EQ(firstEnded, 0);
}

TEST_F(CardViews, SettingTheCodeEndsATurnAtItsWidth) {
    card.flip(kKing);
    stage.wait(0.1);
    card.setCode(kTwo);
    // Waits past the end of the turn to show that it no longer brings up the king.
    stage.wait(0.6);
    EXPECT_EQ(card.shown(), kTwo);
    EXPECT_EQ(card.node().scale.x, 1);
}

TEST_F(CardViews, ACardOutOfViewTurnsAtOnceAndOneHiddenMidTurnShowsItsEnd) {
    int ended = 0;
    table.hide();
    card.flip(kKing, {.onEnd = [&] { ++ended; }});
    EXPECT_EQ(card.shown(), kKing);
    EXPECT_EQ(ended, 1);

    table.show();
    card.flip(kTwo, {.scaleCurve = [](double t) { return 1 - t / 2; }, .onEnd = [&] { ++ended; }});
    stage.wait(0.1);
    EXPECT_EQ(card.shown(), kKing);
    table.hide();
    EXPECT_EQ(card.shown(), kTwo);
    // Hiding jumps to the end of the curve, 1 - 1 / 2 = 0.5. Unlike the turn begun out of view,
    // the one cut short here does not call onEnd, so the count stays at 1.
    EXPECT_EQ(card.node().scale.x, 0.5);
    EXPECT_EQ(picture(), cardSprite(kTwo, {42, 66}));
    table.show();
    stage.wait(0.6);
    EXPECT_EQ(card.node().scale.x, 0.5);
    EXPECT_EQ(ended, 1);
}

}  // namespace
}  // namespace casino
