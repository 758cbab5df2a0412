// The offline casino war, played on a bare stage through the real hit test.
#include <gtest/gtest.h>

#include "games/cards/offline_war/card_dealer.h"
#include "games/cards/offline_war/make_bets.h"
#include "games/cards/offline_war/scene.h"
#include "games/cards/offline_war/war_logic.h"
#include "platform/widgets/label.h"
#include "shared/cards/card_view.h"
#include "support/log_capture.h"
#include "support/test_stage.h"

namespace casino::cards::offline_war {
namespace {

// Each test gets its own stage with the scene loaded. The members below are initialised before the
// constructor's body runs, so stage is ready there; logic is found only after the short wait.
struct OfflineWar : testing::Test {
    OfflineWar() {
        stage.engine.addScene({kSceneName, buildScene});
        stage.engine.loadScene(kSceneName);
        stage.wait(0.1);
        logic = stage.engine.root().findComponent<CasinoWarLogic>();
    }

    /// By the end of its path, as the driver finds it.
    Node& node(std::string_view path) {
        // The leading slash makes the match cover whole names, so "spots/1" finds neither
        // "spots/10" nor "warspots/1".
        const std::string end = "/" + std::string(path);
        Node* found =
            stage.engine.root().findIf([&](const Node& candidate) { return candidate.path().ends_with(end); });
        // Throwing names the node that was not found, where a null reference would only crash.
        if (!found) throw std::runtime_error("no node " + end);
        return *found;
    }
    // Clicks are posted in screen pixels, so the node's centre on the stage has to be converted.
    Vec2 at(std::string_view path) { return stage.engine.toPixels(node(path).stageCenter()); }
    void click(std::string_view path, PointerButton button = PointerButton::Left) {
        stage.click(at(path), kMouse, button);
    }
    // A touch that stays down for the given time, posted as a separate press and release with the
    // stage running in between.
    void hold(std::string_view path, double seconds) {
        stage.post(PointerAction{PointerAction::Kind::Down, at(path), 1});
        stage.wait(seconds);
        stage.post(PointerAction{PointerAction::Kind::Up, at(path), 1});
    }
    CWDeckRegion& region(int place) { return *logic->DeckRegions.at(place); }
    // The chips drawn on a place; stakes() gives the amounts recorded for it. Tests compare both,
    // since either could change without the other.
    std::vector<double> pile(int place) {
        return node("spots/" + std::to_string(place)).findComponent<ChipStack>()->chips();
    }
    std::vector<double> stakes(int place) { return region(place).DeckInfo().betsStack.stakes(); }

    TestStage stage;
    CasinoWarLogic* logic = nullptr;
};

TEST_F(OfflineWar, ChipsGoOnThePlaceSelectedAndStackLargestFirst) {
    // Place 9 is selected from the start, so the first chips land there with no click on a place.
    EXPECT_EQ(logic->BetRegionSelected()->BetPos, 9);
    EXPECT_TRUE(node("spots/9/highlight").isShown());
    for (const char* chip : {"chips/100", "chips/50", "chips/10", "chips/10"}) click(chip);
    EXPECT_EQ(stakes(9), (std::vector<double>{100, 50, 10, 10}));
    EXPECT_EQ(pile(9), (std::vector<double>{100, 50, 10, 10}));

    click("spots/10");
    EXPECT_FALSE(node("spots/9/highlight").isShown());
    EXPECT_TRUE(node("spots/10/highlight").isShown());
    click("chips/1000");
    // 100 + 50 + 10 + 10 on place 9 and 1000 on place 10.
    EXPECT_EQ(logic->totalBetPlaced, 1170);
    EXPECT_EQ(logic->betsPlaced.size(), 2u);
    EXPECT_EQ(node("totalBetLabel").component<Label>()->text(), "1170");

    // A total is drawn with the largest chips that fit, and a rest below the smallest chip is
    // rounded up to one more: 165 is 100 + 50 + 10 with 5 left, drawn as another 10. A total of 0
    // clears the pile.
    for (const auto& [total, chips] :
         {std::pair{160.0, std::vector<double>{100, 50, 10}}, {165.0, {100, 50, 10, 10}}, {5.0, {10}}, {0.0, {}}}) {
        region(9).UpdateChips(total);
        EXPECT_EQ(pile(9), chips) << total;
    }
}

TEST_F(OfflineWar, TheLastStakeComesOffFirstByRightClickOrHeldTouch) {
    click("spots/10");
    click("chips/50");
    click("chips/100");
    // The 100 was placed last, so it goes first, although it is the larger chip.
    click("spots/10", PointerButton::Right);
    EXPECT_EQ(stakes(10), std::vector<double>{50});
    EXPECT_EQ(logic->totalBetPlaced, 50);
    // Too short to count as held. The touch of 0.6 s below does count, and takes the last stake.
    hold("spots/10", 0.2);
    EXPECT_EQ(stakes(10), std::vector<double>{50});
    hold("spots/10", 0.6);
    EXPECT_TRUE(stakes(10).empty());
    EXPECT_TRUE(pile(10).empty());
    EXPECT_TRUE(logic->betsPlaced.empty());
    // A place without stakes ignores the click, so the total does not fall below 0.
    click("spots/10", PointerButton::Right);
    EXPECT_EQ(logic->totalBetPlaced, 0);
}

TEST_F(OfflineWar, TheDealerFliesCardsIntoTwoRowsAPairAColumn) {
    auto& dealer = *node("dealer").component<CardDistributionScript>();
    LogCapture log;
    click("dealButton");
    stage.wait(0.3);
    // Cards leave one after another: one is out after 0.3 s, and all four of the deal after 2.3 s.
    EXPECT_EQ(dealer.totalCards, 1);
    stage.wait(2);
    EXPECT_EQ(dealer.totalCards, 4);
    const Node& upper = node("upperRow");
    const Node& lower = node("lowerRow");
    ASSERT_EQ(upper.children().size(), 2u);
    ASSERT_EQ(lower.children().size(), 2u);
    for (const Node* row : {&upper, &lower}) {
        for (int pair = 0; pair < 2; ++pair) {
            Node& card = *row->children()[pair];
            // The first card of either row lies at targetOf(2) and the second at targetOf(3), so
            // the two cards of a pair share a column.
            EXPECT_EQ(card.center(), dealer.targetOf(pair + 2));
            EXPECT_FALSE(card.find("HIghLightSprite")->isShown());
        }
    }
    EXPECT_EQ(dealer.targetOf(2), upper.bounds().center());
    EXPECT_LT(dealer.targetOf(2).x, dealer.targetOf(3).x);

    dealer.RoundOneFuntion();
    EXPECT_TRUE(log.contains("Round one is over"));
    click("dealButton");
    stage.wait(5);
    // The second deal adds eight cards to the first four, and the upper row grows from two to six.
    EXPECT_EQ(dealer.totalCards, 12);
    EXPECT_EQ(upper.children().size(), 6u);
}

TEST_F(OfflineWar, TheMarkerGoesDownOnEveryClickUnlessAStakeIsOnIt) {
    Node& scene = *stage.engine.root().find(kSceneName);
    // The markers are collected under this node, which is why its children are counted below.
    Node& regions = scene.add("BetRegion", {0, 0, 800, 636});
    Node& spot = scene.add("1", {100, 100, 80, 80});
    const ObjectTemplate marker = [](Node& parent) -> Node& {
        Node& made = parent.add("marker", {0, 0, 20, 20});
        addLabel(made, "amount", made.bounds(), "", {});
        return made;
    };
    auto& bets = spot.attach<MakeBets>(MakeBets::BetType::Bet, marker);
    // betPos is read only after a frame has run; it takes the name of the node that the component
    // sits on.
    stage.frame();
    EXPECT_EQ(bets.betPos, "1");
    stage.click({140, 140});
    // A second click on the same point adds another marker and does not reuse the first.
    stage.click({140, 140});
    ASSERT_EQ(regions.children().size(), 2u);
    EXPECT_EQ(regions.children()[0]->center(), (Vec2{140, 140}));
    EXPECT_EQ(regions.children()[0]->find("amount")->component<Label>()->text(), "0");
    // With this amount set, CheckForOverrideBet() holds and the third click adds no marker.
    logic->chipamt = 2;
    EXPECT_TRUE(bets.CheckForOverrideBet());
    stage.click({140, 140});
    EXPECT_EQ(regions.children().size(), 2u);
}

TEST_F(OfflineWar, TheCardStoreGivesPicturesByNameAndCopies) {
    const Cards& store = *node("GameController").component<Cards>();
    const Sprite ace = store.GetSpriteOfName("SA");
    ASSERT_NE(ace, nullptr);
    EXPECT_EQ(store.GetSpriteOfName("S1"), nullptr);
    const Sprite copy = store.GetTextureOfName("SA");
    ASSERT_NE(copy, nullptr);
    // The copy is another object of the same size, so a caller must not compare it with the
    // store's picture by pointer. Both lookups give null for an unknown name.
    EXPECT_NE(copy, ace);
    EXPECT_EQ(copy->size, ace->size);
    EXPECT_EQ(store.GetTextureOfName("nothing"), nullptr);
}

}  // namespace
}  // namespace casino::cards::offline_war
