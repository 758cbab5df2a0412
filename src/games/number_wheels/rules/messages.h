// What the number wheels send and receive. A reply is decoded whole before a table acts on it.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "games/number_wheels/rules/bet_board.h"
#include "games/number_wheels/rules/wheel_game.h"
#include "platform/net/params.h"
#include "shared/table/take_win.h"

namespace casino::number_wheels {

/// The hand id of a round in which the player had no stake.
inline constexpr std::string_view kNoHand = "0";

/// How a room's "MR" says that the round was not played.
enum class RefusedBy { HandId, Comment, Nothing };

/// What a room does with a result or a bonus that is not a number in a text.
enum class GarbledOutcome { GiveUp, WarnAndPlayOn };

/// What a past result's multiplier index means when it is none of the three.
enum class UnknownBonus { ReadAsHighest, Skip };

struct ResultFormat {
    std::string_view resultKey;
    RefusedBy refusedBy;
    GarbledOutcome garbled = GarbledOutcome::GiveUp;
    UnknownBonus unknownPastBonus = UnknownBonus::ReadAsHighest;
    /// The multiplier is any whole number that the reply names, on the game's list or not; without one the reply is
    /// unreadable.
    bool anyMultiplier = false;
};

struct WheelResult {
    std::string handId;
    Outcome outcome;
    int bonusWin = 0;     ///< the part of the win that the multiplier added
    std::string winText;  ///< shown as it came, or by its size when it is huge (`formatAmountText`)
    double win = 0;
    double balance = 0;
    std::optional<double> totalBet;  ///< the stake as the server counted it, where it tells
    bool garbled = false;
};

struct RoundRefused {
    std::string comment;
};

struct Unreadable {};

using RoundReply = std::variant<WheelResult, RoundRefused, Unreadable>;

/// Decodes "MR". A reply that names no result leaves the wheel on `lastResult`. A refusal is only what the room's
/// format says is one: any other reply that does not tell a whole round is unreadable.
RoundReply decodeRoundReply(const ParamObject& params, const ResultFormat& format, const WheelGame& game,
                            int lastResult);

/// The parameters of "MD". Without bets there is no "MDOS" key at all.
ParamObject encodeBetSubmission(std::span<const Bet> bets);

/// "TAKE", unless its multiplier is none of the three.
std::optional<WinTakeResult> decodeWinTake(const ParamObject& params);

/// Reads one entry of the room's past results, such as "7-2".
std::optional<Outcome> decodePastResult(std::string_view entry, const WheelGame& game, UnknownBonus unknownBonus);

}  // namespace casino::number_wheels
