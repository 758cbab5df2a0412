// The room CasinoWar in the real app, against a server that says only what the test pushes.
#include <gmock/gmock.h>

#include "drive/seated_player.h"
#include "games/cards/casino_war/casino_war.h"
#include "games/cards/casino_war/war_art.h"
#include "shared/cards/card_art.h"
#include "support/log_capture.h"

namespace casino::cards::casino_war {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

ParamObject result(const std::string& player, const std::string& dealer, const std::string& gameOver,
                   const std::string& win, const std::string& tieWin = "0.0") {
    return {{"playerCards", player}, {"dealerCards", dealer}, {"handid", "4101"},     {"gameOver", gameOver},
            {"winamount", win},      {"tiewin", tieWin},      {"realchips", "999999"}};
}

class WarRoom : public testing::Test {
protected:
    WarRoom() : seat("CasinoWar", {}, {}) {
        seat.push("betdetails", {{"maxbet", "10000"}, {"minbet", "10"}});
        seat.sent();
    }

    std::vector<std::string> moves() {
        std::vector<std::string> moves;
        for (const ParamObject& params : seat.sent("MD")) moves.push_back(params.getString("md"));
        return moves;
    }
    /// A play of 100, dealt, and the server's reply to it.
    void dealAndAnswer(const ParamObject& reply) {
        seat.bet(100, {"0"});
        seat.click("dealButton");
        seat.push("MR", reply);
    }
    CasinoWarController& room() { return *seat.engine().root().findComponent<CasinoWarController>(); }
    const CasinoWarPlayerModel& model() { return room().table().model(); }
    int cards() {
        int count = 0;
        seat.engine().root().visit([&](Node& node) { count += node.component<CardView>() != nullptr; });
        return count;
    }

    SeatedPlayer seat;
};

TEST_F(WarRoom, AWarRaisesThePlayDealsOnTheFirstCardsAndEndsWithRebet) {
    seat.bet(100, {"0"});
    seat.bet(20, {"1"});
    seat.click("dealButton");
    EXPECT_THAT(moves(), ElementsAre("0,0`100-1`20"));
    EXPECT_FALSE(seat.shows("dealButton"));
    seat.push("MR", result("H9", "C9", "0", "0"));
    seat.wait(2.2);
    EXPECT_EQ(cards(), 2);
    EXPECT_THAT(seat.alert(), HasSubstr("Choose War or Fold"));
    seat.wait(0.6);
    ASSERT_TRUE(seat.shows("warButton"));
    EXPECT_TRUE(seat.shows("foldButton"));
    EXPECT_EQ(seat.text("winLabel"), "0");

    seat.click("warButton");
    EXPECT_THAT(moves(), ElementsAre("4,100"));
    EXPECT_EQ(seat.balance(), "780.00");
    EXPECT_EQ(seat.text("totalBetLabel"), "220");
    EXPECT_FALSE(seat.shows("AlertMsg")) << "war takes the tie's message away";
    EXPECT_TRUE(seat.shows("WarAnim"));
    seat.push("MR", result("SK", "D4", "1", "300"));
    seat.wait(0.8);
    EXPECT_FALSE(seat.shows("WarAnim"));
    seat.wait(2.1);
    EXPECT_EQ(cards(), 4) << "the war's cards lie on the first two";
    EXPECT_THAT(seat.alert(), HasSubstr("You won amount of 300"));
    EXPECT_EQ(seat.text("winLabel"), "0") << "the labels change with the end view";
    EXPECT_EQ(seat.balance(), "780.00");

    // The outcome closes as its time is up, so that the request for Rebet is shown, not dropped.
    seat.wait(1.5);
    EXPECT_THAT(seat.alert(), HasSubstr("Please Click on Rebet Button"));
    EXPECT_EQ(cards(), 0);
    EXPECT_EQ(seat.balance(), "1080.00");
    EXPECT_EQ(seat.text("winLabel"), "300");
    EXPECT_TRUE(seat.shows("winGlow")) << "a win lights its panel";
    EXPECT_TRUE(seat.shows("BetRaycaster"));
    const auto& rows = seat.engine().root().findComponent<RoundHistory>()->rows();
    ASSERT_EQ(rows.size(), 1U);
    EXPECT_EQ(rows[0][3], "220") << "the whole stake of the hand";
    EXPECT_EQ(rows[0][4], "300");

    seat.click("rebetButton");
    EXPECT_EQ(seat.balance(), "960.00") << "Rebet stakes the play and the tie, not the war's raise";
    EXPECT_EQ(seat.text("totalBetLabel"), "120");
    seat.click("dealButton");
    EXPECT_THAT(moves(), ElementsAre("0,0`100-1`20"));
}

// A faulty server may send any amount the wire holds: the win panel, the message, the balance and the history write
// one beyond a trillion by its size.
TEST_F(WarRoom, AHugeWinFitsItsLabelsBySize) {
    dealAndAnswer(result("SK", "D4", "1", "1e308"));
    seat.wait(2.5);
    EXPECT_THAT(seat.alert(), HasSubstr("You won amount of 1 × 10³⁰⁸"));
    seat.wait(1.5);
    EXPECT_EQ(seat.text("winLabel"), "1 × 10³⁰⁸");
    EXPECT_EQ(seat.balance(), "1 × 10³⁰⁸");
    const auto& rows = seat.engine().root().findComponent<RoundHistory>()->rows();
    ASSERT_EQ(rows.size(), 1U);
    EXPECT_EQ(rows[0][4], "1 × 10³⁰⁸");
}

// Each finished hand's row shows its two cards as pictures, the player's first; a war's row shows the war's cards.
TEST_F(WarRoom, TheHistoryShowsEachHandsTwoCardsAsPictures) {
    dealAndAnswer(result("HQ", "C3", "1", "200"));
    seat.wait(5);
    seat.click("rebetButton");
    seat.click("dealButton");
    seat.push("MR", result("D9", "S9", "0", "0"));
    seat.wait(3);
    seat.click("warButton");
    seat.push("MR", result("ST", "DA", "1", "0"));
    seat.wait(5);
    seat.click("menuButton");
    seat.wait(1.2);
    seat.click("historybtn");
    seat.wait(0.2);
    const Node* pictures = seat.find("CardsPictures");
    ASSERT_NE(pictures, nullptr);
    std::vector<const Node*> shown;
    for (const auto& child : pictures->children()) shown.push_back(child.get());
    ASSERT_EQ(shown.size(), 4U);
    const char* codes[] = {"HQ", "C3", "ST", "DA"};
    for (std::size_t i = 0; i < shown.size(); ++i) {
        EXPECT_EQ(shown[i]->component<Image>()->sprite, cardSprite(*CardCode::read(codes[i]), shown[i]->rect.size()))
            << codes[i];
        EXPECT_TRUE(shown[i]->isShown()) << codes[i];
    }
    EXPECT_LT(shown[0]->rect.x, shown[1]->rect.x);
    EXPECT_EQ(shown[0]->rect.y, shown[1]->rect.y);
    EXPECT_GT(shown[2]->rect.y, shown[1]->rect.bottom()) << "the second hand's row lies below the first's";
    Node& history = seat.engine().root().findComponent<RoundHistory>()->node();
    EXPECT_EQ(history.find("Cards")->component<Label>()->text(), "") << "no text stands under the pictures";
}

TEST_F(WarRoom, ASecondWarThatTheBalanceCannotPayIsRefusedAndTheChoiceStaysOpen) {
    seat.bet(100, {"0", "0", "0", "0", "0"});
    seat.click("dealButton");
    seat.push("MR", result("H9", "C9", "0", "0"));
    seat.wait(3);
    seat.click("warButton");
    ASSERT_EQ(seat.balance(), "0.00") << "the stake kept one play for the first war";
    seat.push("MR", result("S4", "D4", "0", "0"));
    seat.wait(4);
    ASSERT_TRUE(seat.shows("warButton"));
    ASSERT_THAT(seat.alert(), HasSubstr("Choose War or Fold"));

    seat.click("warButton");
    EXPECT_THAT(moves(), ElementsAre("0,0`500", "4,500")) << "nothing sent for a war with no money for it";
    EXPECT_THAT(seat.alert(), HasSubstr("You dont have Enough Balance"));
    EXPECT_EQ(seat.balance(), "0.00");
    EXPECT_EQ(seat.text("totalBetLabel"), "1000");
    EXPECT_TRUE(seat.shows("foldButton"));
    seat.click("foldButton");
    EXPECT_THAT(moves(), ElementsAre("3,500"));
}

TEST_F(WarRoom, AFoldDealsNoCardsAndEndsTheHand) {
    dealAndAnswer(result("H9", "C9", "0", "0"));
    seat.wait(3);
    seat.click("foldButton");
    EXPECT_THAT(moves(), ElementsAre("0,0`100", "3,100"));
    seat.push("MR", result("H9", "C9", "1", "50"));
    seat.wait(0.85);
    EXPECT_EQ(cards(), 2) << "no new cards";
    EXPECT_THAT(seat.alert(), HasSubstr("You won amount of 50"));
    seat.wait(1.5);
    EXPECT_EQ(seat.text("winLabel"), "50");
    EXPECT_EQ(seat.balance(), "950.00");
    EXPECT_TRUE(seat.shows("rebetButton"));
}

TEST_F(WarRoom, ARefusedRebetSaysWhyAtOnceInPlaceOfTheRequestForIt) {
    seat.bet(100, {"0", "0", "0"});
    seat.bet(20, {"1", "1", "1", "1", "1", "1", "1", "1", "1", "1"});  // play 300 and tie 200 of 1000
    seat.bet(100, {"1", "1"});
    seat.click("dealButton");
    seat.push("MR", result("C2", "SA", "1", "0"));
    seat.wait(3.3);
    ASSERT_THAT(seat.alert(), HasSubstr("Please Click on Rebet Button"));
    EXPECT_EQ(seat.text("winLabel"), "0");
    EXPECT_FALSE(seat.shows("winGlow")) << "a hand that won nothing stays dark";
    seat.click("rebetButton");
    EXPECT_THAT(seat.alert(), HasSubstr("You dont have balance to rebet previous total chips"));
    EXPECT_EQ(seat.balance(), "300.00");
    EXPECT_FALSE(seat.shows("BetRaycaster"));
    seat.bet(100, {"0"});
    EXPECT_EQ(seat.balance(), "200.00") << "the spots take chips again";
}

// A result that cannot be read, or none at all, plays nothing and moves no money: the table waits for a readable one
// until its limit, with Leave locked as for any hand, and then goes the way of a lost connection, Leave open.
TEST_F(WarRoom, AResultThatCannotBeReadOrNeverComesDealsNothingAndEndsAtTheLoginScreenByTheLimit) {
    for (const auto& [key, value] : std::vector<std::pair<std::string, std::string>>{
             {"winamount", "lots"}, {"tiewin", "-5"}, {"gameOver", ""}, {"playerCards", ""}, {"no reply", ""}}) {
        LogCapture log;
        SeatedPlayer player("CasinoWar", {}, {});
        player.push("betdetails", {{"maxbet", "10000"}, {"minbet", "10"}});
        player.push("MR", result("H9", "C4", "1", "500"));
        EXPECT_EQ(player.balance(), "1000.00") << "an \"MR\" that no move asked for";
        player.bet(100, {"0"});
        player.click("dealButton");
        ParamObject bad = result("H9", "C4", "1", "200");
        if (key != "no reply" && value.empty()) {
            ParamObject without;
            for (const ParamEntry& entry : bad.entries())
                if (entry.key != key) without.put(entry.key, entry.value);
            bad = without;
        } else {
            bad.put(key, value);
        }
        if (key != "no reply") player.push("MR", bad);
        auto& room = *player.engine().root().findComponent<CasinoWarController>();
        player.wait(kMoveAnswered.seconds - 1);
        int cards = 0;
        player.engine().root().visit([&](Node& node) { cards += node.component<CardView>() != nullptr; });
        EXPECT_EQ(cards, 0) << key << "=" << value;
        EXPECT_FALSE(player.shows("warButton") || player.shows("foldButton")) << key << "=" << value;
        EXPECT_EQ(player.balance(), "900.00") << key << "=" << value;
        EXPECT_NE(player.alert(), kNetworkAlert) << key << "=" << value << ": the table waits for a readable one";
        EXPECT_FALSE(room.mayLeave()) << key << "=" << value;
        player.wait(1.1);
        EXPECT_EQ(player.alert(), kNetworkAlert) << key << "=" << value;
        EXPECT_TRUE(room.mayLeave()) << key << "=" << value;
        EXPECT_EQ(player.balance(), "900.00") << key << "=" << value;
        if (key == "no reply") {
            // Through the menu, which the hand had locked.
            player.click("menuButton");
            player.wait(1);
            player.click("closebtn");
            player.wait(0.5);
            EXPECT_EQ(player.scene(), "MainMenu");
            continue;
        }
        player.wait(3);
        EXPECT_EQ(player.scene(), "Login") << key << "=" << value;
    }
}

// The outcome's message comes first, and the balance and the win change with the view that follows it: the end view
// 1.5 s later, or the war view 0.75 s later after a tie, where a tie bet's win brings the balance with the message.
TEST(WarLabels, TheBalanceAndTheWinChangeWithTheViewAfterTheOutcome) {
    struct Case {
        std::string name;
        ParamObject reply;
        bool tieStaked;
        std::string alert;
        std::string balanceAtAlert;
        double viewAfter;
        std::string balance;
        std::string win;
    };
    const std::vector<Case> cases{
        {"a win", result("SK", "D4", "1", "200"), false, "You won amount of 200", "900.00", 1.5, "1100.00", "200"},
        {"a loss", result("C2", "SA", "1", "0"), false, "Play Again", "900.00", 1.5, "900.00", "0"},
        {"a tie bet's win", result("H9", "C9", "0", "240", "240"), true, "You won on tie bet 240", "1120.00", 0.75,
         "1120.00", "240"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SeatedPlayer seat("CasinoWar", {}, {});
        seat.push("betdetails", {{"maxbet", "10000"}, {"minbet", "10"}});
        seat.bet(100, {"0"});
        if (c.tieStaked) seat.bet(20, {"1"});
        seat.click("dealButton");
        seat.push("MR", c.reply);
        ASSERT_TRUE(seat.waitUntil([&] { return seat.shows("AlertMsg"); }, 3));
        EXPECT_THAT(seat.alert(), HasSubstr(c.alert));
        EXPECT_EQ(seat.balance(), c.balanceAtAlert);
        seat.wait(c.viewAfter - 0.1);
        EXPECT_EQ(seat.text("winLabel"), "") << "not before the view";
        seat.wait(0.2);
        EXPECT_EQ(seat.text("winLabel"), c.win);
        EXPECT_EQ(seat.balance(), c.balance);
    }
}

// "gameOver" "0" leaves war or fold to the player whatever the cards, and a name that is no card is dealt as a card
// without a picture: the hand plays on to its end, and its row keeps the card's place empty.
TEST_F(WarRoom, AHandGoesOnWhateverItsCardsAndANameThatIsNoCardIsDealtWithoutAPicture) {
    dealAndAnswer(result("H9", "C4", "0", "0"));
    seat.wait(3);
    ASSERT_TRUE(seat.shows("warButton"));
    EXPECT_THAT(seat.alert(), HasSubstr("Choose War or Fold"));
    seat.click("warButton");
    seat.push("MR", result("ZZ", "D4", "1", "300"));
    seat.wait(2.9);
    const Node* dealt = seat.engine().root().find("cardsParent");
    ASSERT_NE(dealt, nullptr);
    ASSERT_EQ(dealt->children().size(), 4U);
    const Node& blank = *dealt->children()[2];
    EXPECT_EQ(blank.component<Image>()->sprite, blankCardSprite(blank.rect.size())) << "ZZ is no card";
    EXPECT_EQ(dealt->children()[3]->component<CardView>()->code(), *CardCode::read("D4"));
    EXPECT_THAT(seat.alert(), HasSubstr("You won amount of 300"));
    seat.wait(1.5);
    EXPECT_TRUE(seat.shows("rebetButton"));
    EXPECT_EQ(seat.balance(), "1100.00");
    const auto& rows = seat.engine().root().findComponent<RoundHistory>()->rows();
    ASSERT_EQ(rows.size(), 1U);
    EXPECT_EQ(rows[0][2], "- D4");
}

// The house refuses a move with no cards and hand "0". The server took nothing, so the table stands as before the
// move: the deal's stakes lie there paid, for Deal or Clear; a refused war's raise comes back and the choice is open.
TEST_F(WarRoom, AMoveTheServerRefusesGivesTheMoveBackAndTheTableStaysUsable) {
    const ParamObject refusal{{"comment", "Invalid Bet"}, {"winamount", "0"}, {"handid", "0"}, {"realchips", "1000"}};
    seat.bet(100, {"0"});
    seat.click("dealButton");
    EXPECT_THAT(moves(), ElementsAre("0,0`100"));
    seat.push("MR", refusal);
    seat.wait(0.1);
    EXPECT_THAT(seat.alert(), HasSubstr("Invalid Bet"));
    EXPECT_EQ(seat.balance(), "900.00");
    EXPECT_EQ(room().audit().unsentStakes, 100);
    EXPECT_FALSE(room().audit().awaitsResult);
    EXPECT_TRUE(room().mayLeave());
    EXPECT_EQ(cards(), 0);
    seat.wait(kMoveAnswered.seconds + 1);
    EXPECT_EQ(seat.scene(), "CasinoWar") << "the refusal answered the deal";
    seat.click("clearButton");
    EXPECT_EQ(seat.balance(), "1000.00");
    seat.bet(100, {"0"});
    seat.click("dealButton");
    EXPECT_THAT(moves(), ElementsAre("0,0`100"));
    seat.push("MR", result("H9", "C9", "0", "0"));
    seat.wait(3);
    seat.click("warButton");
    EXPECT_EQ(seat.balance(), "800.00");
    seat.push("MR", refusal);
    seat.wait(0.1);
    EXPECT_EQ(seat.balance(), "900.00") << "the war's raise comes back";
    EXPECT_EQ(seat.text("totalBetLabel"), "100");
    EXPECT_FALSE(seat.shows("WarAnim"));
    ASSERT_TRUE(seat.shows("foldButton"));
    seat.click("foldButton");
    EXPECT_THAT(moves(), ElementsAre("4,100", "3,100"));
    seat.push("MR", result("H9", "C9", "1", "50"));
    seat.wait(3);
    EXPECT_EQ(seat.balance(), "950.00");
    EXPECT_TRUE(seat.shows("rebetButton"));
    EXPECT_EQ(seat.scene(), "CasinoWar");
}

/// By clicks, hand after hand against the practice house, through wars and folds; the table's balance is the house's
/// whenever a hand is over.
TEST(WarAtTheHouse, PlaysHandAfterHandThroughWarAndFoldAndKeepsTheHousesBalance) {
    SeatedPlayer seat("CasinoWar");
    seat.wait(1);
    int wars = 0;
    int folds = 0;
    for (int hand = 0; hand < 200 && (wars < 2 || folds < 2); ++hand) {
        if (seat.shows("rebetButton")) {
            seat.click("rebetButton");
        } else {
            seat.bet(50, {"0"});
            seat.bet(10, {"1"});
        }
        seat.click("dealButton");
        ASSERT_TRUE(seat.waitUntil([&] { return seat.shows("warButton") || seat.shows("rebetButton"); }, 10));
        if (seat.shows("warButton")) {
            const bool war = (wars + folds) % 2 == 0;
            seat.click(war ? "warButton" : "foldButton");
            ++(war ? wars : folds);
            ASSERT_TRUE(seat.waitUntil([&] { return seat.shows("rebetButton"); }, 10));
        }
        seat.wait(0.2);
        ASSERT_EQ(seat.balance(), formatMoney(seat.account().balance)) << "hand " << hand;
        EXPECT_EQ(seat.audit().unsentStakes, 0);
    }
    EXPECT_GE(wars, 2);
    EXPECT_GE(folds, 2);
    EXPECT_GT(seat.engine().root().findComponent<RoundHistory>()->rows().size(), 4U);
}

}  // namespace
}  // namespace casino::cards::casino_war
