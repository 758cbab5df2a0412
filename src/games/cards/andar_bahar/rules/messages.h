// What the andar bahar room sends and receives: "PLAY" out; the join state, "PMR" and "MR" in, each read whole
// before the table acts on it. The house reads "PLAY" and writes the past results with the same code.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "games/cards/andar_bahar/rules/bet_book.h"
#include "platform/net/params.h"
#include "shared/cards/card_code.h"

namespace casino::cards::andar_bahar {

/// The hand id of a round in which the player had no stake.
inline constexpr std::string_view kNoHand = "0";
/// The win of a round in which the player had no stake.
inline constexpr std::string_view kNoWin = "-1";

/// "PLAY": {"MDOS": [{"bettype": 1, "betpos": "0" or "1", "betamount"}]}, in the order of the records; an empty list
/// when there are none. No "maxbetlimit".
ParamObject encodePlay(std::span<const Stake<Side>> stakes);

/// The stakes of a "PLAY": nothing unless every entry is of bet type 1 on "0" or "1", with an amount of money above 0,
/// and no side comes twice.
std::optional<std::vector<Stake<Side>>> decodePlay(const ParamObject& params);

/// One entry of "pastresults", "side-card": the side that won and the house card.
struct PastResult {
    Side side = Side::Andar;
    std::string card;

    bool operator==(const PastResult&) const = default;
};

/// The entries of a past-result list, split on the backquote. Empty ones are kept, and an empty text is one empty
/// entry, so that an entry that cannot be read takes no other with it.
std::vector<std::string> SplitResult(std::string_view resString);
/// The parts of an entry, split on '-', empty ones kept: the side, then the card.
std::vector<std::string> SplitResult2(std::string_view resString);
/// Nothing for an entry that is empty or has no '-'; a side other than "0" is Bahar.
std::optional<PastResult> readPastResult(std::string_view entry);
std::string encodePastResult(const PastResult& result);
/// The entries joined by backquotes, oldest first.
std::string encodePastResults(std::span<const PastResult> results);

/// What the room reads of its join state, besides the round's second and wait.
struct JoinState {
    std::vector<std::string> pastResults;        ///< the entries as they came, oldest first
    std::optional<CardCode> dealerCard;          ///< the house card of the running round; none when missing or unknown
    std::optional<CardCode> nextHandDealerCard;  ///< that of the next round
};
JoinState readJoinState(const ParamObject& params);

/// "PMR": the cards of each side, as CardCodes joined by '|'.
struct EarlyResult {
    std::vector<std::string> andar;
    std::vector<std::string> bahar;
};
/// Nothing unless both texts are there.
std::optional<EarlyResult> readEarlyResult(const ParamObject& params);

/// One card of a deal and the row it flies to.
struct DealtCard {
    std::optional<CardCode> code;  ///< none for a code that names no card: its turn passes with no card
    Side row = Side::Bahar;
};
/// Bahar 1, Andar 1, Bahar 2, ... then what is left of the longer side; the rows alternate from Bahar whatever the
/// side, and the deal ends at the first empty entry.
std::vector<DealtCard> dealOrder(const EarlyResult& cards);

/// "MR", all texts.
struct RoundResult {
    std::optional<double> win;                   ///< none: "-1", the player had no stake
    std::string winText;                         ///< as it came
    double nextHandStart = 0;                    ///< seconds from now to the next round; 0 for a time already past
    Side winner = Side::Andar;                   ///< "result": "0" is Andar, any other whole number Bahar
    std::string dealerCard;                      ///< as the history and the past results write it
    std::optional<CardCode> nextHandDealerCard;  ///< none when missing or unknown
    std::string handId;                          ///< trimmed; "0" without a stake
};
/// Nothing unless every key is there, the win is "-1" or money, "result" a whole number and "nextHandStart" a number
/// of milliseconds. However long the wait it tells, the round is settled: the next hand comes after it.
std::optional<RoundResult> readRoundResult(const ParamObject& params);

}  // namespace casino::cards::andar_bahar
