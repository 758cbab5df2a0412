// The wheels' cases for the test of the practice returns: one for each kind of bet of each wheel, staked on a spot
// that stands for the kind. Where a spot wins too seldom for a few million rounds to tell its return, the case stakes
// every spot of the kind at once, which the one draw of a round shares among them; at the wheel of riches, whose free
// spins only its table plays, each case stakes spots of one kind that do not overlap, through the table.
#include <algorithm>
#include <memory>
#include <set>
#include <stdexcept>

#include "games/digit_wheels/rules/digit_game.h"
#include "games/digit_wheels/rules/practice_returns.h"
#include "games/number_wheels/riches/riches_board.h"
#include "games/number_wheels/riches/riches_messages.h"
#include "games/number_wheels/rules/wheel_game.h"
#include "games/number_wheels/rules/zodiac.h"
#include "games/roulette/rules/layout.h"
#include "games/roulette/rules/racetrack.h"
#include "house/house_seat.h"
#include "house/practice_returns.h"
#include "house/tables/cricket.h"
#include "house/tables/digit_wheels.h"
#include "house/tables/number_wheels.h"
#include "house/tables/roulette.h"
#include "house/tables/wheel_of_riches.h"
#include "house/tables/zodiac.h"

namespace casino::house {
namespace {

using enum BetType;

Stake on(BetType type, int pos, double amount = 1) {
    return {static_cast<int>(type), std::to_string(pos), amount};
}

/// A stake on each spot of `type` that covers none of the numbers of the spots before it.
std::vector<Stake> apart(const NumberGrid& board, BetType type, double amount) {
    std::set<int> covered;
    std::vector<Stake> stakes;
    for (const auto& [spot, numbers] : board.coverage) {
        if (spot.type != type || std::ranges::any_of(numbers, [&](int n) { return covered.contains(n); })) continue;
        covered.insert(numbers.begin(), numbers.end());
        stakes.push_back(on(type, spot.pos, amount));
    }
    return stakes;
}

/// A case that plays `stakes` at the wheel of riches each round, and the free spins that the round wins.
ReturnCase atTheWheelOfRiches(std::string name, const std::vector<Stake>& stakes, int rounds, std::uint64_t seed) {
    auto seat = std::make_shared<HouseSeat>(wheelOfRiches(), "WheelOfRiches");
    seat->floor.random = Random(seed);
    ParamArray records;
    double staked = 0;
    for (const Stake& stake : stakes) {
        records.emplace_back(
            ParamObject{{"bettype", stake.type}, {"betpos", stake.position}, {"betamount", stake.amount}});
        staked += stake.amount;
    }
    auto play = [seat, md = ParamObject{{"MDOS", std::move(records)}}, staked] {
        constexpr double kPurse = 1'000'000;
        seat->account.balance = kPurse;
        seat->sent.clear();
        seat->table->command(seat->account, "MD", md);
        const ParamObject result = seat->last("MR");
        if (result.getString("handid") == "0") throw std::logic_error("the table refused the stakes");
        const int freeSpins = result.getBool("freespin") ? result.getInt("freespincount") : 0;
        for (int spin = 0; spin < freeSpins; ++spin)
            seat->table->command(seat->account, "MD", number_wheels::riches::encodeFreeSpinRequest());
        if (freeSpins > 0 && seat->last("MRFS").getInt("remainingspins") != 0) throw std::logic_error("spins left");
        return RoundMoney{staked, seat->account.balance - kPurse + staked};
    };
    return {std::move(name), number_wheels::riches::kRichesReturn, rounds, std::move(play)};
}

std::vector<ReturnCase> roulettes() {
    const PracticeReturn single = roulette::kSingleZeroReturn;
    const PracticeReturn twelve = roulette::kTwelveNumberReturn;
    // Each kind of bet but the top line returns the most; that one the least.
    const PracticeReturn doubleZero{roulette::kDoubleZeroReturn.most, roulette::kDoubleZeroReturn.most};
    const PracticeReturn topLine{roulette::kDoubleZeroReturn.least, roulette::kDoubleZeroReturn.least};
    std::vector<Stake> neighbours;
    for (int number : roulette::NeighbourbetsList(17)) neighbours.push_back(on(STRAIGHT, number));
    return {
        onSpot("single zero, a number", singleZeroRoulette(), on(STRAIGHT, 17), single, 1'100'000),
        onSpot("single zero, a split", europeanTimer(), on(SPLIT, 12), single, 550'000),
        onSpot("single zero, a street", europeanMiniTimer(), on(STREET, 5), single, 360'000),
        onSpot("single zero, a corner", neighboursTimer(), on(CORNER, 12), single, 260'000),
        onSpot("single zero, the corner of the zero", singleZeroRoulette(), on(ZERO, 9), single, 260'000),
        onSpot("single zero, a line", neighboursMiniTimer(), on(LINE, 3), single, 160'000),
        onSpot("single zero, a dozen", singleZeroRoulette(), on(DOZEN, 2), single, 70'000),
        onSpot("single zero, a column", singleZeroRoulette(), on(COLUMN, 3), single, 70'000),
        onSpot("single zero, red", singleZeroRoulette(), on(OTHER, roulette::kOnRed), single, 35'000),
        onSpots("single zero, 17 and its neighbours", neighboursTimer(), neighbours, single, 200'000),

        onSpot("double zero, the double zero", americanTimer(), on(STRAIGHT, kDoubleZero), doubleZero, 1'100'000),
        onSpot("double zero, the split of the zeros", americanTakeWin(), on(ZERO, 1), doubleZero, 550'000),
        onSpot("double zero, a split", americanTimer(), on(SPLIT, 40), doubleZero, 550'000),
        onSpot("double zero, a street", americanTakeWin(), on(STREET, 12), doubleZero, 360'000),
        onSpot("double zero, a corner", americanTimer(), on(CORNER, 3), doubleZero, 260'000),
        onSpot("double zero, the top line", americanTimer(), on(ZERO, 9), topLine, 200'000),
        onSpot("double zero, a line", americanTimer(), on(LINE, 7), doubleZero, 160'000),
        onSpot("double zero, a dozen", americanTimer(), on(DOZEN, 3), doubleZero, 70'000),
        onSpot("double zero, a column", americanTimer(), on(COLUMN, 1), doubleZero, 70'000),
        onSpot("double zero, even", americanTimer(), on(OTHER, roulette::kOnEven), doubleZero, 35'000),

        onSpot("twelve numbers, a number", twelveNumberRoulette(), on(STRAIGHT, 7), twelve, 340'000),
        onSpot("twelve numbers, a split", twelveNumberRoulette(), on(SPLIT, 7), twelve, 160'000),
        onSpot("twelve numbers, a street", twelveNumberRoulette(), on(STREET, 2), twelve, 100'000),
        onSpot("twelve numbers, a corner", twelveNumberRoulette(), on(CORNER, 4), twelve, 70'000),
        onSpot("twelve numbers, the corner of the zero", twelveNumberRoulette(), on(ZERO, 9), twelve, 70'000),
        onSpot("twelve numbers, a column", twelveNumberRoulette(), on(COLUMN, 2), twelve, 70'000),
        onSpot("twelve numbers, a block", twelveNumberRoulette(), on(DOZEN, 2), twelve, 35'000),
        onSpot("twelve numbers, black", twelveNumberRoulette(), on(OTHER, roulette::kOnBlack), twelve, 35'000),
    };
}

std::vector<ReturnCase> numberWheels() {
    using namespace number_wheels;
    return {
        onSpot("card roulette, the joker", cardRoulette(), on(STRAIGHT, kJoker), kJQK.paysBack(), 420'000),
        onSpot("single chance, a digit", singleChanceTakeWin(), on(STRAIGHT, 7), kSingleChance.paysBack(), 300'000),
        onSpot("zodiac, a sign", zodiacWheelTimer(), on(STRAIGHT, 8), kZodiac.paysBack(), 380'000),
        onSpot("cricket, a player", zivraCricket(), on(STRAIGHT, 4), kCricket.paysBack(), 430'000),
    };
}

std::vector<ReturnCase> digitWheels() {
    using namespace digit_wheels;
    const auto every = [](int type, int results) {
        std::vector<Stake> stakes;
        for (int position = 0; position < results; ++position) stakes.push_back({type, std::to_string(position), 1});
        return stakes;
    };
    return {
        onSpot("double chance, an inner digit", doubleChance(), {dc::kInner, "7", 1}, kDoubleChanceReturn, 320'000),
        onSpot("double chance, an outer digit", doubleChanceTimer(), {dc::kOuter, "3", 1}, kDoubleChanceReturn,
               320'000),
        onSpots("double chance, every number", doubleChance(), every(dc::kNumber, 100), kDoubleChanceReturn, 6'000),
        onSpot("triple wheel, a units digit", tripleWheel(), {tw::kUnits, "7", 1}, kTripleWheelReturn, 290'000),
        onSpots("triple wheel, every pair", tripleWheelTimer(), every(tw::kPair, 100), kTripleWheelReturn, 3'000),
        onSpots("triple wheel, every triple", tripleWheel(), every(tw::kTriple, 1000), kTripleWheelReturn, 2'000),
    };
}

std::vector<ReturnCase> wheelOfRichesCases() {
    const NumberGrid& board = number_wheels::riches::richesBoard();
    using number_wheels::riches::OtherType;
    std::vector<Stake> evenChances;
    for (OtherType half :
         {OtherType::EVEN, OtherType::ODD, OtherType::ONE_TO_EIGHTEEN, OtherType::NINETEEN_TO_THIRTYSIX})
        evenChances.push_back(on(OTHER, static_cast<int>(half), 2));
    // The spread of a round's return is mostly the bonus's, whose rare great multipliers a short run may miss and so
    // think the spread smaller than it is: each case plays some twenty bonuses' worth of rounds. The corners leave a
    // third of the numbers out, and want more.
    const struct {
        const char* name;
        std::vector<Stake> stakes;
        int rounds;
    } plays[] = {
        {"numbers", apart(board, STRAIGHT, 2), 20'000}, {"splits", apart(board, SPLIT, 2), 20'000},
        {"streets", apart(board, STREET, 2), 20'000},   {"corners", apart(board, CORNER, 2), 40'000},
        {"lines", apart(board, LINE, 2), 20'000},       {"dozens", apart(board, DOZEN, 2), 20'000},
        {"columns", apart(board, COLUMN, 2), 20'000},   {"colours", apart(board, OTHER, 2), 20'000},
        {"even chances", evenChances, 20'000},
    };
    std::vector<ReturnCase> cases;
    std::uint64_t seed = 20;
    for (const auto& play : plays)
        cases.push_back(
            atTheWheelOfRiches(std::string("wheel of riches, ") + play.name, play.stakes, play.rounds, ++seed));
    return cases;
}

}  // namespace

std::vector<ReturnCase> wheelReturnCases() {
    std::vector<ReturnCase> cases;
    for (auto family : {roulettes, numberWheels, digitWheels, wheelOfRichesCases}) {
        for (ReturnCase& game : family()) cases.push_back(std::move(game));
    }
    return cases;
}

}  // namespace casino::house
