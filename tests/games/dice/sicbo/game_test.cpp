// Sic bo's game part on the board: its limits and payouts on the spots, and a round's reply told to the board, with
// every winner lit green where staked and yellow where not, and bad dice lighting and paying nothing.
#include <gmock/gmock.h>

#include "games/dice/board_fixture.h"
#include "games/dice/sicbo/rooms/sicbo_rooms.h"
#include "games/dice/sicbo/sicbo_game.h"

namespace casino::dice::sicbo {
namespace {

using testing::ElementsAre;

// Spots are addressed by plain int pairs in these tests, and the enum needs an explicit cast to
// fit them.
constexpr int kOneDice = static_cast<int>(BetType::OneDice);
constexpr int kDoubleDice = static_cast<int>(BetType::DoubleDice);
constexpr int kPair = static_cast<int>(BetType::PairCombination);
constexpr int kSmallBig = static_cast<int>(BetType::SmallBig);
constexpr int kSum = static_cast<int>(BetType::Sum);

/// A board that says it is timed and counts its clock's corrections.
class TimedProbe final : public BetRegionGameLogic {
public:
    using BetRegionGameLogic::BetRegionGameLogic;
    // The answer is read from the field on each call, so the fixture can set it after the board is
    // built.
    bool IsTimerGame() const override { return timed; }
    // The override counts and does not call the base, so no clock is really corrected.
    void SetCorrectTimer() override { ++corrections; }

    bool timed = true;
    int corrections = 0;
};

class SicBoRound : public testing::Test {
protected:
    void SetUp() override { make(false); }

    // Builds a fresh board with 1000, but the screen and link belong to the fixture and live on.
    // Rolls and sent bets therefore add up over several boards in one test.
    void make(bool timed) {
        board_ = std::make_unique<TimedProbe>(
            BoardParts{.screen = screen, .game = game, .link = link, .rules = kSicBoRules, .balance = 1000});
        board_->timed = timed;
        // The spots are handed to the board before the limits and payouts, which are stored on
        // those same regions.
        for (BetRegion& region : game.spots()) board_->OnBetRegionCreated(std::move(region));
        board_->setChips(kSicBoChips);
        board_->Init();
        applyLimits(*board_, practiceLimits());
        applyPayouts(*board_, practicePayouts());
    }

    BetRegionGameLogic& board() { return *board_; }
    void place(int type, int pos, double chip) {
        board().SelectChip(chip);
        board().PlaceBet({type, pos});
    }
    RoundReply reply(const Dice& dice, double win = 0) {
        ParamObject result{{"comment", "0"}, {"handid", "4101"}, {"realchips", 990.0}, {"winamount", win}};
        // The winners are dereferenced unchecked, so this is for valid dice. Replies with bad dice
        // are put together by hand in the tests.
        describeWinners(*winnersOf(dice), result);
        return readRoundReply(result);
    }
    // Plays a round to its end: the bets go out first, then the reply is taken, then the board
    // hears one stop for each of the three dice.
    void play(const RoundReply& round) {
        board().PlayGame();
        takeRound(board(), round);
        for (int die = 0; die < 3; ++die) board().CheckOnStopRotation();
    }

    RecordingScreen screen;
    SicBoGame game;
    RecordingLink link;
    std::unique_ptr<TimedProbe> board_;
};

TEST_F(SicBoRound, LightsEveryWinnerGreenWhereStakedAndYellowWhereNotAndScoresTheDice) {
    place(kOneDice, 2, 10);
    place(kSmallBig, kSmall, 25);
    place(kSum, 0, 5);
    // The dice make 9, so small wins and the 5 on sum position 0 loses. A losing stake gets no
    // light at all.
    play(reply({2, 2, 5}, 70));
    const auto green = [](int type, int pos) { return LitSpot{{type, pos}, SpotLight::Green}; };
    const auto yellow = [](int type, int pos) { return LitSpot{{type, pos}, SpotLight::Yellow}; };
    EXPECT_THAT(screen.lit,
                ElementsAre(green(kOneDice, 2), yellow(kOneDice, 5), yellow(kDoubleDice, 2),
                            yellow(kPair, pairPosition(2, 5)), green(kSmallBig, kSmall), yellow(kSum, 9 - kSumOffset)));
    EXPECT_EQ(screen.dice, (std::array{2, 2, 5}));
    EXPECT_EQ(screen.score, "9");
    EXPECT_EQ(screen.handId, "4101");
    // The reply says 990 in realchips, yet the board must hold 1030: it works from its own stakes
    // of 10 + 25 + 5 and the win.
    EXPECT_EQ(board().GetBalance(), 1000 - 40 + 70);
    ASSERT_EQ(link.sent.size(), 1u);
    EXPECT_EQ(link.sent[0].size(), 3u);
}

TEST_F(SicBoRound, ADieOrPositionNoneOfTheBoardsLightsNothingAndAnUnreadableWinPaysNothing) {
    place(kOneDice, 2, 10);
    // The win is the text "500" where the other replies hold a number, so it counts as no win. No
    // winning positions are given either.
    ParamObject unpaid{{"comment", "0"},   {"result1", 2},       {"result2", 2},      {"result3", 5},
                       {"handid", "4101"}, {"realchips", 990.0}, {"winamount", "500"}};
    play(readRoundReply(unpaid));
    EXPECT_EQ(board().GetBalance(), 990) << "no win from a text amount";
    EXPECT_EQ(screen.handId, kUnstakedHand);
    EXPECT_FALSE(board().IsGameInProgress());

    // Rebet pays the 10 again, taking 990 to 980, which is the base for the last balance in this
    // test.
    board().Rebet();
    ParamObject bad = unpaid;
    bad.put("result2", 9).put("winamount", 500.0);
    // The counter already holds the first round's roll, so the check is made against its value at
    // this point.
    const int rolls = screen.rolls;
    play(readRoundReply(bad));
    EXPECT_TRUE(screen.lit.empty());
    EXPECT_EQ(screen.rolls, rolls + 1) << "the dice still roll, so that the round settles";
    EXPECT_EQ(screen.dice, (std::array{2, 2, 5})) << "and rest on the faces they showed";
    // One bad die voids all three results, although 2 and 5 were valid by themselves.
    EXPECT_EQ(board().Results(), (std::array{-1, -1, -1}));
    EXPECT_EQ(screen.score, "");
    EXPECT_THAT(screen.history.back()[2], testing::EndsWith("-1     -1     -1"));
    EXPECT_EQ(board().GetBalance(), 980 + 500) << "the win still came readable";
}

TEST_F(SicBoRound, AWinningPositionThatNamesNoSpotKeepsTheResultsFacesAndWhatLitBeforeIt) {
    place(kOneDice, 3, 10);
    play(reply({2, 2, 5}));
    board().Rebet();
    ParamObject result{{"comment", "0"}, {"handid", "4102"}, {"realchips", 1000.0}, {"winamount", 20.0}};
    describeWinners(*winnersOf({3, 3, 4}), result);
    // This replaces the pair's position in an otherwise correct reply. On 3, 3, 4 the double
    // three, small and the total of 10 win too, but they stay dark: just the two single faces are
    // lit.
    result.put("pairwinpositions", 9);
    play(readRoundReply(result));
    EXPECT_EQ(screen.dice, (std::array{3, 3, 4}));
    EXPECT_THAT(screen.lit,
                ElementsAre(LitSpot{{kOneDice, 3}, SpotLight::Green}, LitSpot{{kOneDice, 4}, SpotLight::Yellow}));
    EXPECT_EQ(screen.score, "10");
    // The first round lost its 10 and Rebet took another, so 980 is left before the win.
    EXPECT_EQ(board().GetBalance(), 980 + 20) << "and the win is paid";
}

TEST_F(SicBoRound, ARefusedRoundKeepsTheChipsForAnotherPlayAndOnlyATimedBoardResetsItsClock) {
    for (const bool timed : {false, true}) {
        make(timed);
        place(kOneDice, 4, 10);
        board().PlayGame();
        takeRound(board(), readRoundReply({{"comment", "1"}}));
        EXPECT_EQ(screen.alert(), kServerProblem);
        // The chip is still on its spot after the refusal, so the next PlayGame sends it again
        // without a Rebet.
        EXPECT_EQ(board().onSpot({kOneDice, 4}), 10);
        EXPECT_FALSE(board().IsGameInProgress());
        EXPECT_EQ(board_->corrections, 0) << "a refusal leaves the clock";
        const int rolls = screen.rolls;
        board().PlayGame();
        takeRound(board(), reply({4, 4, 4}));
        EXPECT_EQ(screen.rolls, rolls + 1);
        // The clock is corrected when the accepted reply is taken; the dice have not been reported
        // stopped here.
        EXPECT_EQ(board_->corrections, timed ? 1 : 0);
    }
    // Two plays on each of two boards. A refused play counts, since its bets had already gone out.
    EXPECT_EQ(link.sent.size(), 4u);
}

TEST_F(SicBoRound, TheDiceRollOnTheWholeTableAndLeaveTheZoomInputAlone) {
    ZoomedCamera table;
    link.zoom = &table.zoom;
    // The board is rebuilt so that it starts with the zoom already on the link.
    make(false);
    table.zoomIn();
    // The flag is set by hand to a known value, so that a change made by the roll or by the stop
    // of the dice would show at the end.
    table.zoom.iswheelstopped = false;
    place(kOneDice, 2, 10);
    board().PlayGame();
    takeRound(board(), readRoundReply({{"comment", "1"}}));
    EXPECT_FALSE(table.whole()) << "a refused round rolls nothing";
    board().PlayGame();
    takeRound(board(), reply({2, 3, 5}, 20));
    EXPECT_TRUE(table.whole());
    for (int die = 0; die < 3; ++die) board().CheckOnStopRotation();
    EXPECT_FALSE(table.zoom.iswheelstopped);
}

TEST_F(SicBoRound, TheTotalsTakeTheGamesLimitsWhateverTheReplySays) {
    TableLimits told = practiceLimits();
    // Small and big alone get limits unlike the practice ones. Both their spots must show 3 to 7
    // while the board's totals stay at 2 and 1000.
    told.byType[static_cast<std::size_t>(kSmallBig)] = {3, 7};
    applyLimits(board(), told);
    EXPECT_EQ(board().MinBetLimit(), 2);
    EXPECT_EQ(board().MaxBetLimit(), 1000);
    const struct {
        int type, pos;
        double minimum, maximum, payout;
    } spots[] = {{kSum, 0, 1, 15, 68},    {kSum, 6, 1, 150, 6.5},  {kSum, 7, 1, 150, 6.5},   {kSum, 13, 1, 15, 68},
                 {kSmallBig, 0, 3, 7, 1}, {kSmallBig, 1, 3, 7, 1}, {kOneDice, 6, 1, 200, 1}, {kPair, 14, 1, 100, 6}};
    for (const auto& spot : spots) {
        const BetRegion* region = board().GetBetRegion(spot.type, spot.pos);
        // A missing spot ends the test here, before the pointer is dereferenced below.
        ASSERT_NE(region, nullptr) << spot.type << "/" << spot.pos;
        EXPECT_EQ(region->betInfo.minRegionLimit, spot.minimum) << spot.type << "/" << spot.pos;
        EXPECT_EQ(region->betInfo.maxRegionLimit, spot.maximum) << spot.type << "/" << spot.pos;
        EXPECT_EQ(region->betInfo.payout, spot.payout) << spot.type << "/" << spot.pos;
    }
    // 25 is well within the balance and the board's total, so it is the spot's own maximum of 15
    // that refuses it.
    place(kSum, 0, 25);
    EXPECT_EQ(screen.alert(), "The maximum allowed bet for SUM is 15.");
}

}  // namespace
}  // namespace casino::dice::sicbo
