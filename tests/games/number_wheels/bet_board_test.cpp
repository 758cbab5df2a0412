/*
 * Checks the betting rules on the board alone, without a scene. A small table with a fixed maximum
 * of 100 is filled through the same AddBetRecord that is under test, and the cases then try chips,
 * doubling and the odd/even shortcut against the limits of spot, table and balance. The last cases
 * follow stakes through send, play and Rebet, in that order, to show when money may move.
 */
#include "games/number_wheels/rules/bet_board.h"

#include <gmock/gmock.h>

namespace casino::number_wheels {
namespace {

using enum Reason;
using testing::IsEmpty;

// With a maximum of 40 on a spot and 100 on the table, three spots are enough to reach either
// limit.
WheelSpot spot(int number) {
    return {.bettype = 1, .betpos = std::to_string(number), .minBetLimit = 5, .maxBetLimit = 40};
}

/// A table whose maximum is 100, with these stakes on the spots from 0 on.
struct Table {
    // The stakes land on spots 0, 1, 2 and so on, and each must be accepted, so the balance starts
    // at the money less their sum.
    explicit Table(double money, const std::vector<double>& stakes = {}) : board(money, 100) {
        int number = 0;
        for (const double stake : stakes) EXPECT_THAT(board.AddBetRecord(spot(number++), stake), IsEmpty());
    }

    BetBoard board;
    // This refers into the board of the same object and so must be declared after it. A copied
    // Table would still point at the first one's balance.
    const SplitBalance& balance = board.balance();
};

TEST(BetBoard, ARefusedChipTellsEveryFailedCheckAndChangesNothing) {
    const struct {
        double money;
        std::vector<double> stakes;
        int spot;
        double chip;
        // Refusals are compared in order. With 40, 40 and 20 down from 100, table, purse and spot
        // 0 are all full, so one chip of 5 brings three.
        Refusals expected;
    } cases[] = {
        {12.75, {}, 0, 13, {{ChipAboveBalance}}},
        {500, {}, 0, 2, {{BelowSpotMinimum, 5}}},
        {4, {}, 0, 2, {{ChipAboveBalance}}},
        {500, {}, 0, 50, {{AboveSpotMaximum, 40}}},
        {500, {40}, 0, 5, {{AboveSpotMaximum, 40}}},
        {500, {35}, 0, 10, {{RaisePassesSpotMaximum}}},
        {500, {40, 40, 15}, 3, 10, {{NewBetPassesTableMaximum}}},
        {500, {40, 40, 15}, 2, 10, {{RaisePassesTableMaximum}}},
        {100, {40, 40, 20}, 0, 5, {{TableFull}, {ChipAboveBalance}, {AboveSpotMaximum, 40}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        Table table(c.money, c.stakes);
        const double total = table.board.totalBet();
        EXPECT_EQ(table.board.AddBetRecord(spot(c.spot), c.chip), c.expected);
        EXPECT_EQ(table.board.totalBet(), total);
        EXPECT_EQ(table.balance.total(), c.money - total);
    }
}

TEST(BetBoard, DoublesAllBetsOrNone) {
    EXPECT_EQ(Table(49, {5, 20}).board.DoubleBet(), Refusals{{ShortOfBalance}});
    EXPECT_EQ(Table(500, {20, 20, 15}).board.DoubleBet(), Refusals{{PassesTableMaximum}});
    EXPECT_EQ(Table(500, {5, 25}).board.DoubleBet(), Refusals{{PassesSpotMaximum}});

    // Doubling 25 costs just the 25 left and brings spot 1 to its maximum of 40: reaching a limit
    // is allowed, passing it is not.
    Table table(50, {5, 20});
    EXPECT_THAT(table.board.DoubleBet(), IsEmpty());
    EXPECT_EQ(table.board.getBetAmtOnPos(spot(0)), 10);
    EXPECT_EQ(table.board.getBetAmtOnPos(spot(1)), 40);
    EXPECT_EQ(table.balance.total(), 0);
}

TEST(BetBoard, TheShortcutReckonsWithFiveChipsHoweverManySpotsItCovers) {
    const std::vector spots{spot(0), spot(2), spot(4), spot(6), spot(8), spot(10), spot(12)};
    // Seven spots at 10 would cost 70, yet 50 is enough and 49 is not.
    EXPECT_THAT(Table(50).board.checkOddEvenBet(spots, 10), IsEmpty());
    EXPECT_EQ(Table(49).board.checkOddEvenBet(spots, 10), Refusals{{ShortOfBalance}});
    // 55 on the table and five chips of 10 make 105, over the maximum of 100.
    EXPECT_EQ(Table(500, {30, 25}).board.checkOddEvenBet(spots, 10), Refusals{{PassesTableMaximum}});
    EXPECT_EQ(Table(500, {40}).board.checkOddEvenBet(spots, 10),
              (Refusals{{AboveSpotMaximum, 40}, {PassesSpotMaximum}}));
    // A raise past a spot's maximum is that spot's own refusal when the chips go down, not the shortcut's.
    EXPECT_THAT(Table(500, {35}).board.checkOddEvenBet(spots, 10), IsEmpty());
}

TEST(BetBoard, StakesAreSentOnceAndRefundedOnlyWhilePaid) {
    Table table(100, {10, 20});
    EXPECT_EQ(table.board.send().size(), 2u);
    EXPECT_THAT(table.board.send(), IsEmpty());
    EXPECT_FALSE(table.board.RemoveBet(spot(0)));
    EXPECT_FALSE(table.board.DoubleBet().empty());

    table.board.play();
    EXPECT_THAT(table.board.send(), IsEmpty());
    // The second Rebet must charge nothing: 100 - 30 - 30 = 40, not 10.
    table.board.Rebet();
    table.board.Rebet();
    EXPECT_EQ(table.balance.total(), 40);
    EXPECT_TRUE(table.board.RemoveBet(spot(0)));
    EXPECT_EQ(table.balance.total(), 50);

    table.board.send();
    table.board.play();
    // These stakes were played, so clearing them returns nothing and 50 stays.
    table.board.ClearAllBetOnTable();
    EXPECT_EQ(table.balance.total(), 50);
}

TEST(BetBoard, KeepsABalanceBeyond32Bits) {
    const Table table(5e9 + 0.25, {10});
    EXPECT_EQ(table.balance.total(), 4999999990.25);
}

}  // namespace
}  // namespace casino::number_wheels
