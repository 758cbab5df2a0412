/*
 * Turns the wheels' replies into typed values and the bets into parameters. decodeRoundReply looks
 * for a refusal first, then reads the outcome, checks it against the game, and reads the money
 * last, so a table gets a complete round, a refusal or Unreadable. The small readers above it
 * treat missing keys and malformed texts differently, and the room's ResultFormat decides which
 * failures end the decoding.
 */
#include "games/number_wheels/rules/messages.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "platform/core/numbers.h"
#include "platform/core/text.h"
#include "session/money.h"
#include "shared/ui/amount_text.h"

namespace casino::number_wheels {
namespace {

/// A missing key, or a text that is no integer, counts as 0. A value of another type throws.
int integerOrZero(const ParamObject& params, std::string_view key) {
    return params.contains(key) ? parseInt(params.getString(key)).value_or(0) : 0;
}

/// Stops at the first key that cannot be read, and says whether it got through.
bool readOutcome(const ParamObject& params, std::string_view resultKey, WheelResult& round) {
    // Writes into the round as it goes, so after a failure the values read before it remain and
    // the later ones are untouched.
    try {
        // Without the key, the round keeps the result it came with, which the caller set to the
        // last one.
        if (params.contains(resultKey)) {
            const auto result = parseInt(params.getString(resultKey));
            if (!result) return false;
            round.outcome.result = *result;
        }
        round.outcome.bonus = integerOrZero(params, "bonus");
        // Added in 64 bits because two large int amounts could overflow an int. The clamp then
        // bounds the sum: -5 and 3 give 0, and a sum above the largest int gives that int.
        const std::int64_t sum =
            std::int64_t{integerOrZero(params, "bonusamount")} + integerOrZero(params, "bonuscomboamount");
        round.bonusWin = static_cast<int>(std::clamp<std::int64_t>(sum, 0, std::numeric_limits<int>::max()));
        return true;
    } catch (const ParamError&) {
        return false;
    }
}

/// The multiplier that the reply names, where it names a whole number.
std::optional<int> namedMultiplier(const ParamObject& params) {
    const auto bonus = params.findString("bonus");
    return bonus ? parseInt(*bonus) : std::nullopt;
}

// Where the comment decides, only the text 0 means that the round was played. An empty comment,
// which is also what a missing one becomes, is a refusal.
bool isRefusal(RefusedBy refusedBy, std::string_view handId, std::string_view comment) {
    return (refusedBy == RefusedBy::HandId && handId == kNoHand) || (refusedBy == RefusedBy::Comment && comment != "0");
}

}  // namespace

RoundReply decodeRoundReply(const ParamObject& params, const ResultFormat& format, const WheelGame& game,
                            int lastResult) {
    const auto handId = params.findString("handid");
    const std::string comment = handId ? params.findString("comment").value_or("") : "";
    // A missing hand id becomes kNoHand, so a room that refuses by hand id takes such a reply as a
    // refusal.
    WheelResult round{.handId = handId.value_or(std::string(kNoHand)), .outcome = {.result = lastResult}};
    if (isRefusal(format.refusedBy, round.handId, comment)) return RoundRefused{comment};

    const RoundReply unreadable = Unreadable{};
    const auto multiplier = namedMultiplier(params);
    if (format.anyMultiplier && !multiplier) return unreadable;
    round.garbled = !readOutcome(params, format.resultKey, round);
    // A room that plays on goes past this point with the result left by readOutcome, which for a
    // garbled result is the last one. The checks below still apply to it.
    if (round.garbled && format.garbled != GarbledOutcome::WarnAndPlayOn) return unreadable;
    // Set after readOutcome, which stores 0 for a missing bonus and may stop before reaching it.
    if (format.anyMultiplier) round.outcome.bonus = *multiplier;
    if (!game.hasResult(round.outcome.result)) return unreadable;
    if (!format.anyMultiplier && !game.isBonus(round.outcome.bonus)) return unreadable;

    const auto win = findMoneyText(params, "winamount");
    const auto balance = findMoneyText(params, "realchips");
    round.totalBet = findMoneyText(params, "totalbet");
    // The total bet may be absent, but one that is present and cannot be read spoils the reply.
    if (!win || !balance || (params.contains("totalbet") && !round.totalBet)) return unreadable;
    round.winText = formatAmountText(params.getString("winamount"));
    round.win = *win;
    round.balance = *balance;
    return round;
}

ParamObject encodeBetSubmission(std::span<const Bet> bets) {
    if (bets.empty()) return {};
    ParamArray records;
    for (const Bet& bet : bets) {
        records.emplace_back(ParamObject{{"bettype", bet.spot.bettype},
                                         {"betpos", bet.spot.betpos},
                                         {"betamount", bet.amount},
                                         {"maxbetlimit", bet.spot.maxBetLimit}});
    }
    return {{"MDOS", std::move(records)}};
}

std::optional<WinTakeResult> decodeWinTake(const ParamObject& params) {
    const auto take = readWinTakeResult(params);
    return take && isBonusIndex(take->bonus) ? take : std::nullopt;
}

std::optional<Outcome> decodePastResult(std::string_view entry, const WheelGame& game, UnknownBonus unknownBonus) {
    const auto parts = split(entry, '-');
    // Parts after the second are ignored: 7-2-5 reads like 7-2, while a lone 7 gives nothing.
    if (parts.size() < 2) return std::nullopt;
    const auto result = parseInt(parts[0]);
    const auto bonus = parseInt(parts[1]);
    if (!result || !bonus || !game.hasResult(*result)) return std::nullopt;
    if (game.isBonus(*bonus)) return Outcome{*result, *bonus};
    if (unknownBonus == UnknownBonus::Skip) return std::nullopt;
    // An unlisted multiplier becomes the index of the last name: with three names, 7-9 is read as
    // result 7 with index 2.
    return Outcome{*result, static_cast<int>(game.bonusNames.size()) - 1};
}

}  // namespace casino::number_wheels
