// Every practice game keeps an edge, and pays back what its rules window says: each case plays its rounds and holds
// the measured return to the stated one, within a tolerance drawn from the rounds' own spread.
#include "house/practice_returns.h"

#include <gmock/gmock.h>

#include <cmath>

namespace casino::house {
namespace {

/// How many standard errors a measured return may stray. The rounds are seeded, so a case passes or fails the same
/// way on every run; this wide a band keeps a true return's chance of failing below one in a hundred thousand.
constexpr double kStandardErrors = 4.5;

struct Measured {
    double ratio = 0;
    double tolerance = 0;
};

/// The ratio of what came back to what was staked, and its tolerance: the ratio's standard error by the delta
/// method, over the rounds' sums.
Measured measure(const ReturnCase& game) {
    double staked = 0;
    double returned = 0;
    double stakedSquares = 0;
    double returnedSquares = 0;
    double products = 0;
    for (int round = 0; round < game.rounds; ++round) {
        const RoundMoney money = game.play();
        staked += money.staked;
        returned += money.returned;
        stakedSquares += money.staked * money.staked;
        returnedSquares += money.returned * money.returned;
        products += money.staked * money.returned;
    }
    const double n = game.rounds;
    const double ratio = returned / staked;
    // Each round's residual, returned - ratio x staked, has a mean of 0 and this mean square.
    const double residual = (returnedSquares - 2 * ratio * products + ratio * ratio * stakedSquares) / n;
    const double error = std::sqrt(residual / n) / (staked / n);
    return {ratio, kStandardErrors * error};
}

std::vector<ReturnCase> allCases() {
    std::vector<ReturnCase> cases = wheelReturnCases();
    for (ReturnCase& table : tableReturnCases()) cases.push_back(std::move(table));
    return cases;
}

TEST(PracticeReturns, EveryHouseGameKeepsAnEdgeAndPaysBackWhatItsRulesWindowSays) {
    for (const ReturnCase& game : allCases()) {
        EXPECT_TRUE(keepsAnEdge(game.declared))
            << game.name << " states " << game.declared.least << " to " << game.declared.most;
        const Measured measured = measure(game);
        EXPECT_GE(measured.ratio, game.declared.least - measured.tolerance) << game.name;
        EXPECT_LE(measured.ratio, game.declared.most + measured.tolerance) << game.name;
        // A case too short to tell 0.99 from 1 proves nothing.
        EXPECT_LT(measured.tolerance, 0.03) << game.name << ": play more rounds";
    }
}

}  // namespace
}  // namespace casino::house
