#include "games/roulette/rules/bet_book.h"

#include <gtest/gtest.h>

namespace casino::roulette {
namespace {

using enum BetType;

constexpr Spot k17{STRAIGHT, 17};
constexpr Spot kRedSpot{OTHER, kOnRed};
constexpr double kRich = 1e7;

TEST(BetBook, TellsWhichLimitAChipRanInto) {
    const struct {
        const char* what;
        BetLimits limits;
        std::vector<BetRecord> before;
        BetRecord chip;
        std::optional<Limit> limit;
        double staked = 0;
        double balance = kRich;
    } cases[] = {
        {"exactly the exposure limit", {}, {{k17, 9000}}, {k17, 1000}, std::nullopt, 1000},
        {"past it by a split's half", {}, {{k17, 9000}}, {{SPLIT, 17}, 3000}, Limit::Exposure},
        {"shares are cut to cents", {.STRAIGHTMAX = 0.545}, {{kRedSpot, 5}}, {kRedSpot, 5}, std::nullopt, 5},
        {"the uncut chip counts", {.maxBetLimit = 200, .STRAIGHTMAX = 400}, {}, {k17, 500}, Limit::Exposure},
        {"cut to the maximum", {.maxBetLimit = 200}, {}, {k17, 500}, Limit::CutToSpotMaximum, 200},
        {"a full spot outranks the balance", {.maxBetLimit = 200}, {{k17, 200}}, {k17, 5}, Limit::SpotFull, 0, 1},
        {"raise past the spot", {.maxBetLimit = 200}, {{k17, 150}}, {k17, 100}, Limit::RaisePassesSpot},
        {"below the minimum", {.minBetLimit = 10}, {}, {k17, 5}, Limit::SpotMinimum},
        {"minimum out of reach", {.minBetLimit = 10}, {}, {k17, 5}, Limit::Balance, 0, 7},
        {"above the balance", {}, {}, {k17, 50}, Limit::Balance, 0, 49},
        {"a raise counts its spot twice", {.maxTotalBetLimit = 100}, {{k17, 50}}, {k17, 2}, Limit::RaisePassesTable},
        {"new spot", {.maxTotalBetLimit = 100}, {{k17, 60}}, {kRedSpot, 50}, Limit::NewSpotPassesTable},
        {"full table", {.maxTotalBetLimit = 100}, {{k17, 100}}, {kRedSpot, 2}, Limit::TableFull},
        {"no such spot", {}, {}, {{ZERO, 4}, 10}, std::nullopt},
    };
    for (const auto& c : cases) {
        BetBook book(SingleZero(), c.limits);
        for (const BetRecord& bet : c.before) book.AddBetRecord(bet.spot, bet.amount, kRich);
        const double before = book.totalBet();
        const Placement placement = book.AddBetRecord(c.chip.spot, c.chip.amount, c.balance);
        EXPECT_EQ(placement.limit, c.limit) << c.what;
        EXPECT_EQ(placement.staked, c.staked) << c.what;
        EXPECT_EQ(book.totalBet(), before + c.staked) << c.what;
    }
}

TEST(BetBook, KeepsOneRecordASpotInTheOrderFirstPlayed) {
    BetBook book(SingleZero(), {});
    for (Spot spot : {k17, kRedSpot, k17}) book.AddBetRecord(spot, 10, kRich);
    EXPECT_EQ(book.allBets(), (std::vector<BetRecord>{{k17, 20}, {kRedSpot, 10}}));

    EXPECT_EQ(book.RemoveBet(k17), 20);
    EXPECT_EQ(book.exposure(17), 0);
    book.AddBetRecord(k17, 5, kRich);
    EXPECT_EQ(book.allBets(), (std::vector<BetRecord>{{kRedSpot, 10}, {k17, 5}}));
}

TEST(BetBook, ADoubleCutAtTheTableMaximumChargesOnlyWhatItAdded) {
    BetBook book(SingleZero(), {.maxTotalBetLimit = 100});
    for (int number : {1, 2, 3}) book.AddBetRecord({STRAIGHT, number}, 20, kRich);
    book.AddBetRecord(kRedSpot, 10, kRich);

    EXPECT_EQ(book.doubleAll(), 30);
    EXPECT_EQ(book.allBets(),
              (std::vector<BetRecord>{{{STRAIGHT, 1}, 40}, {{STRAIGHT, 2}, 30}, {{STRAIGHT, 3}, 20}, {kRedSpot, 10}}));
    EXPECT_TRUE(book.BIsTableMaxBetLimit());
    book.RemoveBet(kRedSpot);
    EXPECT_FALSE(book.BIsTableMaxBetLimit());
}

}  // namespace
}  // namespace casino::roulette
