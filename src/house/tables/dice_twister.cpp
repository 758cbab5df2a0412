/*
 * Runs the dice twister for both the player-spun and the timed table, which share one game class
 * and differ in the schedule. Stakes are turned into spots by one helper that the limit check and
 * the payout both use, so a stake that names no spot is refused by the first and pays nothing in
 * the second. The drawn dice travel as text: the draw writes them, and the payout and the messages
 * read them back. The room can also ask for the limits and returns, which are answered from the
 * same constants that judge and pay the stakes.
 */
#include "house/tables/dice_twister.h"

#include <algorithm>
#include <array>
#include <map>
#include <string>

#include "games/dice/board/board_wire.h"
#include "games/dice/twister/rules/practice_returns.h"
#include "games/dice/twister/rules/twister_game.h"
#include "platform/core/numbers.h"

namespace casino::house {
namespace {

using namespace dice::twister;

// These limits are both told to the room by answer and enforced by accepts, so a change here
// reaches the two together.
constexpr double kMinBet = 5;
constexpr double kMaxBet = 1000;
constexpr int kMaxStraightPlays = 3;

// hiMidLowOf and evenOddOf index these two arrays, so the order of the texts must follow the
// positions those functions give.
const char* const kHiMidLow[] = {"hi", "mid", "low"};
const char* const kEvenOdd[] = {"even", "odd", "mix"};
// Indexed by the number of dice showing a face, less one.
const char* const kKinds[] = {"single", "double", "triple"};

// The type is cast before it is known to be valid; isSpot then decides whether type and position
// name a spot, so callers must go through here before they use either.
std::optional<SpotKey> spotOf(const Stake& stake) {
    const auto position = parseInt(stake.position);
    if (!position) return std::nullopt;
    const SpotKey spot{static_cast<BetType>(stake.type), *position};
    if (!isSpot(spot)) return std::nullopt;
    return spot;
}

/// "double4,single6": each face shown, in die order, with how often.
std::string facesFlag(const Dice& dice) {
    std::string flag;
    for (std::size_t i = 0; i < dice.size(); ++i) {
        // Searches just the dice before this one; a match means the face is already written. With
        // 4, 4, 6 the first die gives "double4", the second is skipped and the third gives
        // "single6".
        if (std::find(dice.begin(), dice.begin() + static_cast<long>(i), dice[i]) !=
            dice.begin() + static_cast<long>(i))
            continue;
        if (!flag.empty()) flag += ',';
        flag += kKinds[timesShown(dice[i], dice) - 1] + std::to_string(dice[i]);
    }
    return flag;
}

class DiceTwister final : public Game {
public:
    // Answers the two questions about limits and returns; nullopt for any other command tells the
    // caller that this game has no answer to it.
    std::optional<Answer> answer(std::string_view cmd, const ParamObject&) const override {
        if (cmd == "BETDETAILS_REQ") {
            return Answer{"BETDETAILS",
                          {{"MINBET", kMinBet}, {"MAXBET", kMaxBet}, {"MAXSTRAIGHTPLAYS", kMaxStraightPlays}}};
        }
        if (cmd != "PAYOUTDETAILS_REQ") return std::nullopt;
        // Keeps the order of kTotalReturns, which is also the order that totalPositionOf indexes
        // in the payout.
        ParamArray totals(kTotalReturns.begin(), kTotalReturns.end());
        return Answer{"PAYOUTDETAILS",
                      {{"ONEOFAKINDBETSPAY", kFaceReturns[0]},
                       {"TWOOFAKINDBETSPAY", kFaceReturns[1]},
                       {"THREEOFAKINDBETSPAY", kFaceReturns[2]},
                       {"HIGHBETSPAY", kHiMidLowReturns[kHigh]},
                       {"MIDBETSPAY", kHiMidLowReturns[kMid]},
                       {"LOWBETSPAY", kHiMidLowReturns[kLow]},
                       {"ALLEVENBETSPAY", kEvenOddReturns[kEven]},
                       {"ALLODDBETSPAY", kEvenOddReturns[kOdd]},
                       {"MIXBETSPAY", kEvenOddReturns[kMix]},
                       {"total", std::move(totals)}}};
    }

    /// Only what the board writes: whole-number positions and amounts of money.
    std::optional<ParamObject> asBetSubmission(const ParamObject& params) const override {
        // Decoding serves as a check here: its result is dropped and the parameters go on as they
        // came.
        if (!dice::decodeBetSubmission(params)) return std::nullopt;
        return params;
    }

    /// Faces, high-mid-low, even-odd-mix, and the totals.
    std::size_t spots() const override { return kFaces + 3 + 3 + kTotals; }

    /// The limits the room is told: each spot from the minimum, a spot and the table up to the maximum (a total spot
    /// within it too), and faces on at most three spots. The board takes no first chip on a spot below the minimum,
    /// so a spot holds at least that; the timed room sends its round whatever the total, which then holds it too.
    bool accepts(std::span<const Stake> stakes) const override {
        // Keyed by type and position, so stakes on one spot are added up before the minimum is
        // tested: 3 and 3 on one face make 6 and pass the minimum of 5.
        std::map<std::pair<int, int>, double> bySpot;
        double table = 0;
        for (const Stake& stake : stakes) {
            const auto spot = spotOf(stake);
            if (!spot) return false;
            bySpot[{stake.type, spot->position}] += stake.amount;
            table += stake.amount;
        }
        // Counts map entries, not stakes, so raising a face twice still uses one of the three
        // straight plays.
        const auto faces = std::ranges::count_if(
            bySpot, [](const auto& entry) { return entry.first.first == static_cast<int>(BetType::STRAIGHT); });
        const bool fromMinimum = std::ranges::all_of(bySpot, [](const auto& entry) { return entry.second >= kMinBet; });
        return fromMinimum && table <= kMaxBet && faces <= kMaxStraightPlays;
    }

    Outcome draw(Random& random) const override {
        return {writeDice({random.below(kFaces) + 1, random.below(kFaces) + 1, random.below(kFaces) + 1})};
    }

    // For the three group bets the winning position is worked out from the dice, and the stake is
    // paid if its own position is the same. A straight bet instead pays by how many dice show its
    // face.
    double payout(const Stake& stake, const Outcome& outcome) const override {
        const auto spot = spotOf(stake);
        const auto dice = readDice(outcome.result);
        if (!spot || !dice) return 0;
        // Gives the return of the drawn position when the stake is on it, otherwise 0.
        const auto at = [&](auto returns, int position) { return spot->position == position ? returns : 0.0; };
        switch (spot->type) {
            case BetType::STRAIGHT: {
                const int times = timesShown(spot->position, *dice);
                // The zero case must come first: times - 1 would turn into a huge index once cast
                // to an unsigned type.
                return times == 0 ? 0 : stake.amount * kFaceReturns[static_cast<std::size_t>(times - 1)];
            }
            case BetType::HI_MID_LOW: {
                const int position = hiMidLowOf(totalOf(*dice));
                return stake.amount * at(kHiMidLowReturns[static_cast<std::size_t>(position)], position);
            }
            case BetType::EVEN_ODD: {
                const int position = evenOddOf(*dice);
                return stake.amount * at(kEvenOddReturns[static_cast<std::size_t>(position)], position);
            }
            case BetType::TOTAL: {
                const int position = totalPositionOf(*dice);
                return stake.amount * at(kTotalReturns[static_cast<std::size_t>(position)], position);
            }
            case BetType::NONE: break;
        }
        return 0;
    }

    void describeEarly(const Outcome& outcome, ParamObject& early) const override {
        const Dice dice = readDice(outcome.result).value_or(Dice{});
        early.put("dice1result", std::to_string(dice[0]))
            .put("dice2result", std::to_string(dice[1]))
            .put("dice3result", std::to_string(dice[2]));
    }

    /// Every value a text, as the room reads them.
    void describe(const Settlement& settlement, ParamObject& result) const override {
        // The dice fields come from describeEarly, so the early message and the full result are
        // written by the same code and agree on the dice.
        const Dice dice = readDice(settlement.outcome.result).value_or(Dice{});
        describeEarly(settlement.outcome, result);
        result.put("dicestotal", std::to_string(totalOf(dice)))
            .put("totalflag", std::to_string(totalPositionOf(dice)))
            .put("hmlflag", kHiMidLow[hiMidLowOf(totalOf(dice))])
            .put("eomflag", kEvenOdd[evenOddOf(dice)])
            .put("facesflag", facesFlag(dice));
    }
};

}  // namespace

TablePlan diceTwister() {
    return {std::make_unique<DiceTwister>(), std::nullopt};
}

TablePlan diceTwisterTimer() {
    return {std::make_unique<DiceTwister>(), kDiceTwisterTimed};
}

}  // namespace casino::house
