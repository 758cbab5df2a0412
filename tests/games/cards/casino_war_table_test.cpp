// The casino war table without its nodes: stakes and their checks, the moves it sends and the replies it reads.
#include <gmock/gmock.h>

#include "games/cards/casino_war/war_table.h"

namespace casino::cards::casino_war {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Writes down what the table tells its view and the server.
struct Recorder : WarEvents {
    void ShowAlertBox(std::string_view title, std::string_view message, double seconds, bool) override {
        alerts.push_back(std::string(title) + ": " + std::string(message));
        lastSeconds = seconds;
    }
    void HideALertBox() override { alerts.push_back("(hidden)"); }
    void play(WarSound) override {}
    void sendMove(const std::string& move) override { moves.push_back(move); }
    void onRebet(bool warInsufficiency) override { rebets.push_back(warInsufficiency); }
    void HistoryContent() override { history.push_back(0); }

    std::vector<std::string> alerts;
    double lastSeconds = 0;
    std::vector<std::string> moves;
    std::vector<bool> rebets;
    std::vector<int> history;
};

struct Seat {
    explicit Seat(double balance, int maxBet = 10000) : table(events, balance) {
        table.onBetLimits({std::to_string(maxBet), "10", maxBet});
    }

    void play(int chip) {
        table.SelectChips(chip);
        table.PlaceChips();
    }
    void tie(int chip) {
        table.SelectChips(chip);
        table.PlaceTieBet();
    }
    /// A reply with these cards; "0" as `gameOver` leaves war or fold to the player.
    void reply(const std::string& gameOver, double win, const std::string& tieWin = "0.0") {
        table.onResult({.playerCard = "H7",
                        .dealerCard = "S7",
                        .handId = "4101",
                        .gameOn = gameOver == "0",
                        .win = win,
                        .tieWin = std::stod(tieWin),
                        .tieWinText = tieWin});
    }
    const CasinoWarPlayerModel& model() const { return table.model(); }

    Recorder events;
    CasinoWarTable table;
};

TEST(CasinoWarMoves, DealWarAndFoldSayThePlayAndTheTieAsTheServerReadsThem) {
    Seat seat(10000);
    seat.play(100);
    seat.table.DealPressed();
    seat.reply("0", 0);
    seat.table.WarPressed();
    Seat withTie(10000);
    withTie.play(100);
    withTie.tie(50);
    withTie.table.DealPressed();
    withTie.reply("0", 0);
    withTie.table.FoldPressed();
    EXPECT_THAT(seat.events.moves, ElementsAre("0,0`100", "4,100"));
    EXPECT_THAT(withTie.events.moves, ElementsAre("0,0`100-1`50", "3,100"));
    for (const std::string move : {"0,0`100", "0,0`100-1`50", "4,100", "3,100"}) {
        EXPECT_EQ(encodeMove(move), ParamObject({{"md", move}}));
    }
}

TEST(CasinoWarStakes, TheChecksRefuseInTheirOrderAndLeaveMoneyAndAmountsAsTheyWere) {
    struct Case {
        const char* name;
        double balance;
        std::vector<int> plays;
        std::vector<int> ties;
        int play;
        int tieAmount;
        double balanceAfter;
        std::string lastAlert;
    };
    const std::vector<Case> cases{
        {"play reaches the maximum exactly", 50000, {5000, 3000, 1000, 1000}, {}, 10000, 0, 40000, ""},
        {"past it, at the maximum",
         50000,
         {5000, 3000, 1000, 1000, 10},
         {},
         10000,
         0,
         40000,
         "Max Bet!: You have reached max bet value"},
        {"past it, below the maximum",
         50000,
         {5000, 3000, 1000, 500, 1000},
         {},
         9500,
         0,
         40500,
         "Max Bet!: You will reach max bet value"},
        {"tie up to 1000", 50000, {100}, {500, 500}, 100, 1000, 48900, ""},
        {"tie past 1000", 50000, {100}, {500, 500, 10}, 100, 1000, 48900, "Max Bet!: Max Tie Bet Value is 1000"},
        {"a war's play kept back",
         250,
         {100, 100},
         {},
         100,
         0,
         150,
         "Insufficient Funds!: You need to Have twice the Play Amount incase you get cards to go for war!"},
        {"above the balance", 40, {50}, {}, 0, 0, 40, "Insufficient Balance!: You dont have Enough Balance"},
    };
    for (const Case& c : cases) {
        Seat seat(c.balance);
        for (const int chip : c.plays) seat.play(chip);
        for (const int chip : c.ties) seat.tie(chip);
        EXPECT_EQ(seat.model().selectedChipAmt, c.play) << c.name;
        EXPECT_EQ(seat.model().selectedTieAmt, c.tieAmount) << c.name;
        EXPECT_EQ(seat.model().dbalance, c.balanceAfter) << c.name;
        EXPECT_EQ(seat.model().totalBet, c.play + c.tieAmount) << c.name;
        EXPECT_EQ(seat.events.alerts.empty() ? "" : seat.events.alerts.back(), c.lastAlert) << c.name;
        EXPECT_EQ(seat.model().isNormalBetPlaced, c.play > 0) << c.name;
        EXPECT_EQ(seat.table.paidNotSent(), c.play + c.tieAmount) << c.name;
    }
}

TEST(CasinoWarStakes, ATieNeedsAPlayAndAChipNeedsAChoice) {
    Seat seat(1000);
    seat.table.PlaceChips();
    seat.tie(50);
    EXPECT_THAT(seat.events.alerts,
                ElementsAre("SelectChips: Select a chip first!", "PlaceBet: Place bet first before tie Bet"));
    EXPECT_EQ(seat.model().dbalance, 1000);
    EXPECT_FALSE(seat.model().isTieBetPlaced);
    EXPECT_FALSE(seat.model().isNormalBetPlaced);
}

TEST(CasinoWarStakes, BeforeTheLimitsComeEveryChipIsRefused) {
    Seat seat(1000, 0);
    seat.play(10);
    EXPECT_THAT(seat.events.alerts, ElementsAre("Max Bet!: You will reach max bet value"));
    EXPECT_EQ(seat.model().dbalance, 1000);
}

TEST(CasinoWarStakes, DoubleAndClear) {
    Seat seat(500);
    seat.play(200);
    seat.table.DoubleBtnPressed();  // 300 left would not cover a war of 400
    EXPECT_EQ(seat.model().selectedChipAmt, 200);
    EXPECT_EQ(seat.model().dbalance, 300);
    EXPECT_EQ(seat.events.alerts.at(0),
              "Insufficient Funds!: You need to Have twice the Play Amount incase you get "
              "cards to go for war!");
    Seat rich(5000);
    rich.play(200);
    rich.tie(50);
    rich.table.DoubleBtnPressed();
    EXPECT_EQ(rich.model().selectedChipAmt, 400);
    EXPECT_EQ(rich.model().selectedTieAmt, 50) << "the tie is never doubled";
    EXPECT_EQ(rich.model().dbalance, 4550);
    rich.table.ClearPressed();
    EXPECT_EQ(rich.model().dbalance, 5000);
    EXPECT_EQ(rich.model().totalBet, 0);
    EXPECT_EQ(rich.table.paidNotSent(), 0);
    rich.play(10);
    EXPECT_EQ(rich.model().selectedChipAmt, 10) << "the validated amounts went with the stakes";
}

TEST(CasinoWarReplies, TheBalanceTakesEveryWinAndTheHandsWinTheTiesOrElseTheWin) {
    Seat seat(1000);
    seat.play(100);
    seat.table.DealPressed();
    seat.reply("1", 200);
    EXPECT_EQ(seat.model().dbalance, 1100);
    EXPECT_EQ(seat.model().winAmountInOneHand, 200);
    EXPECT_EQ(seat.model().tieWinAmountInOneHand, 0);

    Seat tied(1000);
    tied.play(100);
    tied.tie(50);
    tied.table.DealPressed();
    tied.reply("0", 550, "550.0");
    EXPECT_EQ(tied.model().dbalance, 850 + 550);
    EXPECT_EQ(tied.model().tieWinAmountInOneHand, 550);
    EXPECT_EQ(tied.model().totalWinAmounInOneHand, 550) << "the tie's win, not winamount";
    EXPECT_THAT(tied.events.history, IsEmpty()) << "the hand goes on";
}

TEST(CasinoWarReplies, AReplyThatNoMoveAskedForIsDropped) {
    Seat seat(1000);
    seat.reply("1", 500);
    seat.play(100);
    seat.table.DealPressed();
    seat.reply("1", 0);
    seat.reply("1", 500);
    EXPECT_EQ(seat.model().dbalance, 900);
    EXPECT_EQ(seat.events.history.size(), 1U);
    seat.table.WarPressed();
    seat.table.FoldPressed();
    EXPECT_EQ(seat.events.moves.size(), 1U) << "war and fold only while the choice is open";
}

/// However the hand went, Rebet stakes the play and the tie again, and charges what it sends.
TEST(CasinoWarRebet, StakesThePlayAndTheTieAfterAnyRunOfWarsAndFolds) {
    struct Case {
        const char* name;
        std::vector<char> choices;  ///< 'w' war, 'f' fold, each after a tie
    };
    for (const Case& c : {Case{"no tie", {}}, Case{"war", {'w'}}, Case{"fold", {'f'}}, Case{"war, war", {'w', 'w'}},
                          Case{"war, fold", {'w', 'f'}}}) {
        Seat seat(10000);
        seat.play(100);
        seat.tie(20);
        seat.table.DealPressed();
        for (const char choice : c.choices) {
            seat.reply("0", 0);
            choice == 'w' ? seat.table.WarPressed() : seat.table.FoldPressed();
        }
        const int wars = static_cast<int>(std::ranges::count(c.choices, 'w'));
        EXPECT_EQ(seat.model().totalBet, 120 + 100 * wars) << c.name << ": the war raises while the hand runs";
        seat.reply("1", 0);
        EXPECT_EQ(seat.model().totalBet, 120) << c.name;
        const double before = seat.model().dbalance;
        seat.table.Rebet();
        EXPECT_EQ(seat.model().dbalance, before - 120) << c.name;
        seat.table.DealPressed();
        EXPECT_EQ(seat.events.moves.back(), "0,0`100-1`20") << c.name;
    }
}

TEST(CasinoWarRebet, WantsTwiceThePlayAndDropsTheStakesWhenShort) {
    struct Case {
        double balanceAtRebet;
        bool kept;
        std::vector<bool> rebets;
        std::string alert;
    };
    for (const Case& c :
         {Case{220, true, {false}, ""},
          Case{200,
               false,
               {true},
               "Insufficient Funds!: You need to Have twice the Play Amount incase you get cards to go for war!"},
          Case{110, false, {false}, ""}}) {
        Seat seat(c.balanceAtRebet + 120);
        seat.play(100);
        seat.tie(20);
        seat.table.DealPressed();
        seat.reply("1", 0);
        seat.events.alerts.clear();
        seat.table.Rebet();
        EXPECT_EQ(seat.model().isAllowedToRebet, c.kept) << c.balanceAtRebet;
        EXPECT_EQ(seat.events.rebets, c.rebets) << c.balanceAtRebet;
        EXPECT_EQ(seat.model().dbalance, c.kept ? c.balanceAtRebet - 120 : c.balanceAtRebet) << c.balanceAtRebet;
        EXPECT_EQ(seat.model().selectedChipAmt, c.kept ? 100 : 0) << c.balanceAtRebet;
        EXPECT_EQ(seat.table.paidNotSent(), c.kept ? 120 : 0) << c.balanceAtRebet;
        if (!c.alert.empty()) {
            EXPECT_EQ(seat.events.alerts.front(), c.alert);
        }
        seat.table.Rebet();
        EXPECT_EQ(seat.events.rebets.size(), 1U) << "Rebet once a hand";
    }
}

TEST(CasinoWarRebet, TheSpotsWaitForRebetOnceAHandIsOver) {
    Seat seat(1000);
    seat.play(100);
    seat.table.DealPressed();
    seat.reply("1", 0);
    seat.play(10);
    EXPECT_EQ(seat.model().dbalance, 900) << "the kept play is not paid for, so no chip may go on it";
    EXPECT_EQ(seat.table.paidNotSent(), 0);
}

}  // namespace
}  // namespace casino::cards::casino_war
