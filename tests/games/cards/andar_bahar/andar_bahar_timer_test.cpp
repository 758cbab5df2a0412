// The room AndarBaharTimer against a server that says only what the test pushes, and against the house.
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "drive/seated_player.h"
#include "games/cards/andar_bahar/room/andar_bahar_timer.h"
#include "house/house.h"
#include "house/tables/andar_bahar.h"
#include "shared/cards/card_art.h"

namespace casino::cards::andar_bahar {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const std::string kRoom(kRoomName);

/// "<betpos>:<amount>" for each record of each "PLAY", or "maxbetlimit" where a record has one.
using Plays = std::vector<std::vector<std::string>>;

class TimedSeat : public SeatedPlayer {
public:
    /// Joins at `second` of a running round, with a balance of 1000.
    explicit TimedSeat(int second, ParamObject state = {})
        : SeatedPlayer(kRoom,
                       {{"resultToCome", "1"},
                        {"timer", second},
                        {"pastresults", ""},
                        {"dealerCard", "H7"},
                        {"nextHandDealerCard", "S2"}},
                       state) {}

    AndarBaharView& view() { return *engine().root().findComponent<AndarBaharView>(); }
    AndharBaharGameManager& room() { return *engine().root().findComponent<AndharBaharGameManager>(); }

    Plays plays() {
        Plays plays;
        for (const ParamObject& params : sent("PLAY")) {
            auto& records = plays.emplace_back();
            for (const ParamValue& value : params.getArray("MDOS")) {
                const ParamObject& record = value.object();
                records.push_back(record.contains("maxbetlimit")
                                      ? "maxbetlimit"
                                      : std::to_string(record.getInt("bettype")) + "/" + record.getString("betpos") +
                                            ":" + formatPlain(record.getDouble("betamount")));
            }
        }
        return plays;
    }
    bool awaitCommand(std::string_view cmd, double seconds) {
        const auto isIt = [&](const ParamObject& message) { return message.findString("cmd") == cmd; };
        return waitUntil([&] { return std::ranges::any_of(wiretap().sent, isIt); }, seconds);
    }
    void pushDeal(std::string andar, std::string bahar) {
        push("PMR", {{"cardsForAndar", std::move(andar)}, {"cardsForBahar", std::move(bahar)}});
    }
    void pushResult(std::string win, std::string handId, std::string result = "0", std::string wait = "4000") {
        push("MR", {{"winamount", std::move(win)},
                    {"nextHandStart", std::move(wait)},
                    {"result", std::move(result)},
                    {"dealerCard", "H7"},
                    {"nextHandDealerCard", "S2"},
                    {"handid", std::move(handId)},
                    {"realchips", "0"}});
    }
    /// Deals a short hand, settles it and answers the "GET_TIME" of the next count with its second 0.
    void openNextRound(std::string win, std::string handId) {
        pushDeal("S3", "H5|C7");
        pushResult(std::move(win), std::move(handId), "1");
        ASSERT_TRUE(awaitCommand("GET_TIME", 6));
        push("TIME", {{"game_name", kRoom}, {"timer", 0}});
    }
    void settleAndStartNext(std::string win, std::string handId) {
        openNextRound(std::move(win), std::move(handId));
        wait(1);
    }
    std::vector<std::vector<std::string>> historyRows() { return view().chrome.history.rows(); }
    /// The strip's cells that show, each as its side's letter and its card.
    std::vector<std::string> shownResults() {
        std::vector<std::string> shown;
        for (const PastCell& cell : view().pastCells) {
            if (!cell.cell.isShown()) continue;
            const Sprite& picture = cell.card.component<Image>()->sprite;
            std::string card = "?";
            for (const char* code : {"H5", "SK", "D2", "D4", "CT", "H7"}) {
                if (picture == cardSprite(*CardCode::read(code), cell.card.rect.size())) card = code;
            }
            shown.push_back(cell.side.text() + " " + card);
        }
        return shown;
    }
};

TEST(AndarBaharTimer, BettingClosesAtTheRedZoneAndPlayGoesOutOnceFirstStakedSideFirst) {
    TimedSeat seat(20);
    seat.bet(100, {"1/1"});
    seat.bet(50, {"1/0"});
    seat.bet(100, {"1/1"});
    EXPECT_EQ(seat.balance(), "750.00");
    EXPECT_EQ(seat.text("totalBetLabel"), "250");
    ASSERT_TRUE(seat.awaitCommand("PLAY", 16));
    EXPECT_EQ(seat.plays(), (Plays{{"1/1:200", "1/0:50"}}));
    EXPECT_EQ(seat.alert(), "Betting Time is over, Please wait!");
    EXPECT_FALSE(seat.shows("clearButton")) << "the stakes are the server's";
    EXPECT_EQ(seat.balance(), "750.00");

    // From the second round on, the count-up closes betting again at second 36: still one "PLAY".
    seat.settleAndStartNext("400", "4101");
    seat.wait(38);
    EXPECT_EQ(seat.plays(), (Plays{{}})) << "the second round, without stakes, sends an empty list once";
}

// Rebet stakes exactly what went out last, chips added in a rebet hand included, and charges it.
TEST(AndarBaharTimer, RebetStakesAndChargesWhatWentOutLast) {
    TimedSeat seat(20);
    seat.bet(100, {"1/0"});
    ASSERT_TRUE(seat.awaitCommand("PLAY", 16));
    seat.sent();
    seat.settleAndStartNext("0", "4101");
    ASSERT_TRUE(seat.shows("rebetButton"));
    EXPECT_EQ(seat.alert(), "Please click on Rebet");
    EXPECT_FALSE(seat.shows("winGlow")) << "a round that won nothing stays dark";
    EXPECT_FALSE(seat.reach(*seat.find("spots/1/0"))) << "only Rebet frees the table";
    seat.click("rebetButton");
    seat.bet(50, {"1/1"});
    EXPECT_EQ(seat.balance(), "750.00");
    ASSERT_TRUE(seat.awaitCommand("PLAY", 36));
    EXPECT_EQ(seat.plays(), (Plays{{"1/0:100", "1/1:50"}}));
    seat.pushDeal("S3", "H5|C7");
    seat.pushResult("100", "4102", "1");
    EXPECT_TRUE(seat.waitUntil([&] { return seat.text("winLabel") == "100"; }, 6));
    EXPECT_TRUE(seat.shows("winGlow")) << "a win lights its panel";
    ASSERT_TRUE(seat.awaitCommand("GET_TIME", 6));
    seat.push("TIME", {{"game_name", kRoom}, {"timer", 0}});
    seat.wait(1);
    EXPECT_EQ(seat.balance(), "850.00");
    seat.click("rebetButton");
    EXPECT_EQ(seat.balance(), "700.00");
    EXPECT_EQ(seat.text("totalBetLabel"), "150");
    ASSERT_TRUE(seat.awaitCommand("PLAY", 36));
    EXPECT_EQ(seat.plays(), (Plays{{"1/0:100", "1/1:50"}}));
    EXPECT_THAT(seat.historyRows(), ElementsAre(ElementsAre("H7 (B)", "100", "0", "1", "4101"),
                                                ElementsAre("H7 (B)", "150", "100", "2", "4102")));
}

// A faulty server may send any amount the wire holds: each label writes one beyond a trillion by its size, and an
// ordinary one as before.
TEST(AndarBaharTimer, AHugeBalanceOrWinFitsItsLabelsBySize) {
    EXPECT_EQ(TimedSeat(20, {{"realchips", 1e308}}).balance(), "1 × 10³⁰⁸");
    EXPECT_EQ(TimedSeat(20, {{"realchips", 7.5}}).balance(), "07.50");
    TimedSeat seat(20);
    seat.bet(100, {"1/0"});
    ASSERT_TRUE(seat.awaitCommand("PLAY", 16));
    seat.pushDeal("S3", "H5|C7");
    seat.pushResult("1e308", "4101", "0");
    ASSERT_TRUE(seat.waitUntil([&] { return seat.text("winLabel") == "1 × 10³⁰⁸"; }, 6));
    EXPECT_TRUE(seat.shows("winGlow"));
    EXPECT_EQ(seat.alert(), "Congratulation!!\n You Won 1 × 10³⁰⁸");
    EXPECT_EQ(seat.balance(), "1 × 10³⁰⁸");
    EXPECT_THAT(seat.historyRows(), ElementsAre(ElementsAre("H7 (A)", "100", "1 × 10³⁰⁸", "1", "4101")));
}

// In the first round only the red zone closes betting: Clear goes with it, and the stakes sent stay sent.
TEST(AndarBaharTimer, ClearIsGoneFromBettingClose) {
    TimedSeat seat(30);
    seat.bet(100, {"1/0"});
    ASSERT_TRUE(seat.shows("clearButton"));
    ASSERT_TRUE(seat.awaitCommand("PLAY", 8));
    EXPECT_FALSE(seat.shows("clearButton"));
    seat.view().buttons.clearButton.click();
    EXPECT_EQ(seat.balance(), "900.00");
    EXPECT_EQ(seat.room().book().stakes(), Stakes::Sent);
}

TEST(AndarBaharTimer, ASecondToldFromThirtySevenToFortyClosesBetting) {
    TimedSeat seat(5);
    seat.room().SetTimerValue(38);
    seat.bet(100, {"1/0"});
    EXPECT_EQ(seat.balance(), "1000.00");
    seat.room().SetTimerValue(10);
    seat.bet(100, {"1/0"});
    EXPECT_EQ(seat.balance(), "900.00");
}

TEST(AndarBaharTimer, ClearRefundsTheHandsStakeAndAskForAChip) {
    TimedSeat seat(5);
    seat.bet(100, {"1/0", "1/1"});
    seat.click("clearButton");
    EXPECT_EQ(seat.balance(), "1000.00");
    EXPECT_EQ(seat.alert(), "Please Select a Chip Before Placing Bet!");
    seat.click("spots/1/0");
    EXPECT_EQ(seat.balance(), "1000.00") << "Clear also takes the chip away";
}

TEST(AndarBaharTimer, AChipPastTheTableOrTheBalanceIsRefused) {
    struct Case {
        double balance;
        std::vector<int> chips;
        std::string alert;
        std::string shown;
    };
    for (const Case& c : std::vector<Case>{{100000,
                                            {10000, 10000, 10000, 10000, 5000, 3000, 1000, 500, 500, 10000},
                                            "Max Bet Limit Reached!",
                                            "50000.00"},
                                           {40, {50}, "Insufficient Balance To Place Bet", "40.00"}}) {
        TimedSeat seat(5, {{"realchips", c.balance}});
        for (const int chip : c.chips) seat.bet(chip, {"1/0"});
        EXPECT_EQ(seat.alert(), c.alert);
        EXPECT_EQ(seat.balance(), c.shown);
    }
}

TEST(AndarBaharTimer, AStakesPileIsItsLargestChipsFirstEachSixAndAHalfAboveTheLast) {
    TimedSeat seat(5, {{"realchips", 20000.0}});
    seat.bet(10000, {"1/1"});
    seat.bet(3000, {"1/1"});
    seat.bet(500, {"1/1"});
    const ChipStack& pile = seat.view().side(Side::Bahar).chips;
    EXPECT_EQ(pile.chips(), (std::vector<double>{10000, 3000, 500}));
    EXPECT_DOUBLE_EQ(pile.reach().h - pile.node().rect.h, 2 * 6.5);
}

TEST(AndarBaharTimer, ARebetEqualToTheBalanceIsNotOffered) {
    TimedSeat seat(20);
    for (int i = 0; i < 5; ++i) seat.bet(100, {"1/0"});
    ASSERT_TRUE(seat.awaitCommand("PLAY", 16));
    seat.pushDeal("S3", "H5|C7");
    seat.pushResult("0", "4101", "1");
    seat.wait(4.1);
    EXPECT_EQ(seat.alert(), "Insufficient Balance to Play on Rebet Amount ");
    EXPECT_FALSE(seat.shows("rebetButton"));
    EXPECT_EQ(seat.balance(), "500.00");
}

// A Rebet that the balance no longer covers when it is pressed, after a top-up took the balance below the stake,
// clears the table as Clear does: the stake is dropped unrefunded and the chip picked goes with it.
TEST(AndarBaharTimer, ARefusedRebetClearsTheTableAndTheChipPicked) {
    TimedSeat seat(20);
    seat.bet(100, {"1/0"});
    seat.click("chips/10");
    ASSERT_TRUE(seat.awaitCommand("PLAY", 16));
    seat.settleAndStartNext("0", "4101");
    ASSERT_TRUE(seat.shows("rebetButton"));
    seat.pushTopUp(0, 50);
    seat.click("rebetButton");
    EXPECT_EQ(seat.alert(), "Please Select a Chip Before Placing Bet!") << "Clear's request, after the refusal";
    EXPECT_FALSE(seat.shows("rebetButton"));
    EXPECT_EQ(seat.view().chipRack.betAmt(), 0);
    seat.click("spots/1/0");
    EXPECT_EQ(seat.balance(), "50.00") << "no chip is picked";
    EXPECT_EQ(seat.text("totalBetLabel"), "");
    seat.bet(10, {"1/0"});
    EXPECT_EQ(seat.balance(), "40.00") << "the spots take chips again";
}

TEST(AndarBaharTimer, TheDealFliesAlternatelyToBaharAndAndarAndMarksTheLast) {
    TimedSeat seat(39);
    seat.wait(2);
    seat.pushDeal("S3|HK", "H5|ZZ|C9|D2");
    seat.wait(3.1);
    const auto& cards = seat.room().dealer().activeCards();
    ASSERT_EQ(cards.size(), 5u) << "a code that names no card deals none";
    const auto at = [&](std::size_t i) { return cards[i]->node().center(); };
    EXPECT_EQ(cards[0]->code(), *CardCode::read("H5"));
    EXPECT_EQ(cards[1]->code(), *CardCode::read("S3"));
    // The unknown card's turn passes and leaves its place empty: C9 lands a place further, D2 in Andar's row.
    EXPECT_EQ(at(0).y, at(3).y);
    EXPECT_EQ(at(1).y, at(2).y);
    EXPECT_EQ(at(1).y, at(4).y);
    EXPECT_NE(at(0).y, at(1).y);
    EXPECT_EQ(at(3).x - at(0).x, 40);
    EXPECT_EQ(at(2).x - at(1).x, 20);
    EXPECT_EQ(at(4).x - at(2).x, 20);
    EXPECT_EQ(cards[4]->code(), *CardCode::read("D2"));
    const auto tint = [&](std::size_t i) { return cards[i]->node().component<Image>()->color; };
    EXPECT_EQ(tint(4), (Color{0, 1, 0, 1})) << "the last card dealt is green";
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(tint(i), kWhite) << i;
}

// The fast lay-out, which nothing starts: the same rows at once, without a sound or a mark, ending as a deal ends.
TEST(AndarBaharTimer, TheFastLayOutLaysTheDealAtOnceUnmarkedAndEndsAsADealEnds) {
    TimedSeat seat(39);
    seat.wait(2);
    CardsController& dealer = *seat.engine().root().findComponent<CardsController>();
    int ends = 0;
    const auto counted = dealer.DistributionDone.connect([&] { ++ends; });
    auto& played = seat.device().audio.played;
    played.clear();
    dealer.OnFocusTweenRoutine(dealOrder({.andar = {"S3", "HK"}, .bahar = {"H5", "C9"}}));
    EXPECT_FALSE(dealer.IsDistributingDone());
    seat.wait(0.1);
    EXPECT_TRUE(dealer.IsDistributingDone());
    EXPECT_EQ(ends, 1);
    const auto& cards = dealer.activeCards();
    ASSERT_EQ(cards.size(), 4u);
    EXPECT_EQ(cards[0]->node().center().y, cards[2]->node().center().y) << "Bahar's row";
    EXPECT_EQ(cards[2]->node().center().x - cards[0]->node().center().x, 20);
    for (const CardView* card : cards) EXPECT_EQ(card->node().component<Image>()->color, kWhite);
    EXPECT_EQ(std::ranges::count(played, "deal"), 0);
    EXPECT_EQ(CardsController::Reverse("H5|C9"), "9C|5H");
}

// A wait longer than the house's round still settles the round, and the next hand comes after it.
TEST(AndarBaharTimer, AResultThatTellsALongWaitSettlesAndTheNextHandComesAfterIt) {
    TimedSeat seat(20);
    seat.bet(100, {"1/0"});
    ASSERT_TRUE(seat.awaitCommand("PLAY", 16));
    seat.pushDeal("S3", "H5|C7");
    seat.pushResult("200", "4101", "0", "70000");
    seat.wait(2.5);
    EXPECT_EQ(seat.text("winLabel"), "200");
    EXPECT_EQ(seat.balance(), "1100.00");
    EXPECT_THAT(seat.historyRows(), ElementsAre(ElementsAre("H7 (A)", "100", "200", "1", "4101")));
    seat.wait(60);
    EXPECT_FALSE(seat.awaitCommand("GET_TIME", 0.1)) << "the count waits as long as the result said";
    EXPECT_EQ(seat.room().pastResults(), std::vector<std::string>{""}) << "no past results are one empty entry";
    ASSERT_TRUE(seat.awaitCommand("GET_TIME", 8));
    seat.wait(2.5);
    EXPECT_EQ(seat.room().dealer().houseCard().code(), *CardCode::read("S2"));
    EXPECT_EQ(seat.room().pastResults(), (std::vector<std::string>{"0-H7", ""}));
}

// The house card stands a second shown before it turns: a quarter of a second to its edge, which it shows until a
// second after the turn began, and a quarter of a second back with its face.
TEST(AndarBaharTimer, TheHouseCardTurnsToItsEdgeRestsThereAndTurnsBackWithItsFace) {
    TimedSeat seat(5);
    const CardView& card = seat.room().dealer().houseCard();
    ASSERT_TRUE(seat.waitUntil([&] { return card.node().isShown(); }, 2));
    const double shown = seat.engine().clock().gameTime;
    ASSERT_TRUE(seat.waitUntil([&] { return card.isFlipping(); }, 3));
    const double began = seat.engine().clock().gameTime;
    EXPECT_NEAR(began - shown, 1, 0.05) << "it lies a second face down first";
    const auto at = [&](double seconds) {
        seat.waitUntil([&] { return seat.engine().clock().gameTime >= began + seconds; }, 2);
        return card.node().scale.x;
    };
    const double narrowing = at(0.12);
    EXPECT_GT(narrowing, 0.2);
    EXPECT_LT(narrowing, 0.95);
    EXPECT_NEAR(at(0.3), 0, 1e-9);
    EXPECT_EQ(card.shown(), CardCode::back(CardBack::Deck));
    EXPECT_NEAR(at(0.95), 0, 1e-9);
    EXPECT_EQ(card.shown(), *CardCode::read("H7")) << "the face comes while the card stands on its edge";
    const double widening = at(1.13);
    EXPECT_GT(widening, 0.2);
    EXPECT_LT(widening, 0.95);
    EXPECT_NEAR(at(1.3), 1, 1e-9);
    EXPECT_FALSE(card.isFlipping());
}

// Betting is prompted as soon as the count opens it.
TEST(AndarBaharTimer, TheNextRoundIsPromptedAsItOpens) {
    TimedSeat seat(20);
    seat.openNextRound("-1", "0");
    EXPECT_EQ(seat.alert(), "Please Select a Chip Before Placing Bet!");
}

TEST(AndarBaharTimer, ARoundWithoutAStakeWritesNoHistoryAndShowsNoWin) {
    TimedSeat seat(39);
    seat.pushDeal("", "HA");
    seat.pushResult("-1", "0", "1");
    seat.wait(1.5);
    EXPECT_THAT(seat.historyRows(), IsEmpty());
    EXPECT_EQ(seat.text("winLabel"), "");
    EXPECT_EQ(seat.balance(), "1000.00");
}

TEST(AndarBaharTimer, JoiningBetweenHandsWaitsForTheNextHandsHouseCard) {
    TimedSeat seat(45, {{"resultToCome", "0"}, {"nextHandStart", "3000"}, {"pastresults", "0-H5`1-SK`0-D2"}});
    EXPECT_EQ(seat.alert(), "Next Round will Start in few seconds ");
    seat.wait(3.2);
    EXPECT_NE(seat.alert(), "Next Round will Start in few seconds ");
    seat.wait(2);
    EXPECT_EQ(seat.room().dealer().houseCard().code(), *CardCode::read("S2"));
    EXPECT_EQ(seat.room().pastResults(), (std::vector<std::string>{"0-D2", "1-SK", "0-H5"}));
    EXPECT_EQ(seat.shownResults(), (std::vector<std::string>{"A D2", "B SK", "A H5"}));
}

// A past result that cannot be read ends the strip there, newest first, but costs no other entry: the newer ones show,
// and the older ones are still kept behind it.
TEST(AndarBaharTimer, APastResultThatCannotBeReadHidesOnlyWhatLiesBehindIt) {
    TimedSeat seat(20, {{"pastresults", "0-H5`S3`1-CT``0-D4"}});
    EXPECT_EQ(seat.room().pastResults(), (std::vector<std::string>{"0-D4", "", "1-CT", "S3", "0-H5"}));
    EXPECT_EQ(seat.shownResults(), std::vector<std::string>{"A D4"});
    seat.openNextRound("-1", "0");
    seat.wait(1);
    EXPECT_EQ(seat.room().pastResults(), (std::vector<std::string>{"1-H7", "0-D4", "", "1-CT", "S3", "0-H5"}));
    EXPECT_EQ(seat.shownResults(), (std::vector<std::string>{"B H7", "A D4"}));
}

/// Only a join at second 1 leaves, at once and in either kind of join; every other second stays and plays.
TEST(AndarBaharTimer, OnlyAJoinAtSecondOneLeavesTheRoom) {
    for (const int second : {0, 1, 2, 36, 40, 55}) {
        for (const char* running : {"1", "0"}) {
            TimedSeat seat(second, {{"resultToCome", running}, {"nextHandStart", "3000"}});
            seat.wait(0.1);
            const bool leaves = second == 1;
            EXPECT_EQ(seat.scene() == kRoom, !leaves) << second << ", round running " << running;
            seat.wait(3.5);
            EXPECT_EQ(seat.scene() == kRoom, !leaves) << second << ", round running " << running;
        }
    }
}

TEST(AndarBaharTimer, TheTimeOfAnotherRoomIsIgnoredAndATopUpReplacesTheBalance) {
    TimedSeat seat(45, {{"resultToCome", "0"}, {"nextHandStart", "1000"}});
    ASSERT_TRUE(seat.awaitCommand("GET_TIME", 2));
    seat.push("TIME", {{"game_name", "TripleWheelTimer"}, {"timer", 30}});
    seat.wait(1);
    EXPECT_EQ(seat.text("TimerLabel"), "");
    seat.push("TIME", {{"game_name", "  andarbahartimer "}, {"timer", 30}});
    seat.wait(0.5);
    EXPECT_EQ(seat.text("TimerLabel"), "10");
    seat.bet(100, {"1/0"});
    seat.pushTopUp(23.45, 123.45);
    EXPECT_EQ(seat.balance(), "123.45");
    EXPECT_EQ(seat.alert(), "Balance Added");
}

// The server's balance after "MR" already holds the win, which the table shows only once the deal ends.
TEST(AndarBaharTimer, ATopUpDuringTheDealCountsTheWinOnce) {
    TimedSeat seat(20);
    seat.bet(100, {"1/0"});
    ASSERT_TRUE(seat.awaitCommand("PLAY", 16));
    seat.pushDeal("S3|D4|C7", "H5|C8|H9");
    seat.pushResult("200", "4101", "0");
    seat.pushTopUp(50, 1150);
    EXPECT_EQ(seat.balance(), "950.00") << "the win waits for the deal";
    seat.wait(4);
    EXPECT_EQ(seat.text("winLabel"), "200");
    EXPECT_EQ(seat.balance(), "1150.00");
}

// A result that cannot be read moves no money: the stake stays with the server, neither handed back nor lost, and
// the table waits for a readable result until its limit. A readable one meanwhile still settles the round.
TEST(AndarBaharTimer, AnUnreadableResultMovesNoMoneyAndAReadableOneStillSettlesTheRound) {
    TimedSeat seat(20);
    seat.bet(10, {"1/0"});
    ASSERT_TRUE(seat.awaitCommand("PLAY", 16));
    seat.push("MR", {{"winamount", "20"}, {"result", "0"}, {"realchips", "1010"}});
    EXPECT_EQ(seat.scene(), kRoom);
    EXPECT_EQ(seat.balance(), "990.00");
    EXPECT_TRUE(seat.audit().awaitsResult);
    EXPECT_EQ(seat.text("totalBetLabel"), "10");
    seat.wait(2);
    EXPECT_NE(seat.alert(), kNetworkAlert);
    seat.settleAndStartNext("20", "4101");
    EXPECT_FALSE(seat.audit().awaitsResult);
    EXPECT_EQ(seat.balance(), "1010.00");
    seat.click("rebetButton");
    EXPECT_EQ(seat.balance(), "1000.00");
    EXPECT_EQ(seat.scene(), kRoom);
}

// Whichever reply of a round never comes, or comes unreadable, the round ends by its limit: Leave, locked from the red
// zone, opens, the network's alert shows, and the login screen follows.
TEST(AndarBaharTimer, AReplyThatNeverComesOrCannotBeReadEndsTheRoundByItsLimitWithLeaveOpen) {
    for (const std::string what : {"MR never comes", "MR cannot be read", "TIME never comes", "TIME cannot be read"}) {
        TimedSeat seat(20);
        seat.bet(10, {"1/0"});
        ASSERT_TRUE(seat.awaitCommand("PLAY", 16)) << what;
        if (what == "MR cannot be read") seat.push("MR", {{"winamount", "20"}});
        if (what.starts_with("TIME")) {
            seat.pushDeal("S3", "H5|C7");
            seat.pushResult("0", "4101", "1");
            ASSERT_TRUE(seat.awaitCommand("GET_TIME", 6)) << what;
            if (what == "TIME cannot be read") seat.push("TIME", {{"game_name", kRoom}, {"timer", "soon"}});
        }
        AndharBaharGameManager& room = seat.room();
        ASSERT_TRUE(room.deadline()) << what;
        seat.waitUntil([&] { return *room.deadline() - seat.engine().clock().gameTime < 0.5; }, 20);
        EXPECT_FALSE(room.mayLeave()) << what;
        room.Close();
        EXPECT_FALSE(room.hasExited()) << what << ": Leave waits for the round";
        EXPECT_NE(seat.alert(), kNetworkAlert) << what;
        seat.wait(1);
        EXPECT_EQ(seat.alert(), kNetworkAlert) << what;
        EXPECT_TRUE(room.mayLeave()) << what;
        if (what == "MR never comes") {
            // Through the menu, which the red zone had locked.
            seat.click("menuButton");
            seat.wait(0.6);
            seat.click("closebtn");
            seat.wait(0.3);
            EXPECT_EQ(seat.scene(), "MainMenu");
            continue;
        }
        seat.wait(2);
        EXPECT_EQ(seat.scene(), "Login") << what;
    }
}

// A line that drops after betting has closed leaves the menu, its tabs and Leave locked all the way to the login
// screen, 1.5 s later; one that drops while betting is open leaves them as they were.
TEST(AndarBaharTimer, ALineThatDropsInTheRedZoneKeepsTheMenuLockedToTheLoginScreen) {
    for (const bool redZone : {true, false}) {
        SCOPED_TRACE(redZone ? "in the red zone" : "while betting is open");
        TimedSeat seat(20);
        if (redZone) {
            ASSERT_TRUE(seat.awaitCommand("PLAY", 16));
        }
        seat.drop();
        seat.wait(0.1);
        ASSERT_EQ(seat.alert(), kNetworkAlert);
        const SlideMenu& menu = seat.view().chrome.menu;
        for (const double wait : {0.0, 1.2}) {
            seat.wait(wait);
            EXPECT_EQ(seat.room().mayLeave(), !redZone) << wait;
            for (const Button* button : {&menu.menuButton, &menu.historybtn, &menu.rulesbtn, &menu.closebtn}) {
                EXPECT_EQ(button->interactable(), !redZone) << button->node().name << " at " << wait;
            }
        }
        seat.wait(0.3);
        EXPECT_EQ(seat.scene(), "Login");
    }
}

// Away and back within a few seconds, the count-up starts again from the server's second: the one that ran before the
// pause has stopped, so each red second ticks once.
TEST(AndarBaharTimer, APauseAndAQuickReturnRunOneCountUp) {
    TimedSeat seat(20);
    seat.openNextRound("-1", "0");
    seat.wait(29);
    seat.pause();
    seat.wait(2);
    seat.resume();
    ASSERT_TRUE(seat.awaitCommand("GET_TIME", 1));
    auto& played = seat.device().audio.played;
    played.clear();
    seat.push("TIME", {{"game_name", kRoom}, {"timer", 32}});
    seat.wait(11);
    EXPECT_EQ(std::ranges::count(played, "tick"), 4) << "seconds 37 to 40, once each";
}

TEST(AndarBaharTimer, ComingBackSoonAsksTheTimeAndLaterLeavesTheRoom) {
    for (const auto& [away, stays] : std::vector<std::pair<double, bool>>{{5.4, true}, {5.5, false}}) {
        TimedSeat seat(10);
        seat.sent();
        seat.pause();
        seat.wait(away);
        seat.resume();
        seat.wait(0.5);
        EXPECT_EQ(seat.scene() == kRoom, stays) << away;
        EXPECT_EQ(!seat.sent("GET_TIME").empty(), stays) << away;
    }
}

TEST(AndarBaharTimer, ShowsTheNetworkAlertOverTheMiddleOfTheTableOnANarrowAndAWideScreen) {
    for (const auto& [width, height] : {std::pair{800, 636}, std::pair{1920, 1080}}) {
        SCOPED_TRACE(fmt::format("{}x{}", width, height));
        SeatedPlayer seat(kRoom, {.width = width, .height = height, .fps = 20});
        seat.waitUntil([&] { return houseSecond(seat, house::kAndarBaharTimed.cycle) == 3; },
                       house::kAndarBaharTimed.cycle + 1);
        seat.bet(10, {"1/0"});
        seat.wiretap().withholding = true;
        ASSERT_TRUE(seat.waitUntil([&] { return seat.alert() == kNetworkAlert; }, house::kAndarBaharTimed.cycle));
        const Rect alert = seat.pixelsOf(*seat.find("AlertMsg"));
        const Rect table = seat.pixelsOf(*seat.find("houseArea"));
        EXPECT_NEAR(alert.center().x, table.center().x, 2);
        EXPECT_GE(alert.x, table.x);
        EXPECT_LE(alert.right(), table.right());
    }
}

// Real clicks against the house, round after round: the balance shown is the house's.
TEST(AndarBaharTimer, PlaysAgainstTheHouseWithARebetAndKeepsItsBalance) {
    SeatedPlayer seat(kRoom);
    const auto house = [&] { return formatPaddedMoney(seat.account().balance); };
    seat.waitUntil([&] { return houseSecond(seat, house::kAndarBaharTimed.cycle) == 3; },
                   house::kAndarBaharTimed.cycle + 1);
    seat.wait(1);
    seat.sent();  // the round joined, which went out empty
    seat.bet(100, {"1/0"});
    seat.bet(50, {"1/1"});
    ASSERT_TRUE(seat.waitUntil([&] { return !seat.sent("PLAY").empty(); }, 40));
    seat.waitUntil([&] { return seat.shows("rebetButton"); }, house::kAndarBaharTimed.cycle);
    EXPECT_EQ(seat.balance(), house());
    seat.click("rebetButton");
    ASSERT_TRUE(seat.waitUntil([&] { return !seat.sent("PLAY").empty(); }, 40));
    EXPECT_EQ(seat.balance(), house());
    seat.awaitStop();
    EXPECT_EQ(seat.balance(), house());
    EXPECT_EQ(seat.text("winLabel").empty(), false);
}

}  // namespace
}  // namespace casino::cards::andar_bahar
