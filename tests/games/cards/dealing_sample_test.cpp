// The card-dealing sample, played on a bare stage through its buttons.
#include <gtest/gtest.h>

#include <algorithm>

#include "games/cards/dealing_sample/card_game.h"
#include "games/cards/dealing_sample/draw_cards.h"
#include "games/cards/dealing_sample/scene.h"
#include "support/test_stage.h"

namespace casino::cards::dealing_sample {
namespace {

using State = CardGame::GameState;

// `weight` runs from 1 to 13 and picks the symbol one place lower, so 1 is "A" and 13 is "K"; any
// other number would read outside the array. The suit must be spelled as the deck spells it, or
// stack() will not find the card.
CardStruct cardOf(int weight, const char* suit = "Club") {
    constexpr const char* kSymbols[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
    return {kSymbols[weight - 1], suit, weight};
}

TEST(Deck, AFreshStandardDeckRunsFromTheHeartAceToTheClubKing) {
    DeckStandard deck{Random(3)};
    deck.Initialize();
    deck.Reset();
    ASSERT_EQ(deck.liveCards.size(), 52u);
    EXPECT_EQ(deck.liveCards.front(), CardStruct("A", "Heart", 1));
    EXPECT_EQ(deck.liveCards[13], CardStruct("A", "Spades", 1));
    // There are thirteen cards to a suit: Spades start at 13, and the ten stands nine places on,
    // at 22.
    EXPECT_EQ(deck.liveCards[22], CardStruct("10", "Spades", 10));
    EXPECT_EQ(deck.Pop(), CardStruct("K", "Club", 13));
    while (deck.Pop()) {
    }
    EXPECT_TRUE(deck.IsEmpty());
    EXPECT_EQ(deck.Pop(), std::nullopt);

    deck.Reset();
    deck.Shuffle();
    std::vector<std::string> shuffled;
    std::vector<std::string> ordered;
    for (const CardStruct& card : deck.liveCards) shuffled.push_back(card.objectName());
    for (const auto& item : deck.deckItems) ordered.push_back(item.Card.objectName());
    EXPECT_NE(shuffled, ordered);
    std::ranges::sort(shuffled);
    std::ranges::sort(ordered);
    EXPECT_EQ(shuffled, ordered);
}

TEST(Deck, EveryCardShowsItsOwnPicture) {
    DeckStandard deck{Random(3)};
    deck.Initialize();
    std::vector<std::string> codes;
    for (const auto& [card] : deck.deckItems) codes.push_back(card.code().value().text());
    EXPECT_EQ(codes.front(), "HA");
    EXPECT_EQ(codes[22], "ST");
    // unique drops only equal neighbours, so the codes are sorted first; the range it returns
    // starts at the end when no two are alike.
    std::ranges::sort(codes);
    EXPECT_EQ(std::ranges::unique(codes).begin(), codes.end());
    // A symbol or suit outside the known spellings gives no code, even when the weight is in
    // range.
    EXPECT_EQ(CardStruct("11", "Heart", 11).code(), std::nullopt);
    EXPECT_EQ(CardStruct("A", "Hearts", 1).code(), std::nullopt);
}

TEST(Flight, HalfwayTheCardIsLiftedTwoUnitsAndHasTurnedTwentyDegrees) {
    const FlightPose start = poseAt({0, 0}, {100, 40}, 0);
    EXPECT_EQ(start.position, (Vec2{0, 0}));
    EXPECT_EQ(start.turn, 0);
    const FlightPose quarter = poseAt({0, 0}, {100, 40}, 0.25);
    // The turn does not start with the flight: an even turn reaching 20 at halfway would be 10
    // here.
    EXPECT_EQ(quarter.turn, 0);
    const FlightPose halfway = poseAt({0, 0}, {100, 40}, 0.5);
    EXPECT_EQ(halfway.position, (Vec2{50, 20}));
    EXPECT_NEAR(halfway.z, -2, 1e-5);
    EXPECT_NEAR(halfway.turn, 20, 1e-9);
}

struct Sample : testing::Test {
    Sample() {
        stage.engine.addScene({kSceneName, buildScene});
        stage.engine.loadScene(kSceneName);
        stage.frame();
        game = stage.engine.root().findComponent<CardGame>();
    }

    Node& node(std::string_view name) { return *stage.engine.root().find(name); }
    std::string text(std::string_view name) { return node(name).component<Label>()->text(); }
    void press(std::string_view button) {
        stage.click(stage.engine.toPixels(node(button).stageCenter()));
        // Long enough for the flights to land and the round to be scored; the tests read state and
        // scores right after a press.
        stage.wait(1.5);
    }
    /// The next round deals these weights to the computer (in diamonds), the first player (hearts) and the second
    /// (spades).
    void stack(int p, int p1, int p2) {
        // The deck deals from its back, so the computer's card stands last and is drawn first. The
        // suits differ, so three equal weights are still three different cards.
        const CardStruct chosen[] = {cardOf(p2, "Spades"), cardOf(p1, "Heart"), cardOf(p, "Diamond")};
        auto& cards = game->Deck().liveCards;
        // Taken out before they are added, so no card is in the deck twice. A card dealt earlier
        // is not found here and simply goes back in, which lets the same weights come round after
        // round.
        std::erase_if(cards,
                      [&](const CardStruct& card) { return std::ranges::find(chosen, card) != std::end(chosen); });
        cards.insert(cards.end(), std::begin(chosen), std::end(chosen));
    }
    int score(std::string_view name) { return node(name).component<Score>()->getValue(); }
    std::vector<std::string> shownBanners() {
        std::vector<std::string> shown;
        for (const char* banner : {"Text_player", "Text_player1", "Text_player2"})
            if (node(banner).isShown()) shown.emplace_back(banner);
        return shown;
    }

    TestStage stage;
    CardGame* game = nullptr;
};

TEST_F(Sample, TheHighestCardScoresAndEveryRoundWithoutOneGoesToTheSecondPlayer) {
    // A shared top card wins for neither holder: with 13, 13 and 2 the second player scores on a
    // 2.
    const struct {
        int p, p1, p2;
        State state;
        const char* scorer;
    } cases[] = {
        {9, 5, 3, State::RoundEnd_Player, "Score_Player"},   {5, 9, 3, State::RoundEnd_Player1, "Score_Player1"},
        {3, 5, 9, State::RoundEnd_Player2, "Score_Player2"}, {13, 13, 2, State::RoundEnd_Player2, "Score_Player2"},
        {2, 7, 7, State::RoundEnd_Player2, "Score_Player2"}, {4, 4, 4, State::RoundEnd_Player2, "Score_Player2"},
    };
    for (const auto& [p, p1, p2, state, scorer] : cases) {
        SCOPED_TRACE(testing::Message() << p << " " << p1 << " " << p2);
        // Six rounds are played here, more than the five of a game, so the limit is raised to keep
        // it from ending.
        game->RoundCounter.UpperLimit = 100;
        const int before = score(scorer);
        stack(p, p1, p2);
        press("Button_Deal");
        EXPECT_EQ(game->gameState(), state);
        EXPECT_EQ(score(scorer), before + 1);
        // The getters are named one seat off the hands: GetPlayerScore reads the first player,
        // whose card is in Player1Hand, and GetPlayer1Score the second, whose card is in
        // Player2Hand.
        EXPECT_EQ(game->GetDealerScore(), p);
        EXPECT_EQ(game->GetPlayerScore(), p1);
        EXPECT_EQ(game->GetPlayer1Score(), p2);
    }
    EXPECT_EQ(text("Score_Player2"), "Rival: 4");
    EXPECT_EQ(text("Round_Counter"), "Round: 6");
}

TEST_F(Sample, TheDealtCardsLandFaceUpOnTheirHandsAndGoBackToTheDeckAtTheNextDeal) {
    // Weights 12, 1 and 7 become DQ, HA and S7: the suit's letter, then the rank. PlayerHand is
    // the computer's.
    stack(12, 1, 7);
    press("Button_Deal");
    const Card* cards[] = {game->PlayerHand, game->Player1Hand, game->Player2Hand};
    const char* places[] = {"DealPosition_Player", "DealPosition_Player1", "DealPosition_Player2"};
    const char* codes[] = {"DQ", "HA", "S7"};
    for (int hand = 0; hand < 3; ++hand) {
        const Node& card = cards[hand]->node();
        EXPECT_TRUE(card.isShown());
        EXPECT_EQ(card.stageCenter(), node(places[hand]).stageCenter());
        EXPECT_EQ(card.scale, (Vec2{1, 1}));
        EXPECT_EQ(card.component<CardView>()->shown(), *CardCode::read(codes[hand]));
    }
    stack(2, 3, 4);
    stage.click(stage.engine.toPixels(node("Button_Deal").stageCenter()));
    EXPECT_FALSE(cards[1]->node().isShown());
    // The first card is on its way, and shows its face once it has turned past the edge, 78 % of the way.
    const CardView& first = *game->PlayerHand->node().component<CardView>();
    stage.wait(0.35);
    EXPECT_EQ(first.shown(), CardCode::back(CardBack::Deck));
    // Partly turned, the card is narrowed across; lifted, it is drawn larger, which shows in its
    // height.
    EXPECT_LT(first.node().scale.x, 0.7);
    EXPECT_GT(first.node().scale.y, 1);
    // The change of face therefore falls between 0.35 and 0.45 seconds after the click.
    stage.wait(0.1);
    EXPECT_EQ(first.shown(), *CardCode::read("D2"));
}

TEST_F(Sample, AfterTheLastRoundOnlyResetIsTakenAndItStartsAFreshGame) {
    // Each round lists the computer's, the first player's and the second player's weight. In the
    // first game the first player wins three rounds to one and one; in the last, the computer and
    // the first player have two each. The banners do not follow the score names: Text_player
    // belongs to the first player, whose score is Score_Player1.
    const struct {
        int rounds[kRoundsInAGame][3];
        const char* banner;
    } games[] = {
        {{{2, 9, 3}, {2, 9, 3}, {2, 9, 3}, {9, 2, 3}, {2, 3, 9}}, "Text_player"},   // the first player
        {{{9, 2, 3}, {9, 2, 3}, {9, 2, 3}, {2, 9, 3}, {2, 3, 9}}, "Text_player1"},  // the computer
        {{{9, 2, 3}, {9, 2, 3}, {2, 9, 3}, {2, 9, 3}, {2, 3, 9}}, "Text_player2"},  // a tie at the top
    };
    for (const auto& [rounds, banner] : games) {
        SCOPED_TRACE(banner);
        for (const auto& [p, p1, p2] : rounds) {
            EXPECT_TRUE(shownBanners().empty());
            stack(p, p1, p2);
            press("Button_Deal");
        }
        EXPECT_EQ(game->gameState(), State::GameOver);
        EXPECT_EQ(shownBanners(), std::vector<std::string>{banner});
        press("Button_Deal");
        EXPECT_EQ(text("Round_Counter"), "Round: 5");
        EXPECT_FALSE(game->canDeal());

        press("Button_Reset");
        EXPECT_EQ(game->gameState(), State::Invalid);
        EXPECT_TRUE(shownBanners().empty());
        EXPECT_EQ(game->Deck().liveCards.size(), 52u);
        EXPECT_EQ(text("Round_Counter"), "Round: 0");
        EXPECT_EQ(text("Score_Player1"), "You: 0");
        EXPECT_EQ(game->PlayerHand, nullptr);
        EXPECT_TRUE(node("mesh").isShown());
    }
}

TEST_F(Sample, TheLastCardHidesTheDeckAndHandsWithoutACardKeepTheirOwn) {
    game->RoundCounter.UpperLimit = 30;
    // 17 rounds of three cards use 51 of the 52.
    for (int round = 1; round <= 17; ++round) press("Button_Deal");
    ASSERT_EQ(game->Deck().liveCards.size(), 1u);
    EXPECT_TRUE(node("mesh").isShown());
    const CardStruct player1 = game->Player1Hand->Definition;
    const CardStruct player2 = game->Player2Hand->Definition;
    const CardStruct last = game->Deck().liveCards.back();

    // One card for three hands: the computer draws first and gets it, and the round counts all the
    // same.
    press("Button_Deal");
    EXPECT_FALSE(node("mesh").isShown());
    EXPECT_EQ(game->PlayerHand->Definition, last);
    EXPECT_EQ(game->Player1Hand->Definition, player1);
    EXPECT_EQ(game->Player2Hand->Definition, player2);
    EXPECT_EQ(text("Round_Counter"), "Round: 18");
}

TEST(Pieces, AStepOfNothingNeverFinishesAndAnyOtherArrives) {
    TestStage stage;
    Node& element = stage.scene->add("element", {0, 0, 10, 10});
    auto& tween = element.attach<TweenTransform>();
    tween.PlayTween({10, 10}, {60, 10}, 0);
    // A step of 0 leaves the element at its start, however long the wait.
    stage.wait(1);
    EXPECT_FALSE(tween.IsFinished());
    EXPECT_EQ(element.center(), (Vec2{10, 10}));
    // 0.005 from the target counts as arrived, so this finishes even with a step of 0.
    tween.PlayTween({60, 10.005}, {60, 10}, 0);
    stage.wait(0.1);
    EXPECT_TRUE(tween.IsFinished());
    // 50 units at 5 a frame take 10 frames: nine are too few, and twelve leave two to spare.
    tween.PlayTween({10, 10}, {60, 10}, 5);
    stage.wait(9.0 / stage.fps);
    EXPECT_FALSE(tween.IsFinished());
    stage.wait(3.0 / stage.fps);
    EXPECT_TRUE(tween.IsFinished());
    EXPECT_EQ(element.center(), (Vec2{60, 10}));
}

TEST(Pieces, DrawingCopiesOneOfTwoCardsAndCreepsFromTheDeckToThePlayer) {
    TestStage stage;
    Node& area = stage.scene->add("area", {300, 300, 40, 40});
    Node& deck = stage.scene->add("deck", {100, 100, 40, 40});
    const auto card = [](const char* name) {
        return [name](Node& parent) -> Node& { return parent.add(name, {50, 50, 20, 30}); };
    };
    auto& draw = stage.scene->add("draw", {0, 0, 10, 10}).attach<DrawCards>(card("card1"), card("card2"), area, deck);
    draw.OnClick();
    stage.wait(2.5);
    const Node* copy = stage.scene->find("card1") ? stage.scene->find("card1") : stage.scene->find("card2");
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->center(), (Vec2{0, 0}));
    // Deck and area lie about 283 units apart, so after 2.5 seconds it has hardly left the deck,
    // yet 2.6 seconds later it is on the area.
    EXPECT_LE((draw.node().center() - deck.center()).length(), 0.5 + 1e-9);
    stage.wait(2.6);
    EXPECT_EQ(draw.node().center(), area.center());
}

}  // namespace
}  // namespace casino::cards::dealing_sample
