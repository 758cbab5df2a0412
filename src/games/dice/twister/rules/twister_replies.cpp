/*
 * Turns the parameters of a server reply into plain structs and keeps no state between calls.
 * Limits and payouts are all or nothing: one key of the wrong type yields no struct, though an
 * unreadable list of totals only leaves that list out. A round is read piece by piece instead, and
 * a bad piece leaves the others standing. marksOf then joins the dice and flags into the spots to
 * highlight, and leaves it to its caller to look up the stakes.
 */
#include "games/dice/twister/rules/twister_replies.h"

#include <algorithm>
#include <array>
#include <span>

#include "platform/core/numbers.h"
#include "platform/core/text.h"
#include "session/money.h"

namespace casino::dice::twister {
namespace {

/// A missing key reads 0; one of another type is none.
std::optional<double> doubleOrZero(const ParamObject& params, std::string_view key) {
    if (!params.contains(key)) return 0.0;
    return params.findDouble(key);
}

std::optional<std::vector<double>> readTotals(const ParamObject& params) {
    const ParamArray* list = params.findArray("total");
    if (!list) return std::nullopt;
    std::vector<double> totals;
    for (const ParamValue& value : *list) {
        const double* payout = value.as<double>();
        // One entry that is no double drops the whole list, since skipping it would shift the
        // later payouts to the wrong totals.
        if (!payout) return std::nullopt;
        totals.push_back(*payout);
    }
    return totals;
}

/// The position of a flag's word in its group, or none for any other word.
std::optional<int> positionOfWord(const std::string& flag, const std::array<std::string_view, 3>& words) {
    // Only the flag is lowered, so `words` must be in lower case and in the order of the spot
    // positions: "mid" among hi, mid, low gives 1.
    const auto word = std::ranges::find(words, toLower(flag));
    if (word == words.end()) return std::nullopt;
    return static_cast<int>(word - words.begin());
}

/// The faces of "facesflag", or none when a part is neither "none" nor ends in a digit.
std::optional<std::vector<int>> listedFaces(const std::string& flag) {
    std::vector<int> faces;
    for (const std::string& part : split(flag, ',')) {
        if (part == "none") continue;
        // Only the last character counts, so "face4" gives 4. Digits outside 1 to 6 pass too, but
        // match no die that has a spot.
        if (part.empty() || part.back() < '0' || part.back() > '9') return std::nullopt;
        faces.push_back(part.back() - '0');
    }
    return faces;
}

}  // namespace

std::optional<TwisterLimits> readLimits(const ParamObject& params) {
    const auto minBet = params.contains("MINBET") ? findMoney(params, "MINBET") : 0.0;
    const auto maxBet = params.contains("MAXBET") ? findMoney(params, "MAXBET") : 0.0;
    const auto plays = params.contains("MAXSTRAIGHTPLAYS") ? params.findInt("MAXSTRAIGHTPLAYS") : 0;
    // These test whether a value was read, not whether it is zero, so a limit of 0 is accepted.
    if (!minBet || !maxBet || !plays) return std::nullopt;
    return TwisterLimits{*minBet, *maxBet, *plays};
}

std::optional<double> TwisterPayouts::of(SpotKey spot) const {
    const auto at = [&](std::span<const double> list) -> std::optional<double> {
        // The index is the spot's position. The sign is tested before the cast, which would turn
        // -1 into a huge index.
        if (spot.position < 0 || static_cast<std::size_t>(spot.position) >= list.size()) return std::nullopt;
        return list[static_cast<std::size_t>(spot.position)];
    };
    switch (spot.type) {
        case BetType::STRAIGHT: return oneOfAKind;
        case BetType::HI_MID_LOW: return at(std::array{high, mid, low});
        case BetType::EVEN_ODD: return at(std::array{allEven, allOdd, mix});
        case BetType::TOTAL: return total ? at(*total) : std::nullopt;
        case BetType::NONE: break;
    }
    return std::nullopt;
}

std::vector<double> TwisterPayouts::listed() const {
    std::vector<double> list{oneOfAKind, twoOfAKind, threeOfAKind, high, mid, low, allEven, allOdd, mix};
    if (total) list.insert(list.end(), total->begin(), total->end());
    return list;
}

std::optional<TwisterPayouts> readPayouts(const ParamObject& params) {
    TwisterPayouts payouts;
    const std::pair<const char*, double*> keys[] = {{"ONEOFAKINDBETSPAY", &payouts.oneOfAKind},
                                                    {"TWOOFAKINDBETSPAY", &payouts.twoOfAKind},
                                                    {"THREEOFAKINDBETSPAY", &payouts.threeOfAKind},
                                                    {"HIGHBETSPAY", &payouts.high},
                                                    {"MIDBETSPAY", &payouts.mid},
                                                    {"LOWBETSPAY", &payouts.low},
                                                    {"ALLEVENBETSPAY", &payouts.allEven},
                                                    {"ALLODDBETSPAY", &payouts.allOdd},
                                                    {"MIXBETSPAY", &payouts.mix}};
    for (const auto& [key, field] : keys) {
        const auto value = doubleOrZero(params, key);
        if (!value) return std::nullopt;
        *field = *value;
    }
    payouts.total = readTotals(params);
    return payouts;
}

std::vector<int> readDiceResults(const ParamObject& params) {
    std::vector<int> dice;
    for (const char* key : {"dice1result", "dice2result", "dice3result"}) {
        const auto text = params.findString(key);
        const auto face = text ? parseInt(*text) : std::nullopt;
        // Stopping here keeps each index on its own die: if only "dice2result" is bad, the list
        // holds the first die alone, not the first and third.
        if (!face) break;
        dice.push_back(*face);
    }
    return dice;
}

TwisterRound readRound(const ParamObject& params) {
    TwisterRound round;
    if (const auto comment = params.findString("comment")) round.comment = trim(*comment);
    round.dice = readDiceResults(params);
    round.flags = {params.findString("facesflag"), params.findString("hmlflag"), params.findString("eomflag"),
                   params.findString("totalflag")};
    const auto handId = params.findString("handid");
    const auto win = findMoneyText(params, "winamount");
    // "realchips" only has to read as money; its value is not kept.
    if (handId && win && findMoneyText(params, "realchips")) round.roundWin = RoundWin{*handId, *win};
    return round;
}

std::vector<Mark> marksOf(const Dice& dice, const TwisterFlags& flags) {
    std::vector<Mark> marks;
    // False only for a spot that is not on the table. A repeated one counts as entered, so dice
    // 4-4-2 give a single mark for 4 and the reading goes on.
    const auto enter = [&](SpotKey spot, Mark::Won won) {
        if (!isSpot(spot)) return false;
        if (std::ranges::find(marks, spot, &Mark::spot) == marks.end()) marks.push_back({spot, won});
        return true;
    };
    // A flag of "none" gives an empty list rather than no list, so the dice are still entered, as
    // NotListed.
    const auto faces = flags.faces ? listedFaces(*flags.faces) : std::nullopt;
    if (!faces) return marks;
    for (const int face : dice) {
        const bool listed = std::ranges::find(*faces, face) != faces->end();
        if (!enter({BetType::STRAIGHT, face}, listed ? Mark::Won::Listed : Mark::Won::NotListed)) return marks;
    }
    // A missing flag ends the list here, while a word outside the group just adds no mark and the
    // next flag is read.
    if (!flags.hml) return marks;
    if (const auto hml = positionOfWord(*flags.hml, {"hi", "mid", "low"})) {
        enter({BetType::HI_MID_LOW, *hml}, Mark::Won::IfStaked);
    }
    if (!flags.eom) return marks;
    if (const auto eom = positionOfWord(*flags.eom, {"even", "odd", "mix"})) {
        enter({BetType::EVEN_ODD, *eom}, Mark::Won::IfStaked);
    }
    if (!flags.total || *flags.total == "none") return marks;
    // The flag is a position, not a sum: "7" marks the total 10, and isSpot turns away anything
    // past 15.
    const auto total = parseInt(*flags.total);
    if (total && *total >= 0) enter({BetType::TOTAL, *total}, Mark::Won::IfStaked);
    return marks;
}

bool arrivedTooLate(const ParamObject& params) {
    const auto comment = params.findString("comment");
    // Unlike in readRound the comment is not trimmed, so it must match in full apart from case.
    return comment && toLower(*comment) == "request arrived at invalid time";
}

}  // namespace casino::dice::twister
