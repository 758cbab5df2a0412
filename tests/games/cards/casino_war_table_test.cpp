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
        // Title and message are joined with ": ", so one expected string checks both. The last
        // argument is dropped.
        alerts.push_back(std::string(title) + ": " + std::string(message));
        lastSeconds = seconds;
    }
    // A hide goes into the same list as the alerts, so a test can check whether it came before an
    // alert or on its own.
    void HideALertBox() override { alerts.push_back("(hidden)"); }
    void play(WarSound) override {}
    void sendMove(const std::string& move) override { moves.push_back(move); }
    void onRebet(bool restaked) override { rebets.push_back(restaked); }
    void HistoryContent() override { history.push_back(0); }

    std::vector<std::string> alerts;
    double lastSeconds = 0;
    std::vector<std::string> moves;
    std::vector<bool> rebets;
    std::vector<int> history;
};

struct Seat {
    explicit Seat(double balance, int maxBet = 10000) : table(events, balance) {
        // The maximum goes in as text and as a number, both from one value, so the two forms
        // agree. The test of the time before the limits passes 0 for it.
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
        // gameOn is true for "0" alone. The tie win is parsed from its text, so "550.0" arrives
        // both as 550 and as "550.0"; text that is not a number makes std::stod throw.
        table.onResult({.playerCard = "H7",
                        .dealerCard = "S7",
                        .handId = "4101",
                        .gameOn = gameOver == "0",
                        .win = win,
                        .tieWin = std::stod(tieWin),
                        .tieWinText = tieWin});
    }
    const CasinoWarPlayerModel& model() const { return table.model(); }

    // Must stay above `table`: members are built in the order they are declared, and the table is
    // handed this recorder when it is built.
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
    // The deal lists pairs joined by "-", here 0 with 100 for the play and 1 with 50 for the tie.
    // The fold after it names the play of 100 alone.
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
        double seconds;  ///< the last alert's
    };
    const std::string twicePlay =
        "Insufficient Funds!: You need to Have twice the Play Amount incase you get cards to go for war!";
    // Chips of 5000, 3000, 1000 and 500 make 9500, and 1000 more would pass 10000, so it is
    // refused whole. With 9000 played and 900 on the tie, another 500 breaks both limits, 1400 on
    // the tie and 10400 in total, and the tie's alert is the one shown. From 230, a play of 100
    // leaves 130; a tie of 50 would leave 80, too little for a war of 100. From 100, a play of 10
    // leaves 90; a tie of 50 would leave 40, which covers the war but not another 50.
    const std::vector<Case> cases{
        {"play reaches the maximum exactly", 50000, {5000, 3000, 1000, 1000}, {}, 10000, 0, 40000, "", 0},
        {"past it, at the maximum",
         50000,
         {5000, 3000, 1000, 1000, 10},
         {},
         10000,
         0,
         40000,
         "Max Bet!: You have reached max bet value",
         1.5},
        {"past it, below the maximum",
         50000,
         {5000, 3000, 1000, 500, 1000},
         {},
         9500,
         0,
         40500,
         "Max Bet!: You will reach max bet value",
         1.5},
        {"tie up to 1000", 50000, {100}, {500, 500}, 100, 1000, 48900, "", 0},
        {"tie past 1000", 50000, {100}, {500, 500, 10}, 100, 1000, 48900, "Max Bet!: Max Tie Bet Value is 1000", 1.5},
        {"the tie's maximum before the table's",
         50000,
         {3000, 3000, 3000},
         {500, 100, 100, 100, 100, 500},
         9000,
         900,
         40100,
         "Max Bet!: Max Tie Bet Value is 1000",
         1.5},
        {"a war's play kept back", 250, {100, 100}, {}, 100, 0, 150, twicePlay, 2},
        {"a war's play kept back from a tie", 230, {100}, {50}, 100, 0, 130, twicePlay, 2},
        {"a tie that would leave less than itself, silently", 100, {10}, {50}, 10, 0, 90, "", 0},
        {"above the balance", 40, {50}, {}, 0, 0, 40, "Insufficient Balance!: You dont have Enough Balance", 2},
    };
    for (const Case& c : cases) {
        Seat seat(c.balance);
        for (const int chip : c.plays) seat.play(chip);
        for (const int chip : c.ties) seat.tie(chip);
        EXPECT_EQ(seat.table.play(), c.play) << c.name;
        EXPECT_EQ(seat.table.tie(), c.tieAmount) << c.name;
        EXPECT_EQ(seat.table.balance(), c.balanceAfter) << c.name;
        EXPECT_EQ(seat.table.totalBet(), c.play + c.tieAmount) << c.name;
        EXPECT_EQ(seat.events.alerts.empty() ? "" : seat.events.alerts.back(), c.lastAlert) << c.name;
        EXPECT_EQ(seat.events.lastSeconds, c.seconds) << c.name;
        // A place has one record however many chips went on it: the four chips of the first case
        // make one.
        EXPECT_EQ(seat.table.ledger().records().size(), (c.play > 0 ? 1U : 0U) + (c.tieAmount > 0 ? 1U : 0U))
            << c.name << ": a refused chip leaves no record";
        EXPECT_EQ(seat.table.paidNotSent(), c.play + c.tieAmount) << c.name;
    }
}

TEST(CasinoWarStakes, ATieNeedsAPlayAndAChipNeedsAChoice) {
    Seat seat(1000);
    seat.table.PlaceChips();
    seat.tie(50);
    EXPECT_THAT(seat.events.alerts,
                ElementsAre("SelectChips: Select a chip first!", "PlaceBet: Place bet first before tie Bet"));
    EXPECT_EQ(seat.table.balance(), 1000);
    EXPECT_TRUE(seat.table.ledger().empty());
}

TEST(CasinoWarStakes, BeforeTheLimitsComeEveryChipIsRefused) {
    Seat seat(1000, 0);
    // With a maximum of 0, 0 + 10 already passes it. The alert is the "will reach" one even though
    // the stake of 0 equals the maximum.
    seat.play(10);
    EXPECT_THAT(seat.events.alerts, ElementsAre("Max Bet!: You will reach max bet value"));
    EXPECT_EQ(seat.table.balance(), 1000);
}

TEST(CasinoWarStakes, DoubleAndClear) {
    Seat seat(500);
    seat.play(200);
    seat.table.DoubleBtnPressed();  // 300 left would not cover a war of 400
    EXPECT_EQ(seat.table.play(), 200);
    EXPECT_EQ(seat.table.balance(), 300);
    EXPECT_EQ(seat.events.alerts.at(0),
              "Insufficient Funds!: You need to Have twice the Play Amount incase you get "
              "cards to go for war!");
    Seat rich(5000);
    rich.play(200);
    rich.tie(50);
    // 5000 less 200 and 50 is 4750; doubling the play takes 200 more and leaves 4550.
    rich.table.DoubleBtnPressed();
    EXPECT_EQ(rich.table.play(), 400);
    EXPECT_EQ(rich.table.tie(), 50) << "the tie is never doubled";
    EXPECT_EQ(rich.table.balance(), 4550);
    rich.table.ClearPressed();
    EXPECT_EQ(rich.table.balance(), 5000);
    EXPECT_EQ(rich.table.totalBet(), 0);
    EXPECT_EQ(rich.table.paidNotSent(), 0);
    rich.play(10);
    EXPECT_EQ(rich.table.play(), 10) << "the validated amounts went with the stakes";

    // What Double would leave covers a war but not the chip picked.
    Seat small(60);
    small.play(10);
    small.table.SelectChips(100);
    // 60 less the play of 10 is 50, and doubling would leave 40: enough for a war of 20, short of
    // the picked chip of 100. That chip is selected but not placed, yet it decides the refusal.
    small.table.DoubleBtnPressed();
    EXPECT_THAT(small.events.alerts, ElementsAre("Insufficient Balance!: You dont have Enough Balance"));
    // The same text shows for 2 seconds when a chip is refused and for 1.5 when Double is.
    EXPECT_EQ(small.events.lastSeconds, 1.5);
    EXPECT_EQ(small.table.play(), 10);
    EXPECT_EQ(small.table.balance(), 50);
}

TEST(CasinoWarReplies, TheBalanceTakesEveryWinAndTheHandsWinTheTiesOrElseTheWin) {
    Seat seat(1000);
    seat.play(100);
    seat.table.DealPressed();
    seat.reply("1", 200);
    EXPECT_EQ(seat.table.balance(), 1100);
    EXPECT_EQ(seat.model().winAmountInOneHand, 200);
    EXPECT_EQ(seat.model().tieWinAmountInOneHand, 0);

    Seat tied(1000);
    tied.play(100);
    tied.tie(50);
    tied.table.DealPressed();
    // The win is paid although the hand stays open. `win` and the tie's win are both 550 and the
    // balance grows by 550 once; adding both would give 1950.
    tied.reply("0", 550, "550.0");
    EXPECT_EQ(tied.table.balance(), 850 + 550);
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
    // The deal was answered by the reply above, so nothing is waited for any more. Taking this one
    // too would make 1400 and add a second history entry.
    seat.reply("1", 500);
    EXPECT_EQ(seat.table.balance(), 900);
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
            // War and Fold work only on an open choice, so each needs its own reply with "0"
            // first; two wars need two.
            seat.reply("0", 0);
            choice == 'w' ? seat.table.WarPressed() : seat.table.FoldPressed();
        }
        const int wars = static_cast<int>(std::ranges::count(c.choices, 'w'));
        EXPECT_EQ(seat.table.totalBet(), 120 + 100 * wars) << c.name << ": the war raises while the hand runs";
        // This answers the last move, and the bet falls back to the first stakes: after two wars,
        // from 320 to 120.
        seat.reply("1", 0);
        EXPECT_EQ(seat.table.totalBet(), 120) << c.name;
        const double before = seat.table.balance();
        seat.table.Rebet();
        EXPECT_EQ(seat.table.balance(), before - 120) << c.name;
        seat.table.DealPressed();
        // The play goes out as 100 again, not as the amount the wars had raised it to.
        EXPECT_EQ(seat.events.moves.back(), "0,0`100-1`20") << c.name;
    }
}

TEST(CasinoWarRebet, WantsTwiceThePlayAndDropsTheStakesWhenShort) {
    struct Case {
        double balanceAtRebet;
        bool kept;
        std::vector<std::string> alerts;
    };
    // Paying the 120 again would leave 100 of 220, just enough for a war, but 80 of 200, which is
    // refused. With 110 the stakes themselves cannot be paid, and a different alert says so, after
    // a hide.
    for (const Case& c :
         {Case{220, true, {"(hidden)"}},
          Case{200,
               false,
               {"Insufficient Funds!: You need to Have twice the Play Amount incase you get cards to go for war!"}},
          Case{110,
               false,
               {"(hidden)",
                "Insufficient Balance!: You dont have balance to rebet previous total chips, Please Update chips!"}}}) {
        // The 120 staked below comes off first, so the balance at Rebet is the case's number.
        Seat seat(c.balanceAtRebet + 120);
        seat.play(100);
        seat.tie(20);
        seat.table.DealPressed();
        seat.reply("1", 0);
        seat.events.alerts.clear();
        seat.table.Rebet();
        EXPECT_EQ(seat.events.rebets, std::vector<bool>{c.kept}) << c.balanceAtRebet;
        EXPECT_EQ(seat.table.balance(), c.kept ? c.balanceAtRebet - 120 : c.balanceAtRebet) << c.balanceAtRebet;
        EXPECT_EQ(seat.table.play(), c.kept ? 100 : 0) << c.balanceAtRebet;
        EXPECT_EQ(seat.table.paidNotSent(), c.kept ? 120 : 0) << c.balanceAtRebet;
        EXPECT_EQ(seat.events.alerts, c.alerts) << c.balanceAtRebet;
        // Pressed a second time, whether the first was kept or refused, it must not report again.
        seat.table.Rebet();
        EXPECT_EQ(seat.events.rebets.size(), 1U) << "Rebet once a hand";
    }
}

TEST(CasinoWarRebet, TheSpotsWaitForRebetOnceAHandIsOver) {
    Seat seat(1000);
    seat.play(100);
    seat.table.DealPressed();
    seat.reply("1", 0);
    // If this chip were taken, the balance would be 890 and the play 110, with only 10 of it paid.
    seat.play(10);
    EXPECT_EQ(seat.table.balance(), 900) << "the kept play is not paid for, so no chip may go on it";
    EXPECT_EQ(seat.table.paidNotSent(), 0);
}

}  // namespace
}  // namespace casino::cards::casino_war
