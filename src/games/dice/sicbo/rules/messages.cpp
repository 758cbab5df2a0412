/*
 * Translates between the server's keyed parameters and the table's limits, payouts and round
 * results. Each reader checks all its values before it returns a result, so a caller gets a
 * complete one or none. Small helpers set the rule for absent keys, and the readers decide which
 * keys may not be absent. A round reply is the exception to all or nothing: its comment, its
 * winners and its win are read independently. The encoders use the same keys as the readers, so a
 * renamed key must change on both sides.
 */
#include "games/dice/sicbo/rules/messages.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "platform/core/text.h"
#include "session/money.h"

namespace casino::dice::sicbo {
namespace {

// The row number is the `BetType` value and also the index into `byType`, so the rows must keep
// the enum's order: row 2 is `PairCombination`. `Sum` would be row 6 and has no keys, so its
// limits are neither read nor written here.
constexpr std::array kLimitKeys{
    std::array{"minsinglebet", "maxsinglebet"},
    std::array{"mindoublebet", "maxdoublebet"},
    std::array{"minpaircombinationbet", "maxpaircombinationbet"},
    std::array{"mintriplebet", "maxtriplebet"},
    std::array{"minanytriplebet", "maxanytriplebet"},
    std::array{"minsmallbigbet", "maxsmallbigbet"},
};

/// An absent amount is 0; one of another type, or no money, is none.
std::optional<double> moneyOrZero(const ParamObject& params, std::string_view key) {
    if (!params.contains(key)) return 0.0;
    // An amount that is there but cannot be read gives none and not 0, so callers can tell a bad
    // value from a missing one.
    return findMoney(params, key);
}

std::optional<int> intOrZero(const ParamObject& params, std::string_view key) {
    if (!params.contains(key)) return 0;
    return params.findInt(key);
}

/// An absent list is empty; none when it is no list of ints.
std::optional<std::vector<int>> ints(const ParamObject& params, std::string_view key) {
    std::vector<int> values;
    if (!params.contains(key)) return values;
    const ParamArray* array = params.findArray(key);
    if (!array) return std::nullopt;
    for (const ParamValue& value : *array) {
        const auto* number = value.as<std::int64_t>();
        // The range is checked before the cast, because a wide value would otherwise wrap into a
        // believable position: 4294967297 would become 1. One bad entry rejects the whole list.
        if (!number || *number < INT32_MIN || *number > INT32_MAX) return std::nullopt;
        values.push_back(static_cast<int>(*number));
    }
    return values;
}

/// "none" is -1 or, for the kinds that count from 1, anything below 1. Any other position stands as it came: one
/// that names no spot ends the lit spots there (`litSpots`).
std::optional<int> winningPosition(std::optional<int> position, BetType type) {
    if (!position) return std::nullopt;
    // Kinds that count by face have no position 0, so an absent key, read as 0, becomes -1 there.
    // Small or big and the totals do have one: an absent "smallbigpos" stays 0 and means small,
    // and an absent "totalwinpositions" means total 4.
    if (const Positions positions = positionsOf(type); positions.first > 0 && *position < positions.first) return -1;
    return position;
}

std::optional<Winners> readWinners(const ParamObject& params) {
    Winners winners;
    for (std::size_t die = 0; die < winners.dice.size(); ++die) {
        const auto face = intOrZero(params, "result" + std::to_string(die + 1));
        // This makes the dice required: an absent "result1" reads as 0, which is no face, and the
        // winners are none.
        if (!face || !isFace(*face)) return std::nullopt;
        winners.dice[die] = *face;
    }
    const auto smallBig = winningPosition(intOrZero(params, "smallbigpos"), BetType::SmallBig);
    const auto doubleDice = winningPosition(intOrZero(params, "pairwinpositions"), BetType::DoubleDice);
    const auto triple = winningPosition(intOrZero(params, "tripletpositions"), BetType::TripleDice);
    const auto total = winningPosition(intOrZero(params, "totalwinpositions"), BetType::Sum);
    const auto pairs = ints(params, "paircombinationwinpositions");
    // Emptiness is tested on the optionals, not on the positions, so a -1 for "no winner" passes
    // and only an unreadable value stops the reading.
    if (!smallBig || !doubleDice || !triple || !total || !pairs) return std::nullopt;
    // Read and never used, but one of another type spoils the part as it would the room's reading.
    for (const char* key : {"winon_onedice", "winon_twodice_comb"}) {
        if (!ints(params, key)) return std::nullopt;
    }
    for (const char* key :
         {"winon_smallbig", "winon_twodice", "winon_tripledice", "winon_anytripledice", "winon_total"}) {
        if (!intOrZero(params, key)) return std::nullopt;
    }
    winners.smallBig = *smallBig;
    winners.doubleDice = *doubleDice;
    winners.triple = *triple;
    winners.total = *total;
    winners.pairs = *pairs;
    return winners;
}

std::optional<RoundWin> readRoundWin(const ParamObject& params) {
    const auto handId = params.findString("handid");
    // The balance is read just to be checked: an unreadable "realchips" voids the win, but its
    // value is not passed on. An absent one counts as 0 and does no harm, whereas the hand's id
    // has no such default.
    const auto balance = moneyOrZero(params, "realchips");
    const auto win = moneyOrZero(params, "winamount");
    if (!handId || !balance || !win) return std::nullopt;
    return RoundWin{*handId, *win};
}

}  // namespace

std::optional<TableLimits> readBetLimits(const ParamObject& params) {
    const auto minimum = moneyOrZero(params, "minbet");
    const auto maximum = moneyOrZero(params, "maxbet");
    if (!minimum || !maximum) return std::nullopt;
    TableLimits limits{.tableMinimum = *minimum, .tableMaximum = *maximum};
    // A kind without keys gets a minimum and maximum of 0, and one unreadable amount drops the
    // whole set of limits.
    for (std::size_t type = 0; type < kLimitKeys.size(); ++type) {
        const auto low = moneyOrZero(params, kLimitKeys[type][0]);
        const auto high = moneyOrZero(params, kLimitKeys[type][1]);
        if (!low || !high) return std::nullopt;
        limits.byType[type] = {*low, *high};
    }
    return limits;
}

ParamObject encodeBetLimits(const TableLimits& limits) {
    ParamObject params{{"minbet", limits.tableMinimum}, {"maxbet", limits.tableMaximum}};
    for (std::size_t type = 0; type < kLimitKeys.size(); ++type) {
        params.put(kLimitKeys[type][0], limits.byType[type].minimum)
            .put(kLimitKeys[type][1], limits.byType[type].maximum);
    }
    return params;
}

std::optional<Payouts> readPayouts(const ParamObject& params) {
    // The values are picked out by number further down, so this order is fixed: 0 to 2 are one die
    // matched once, twice and three times. "double" is two alike, while "anydouble" is the pair of
    // different faces.
    const std::array keys{"onedice1match", "onedice2match", "onedice3match", "double", "anydouble",
                          "triple",        "anytriple",     "small",         "big"};
    std::array<double, keys.size()> values{};
    for (std::size_t key = 0; key < keys.size(); ++key) {
        const auto value = moneyOrZero(params, keys[key]);
        if (!value) return std::nullopt;
        values[key] = *value;
    }
    const ParamArray* totals = params.findArray("total");
    // Unlike the single payouts, the totals have no default, so a missing list fails as a short
    // one does. A longer list is accepted and kept whole.
    if (!totals || totals->size() < kSumMaximum.size()) return std::nullopt;
    Payouts payouts{.oneDice = {values[0], values[1], values[2]},
                    .doubleDice = values[3],
                    .pairCombination = values[4],
                    .triple = values[5],
                    .anyTriple = values[6],
                    .small = values[7],
                    .big = values[8]};
    for (const ParamValue& total : *totals) {
        const auto* value = total.as<double>();
        // Written as "not at least 0" so that NaN is turned away with the negatives, since each
        // comparison with NaN is false. Infinity passes that test and needs the second one.
        if (!value || !(*value >= 0) || !std::isfinite(*value)) return std::nullopt;
        payouts.totals.push_back(*value);
    }
    return payouts;
}

ParamObject encodePayouts(const Payouts& payouts) {
    // Copied in position order, total 4 first, which is the order in which `readPayouts` appends
    // them.
    ParamArray totals(payouts.totals.begin(), payouts.totals.end());
    return {{"onedice1match", payouts.oneDice[0]},
            {"onedice2match", payouts.oneDice[1]},
            {"onedice3match", payouts.oneDice[2]},
            {"double", payouts.doubleDice},
            {"anydouble", payouts.pairCombination},
            {"triple", payouts.triple},
            {"anytriple", payouts.anyTriple},
            {"small", payouts.small},
            {"big", payouts.big},
            {"total", std::move(totals)}};
}

RoundReply readRoundReply(const ParamObject& params) {
    RoundReply reply;
    // The default "0" means accepted, so a reply without a readable comment is not a refusal.
    // Trimming first lets " 0 " count as "0" too.
    if (const auto comment = params.findString("comment")) reply.comment = trim(*comment);
    reply.winners = readWinners(params);
    reply.roundWin = readRoundWin(params);
    return reply;
}

void describeWinners(const Winners& winners, ParamObject& result) {
    // Positions go out as they stand, with -1 for no winner. Leaving such a key out would not do,
    // because the reader would take 0 for small or for total 4. The "winon_" keys can be left out,
    // as the reader accepts their absence.
    result.put("result1", winners.dice[0])
        .put("result2", winners.dice[1])
        .put("result3", winners.dice[2])
        .put("smallbigpos", winners.smallBig)
        .put("pairwinpositions", winners.doubleDice)
        .put("tripletpositions", winners.triple)
        .put("totalwinpositions", winners.total)
        .put("paircombinationwinpositions", ParamArray(winners.pairs.begin(), winners.pairs.end()));
}

}  // namespace casino::dice::sicbo
