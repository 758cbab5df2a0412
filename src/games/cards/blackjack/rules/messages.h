// What the blackjack table sends and receives. Requests name a hand "betposition", replies "deckposition" or
// "currentpos". A reply is read whole, into a struct, before the table acts on it: one that lacks a key, holds a card
// code that names no card or a position that names no hand place, reads as nothing. The house reads the requests and
// writes the replies with the same names.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "games/cards/blackjack/rules/hands.h"
#include "platform/net/params.h"

namespace casino::cards::blackjack {

/// "status" of a reply that went through.
inline constexpr int kStatusOk = 100;

namespace command {
inline constexpr std::string_view kDeal = "DEAL";
inline constexpr std::string_view kHit = "HIT";
inline constexpr std::string_view kStand = "STAND";
inline constexpr std::string_view kDouble = "DOUBLE";
inline constexpr std::string_view kSplit = "SPLIT";
inline constexpr std::string_view kSurrender = "SURRENDER";
inline constexpr std::string_view kGetActions = "GETACTIONS";
inline constexpr std::string_view kInsurance = "INSURANCE";
}  // namespace command

/// The request of an action button, or nothing for the codes that send none.
std::optional<std::string_view> actionCommand(BJAction action);

struct DealBet {
    int position = 0;
    double amount = 0;
};

/// "DEAL": {"dealbets": [{"betposition", "betamount"}]}, in the order the spots were first staked.
ParamObject encodeDeal(std::span<const DealBet> bets);
/// "HIT", "STAND", "DOUBLE", "SPLIT", "SURRENDER" and "GETACTIONS": {"betposition"}.
ParamObject encodePosition(int position);
/// "INSURANCE": {"betposition", "insured"}.
ParamObject encodeInsurance(int position, bool insured);
/// The stakes of a "DEAL"; nothing unless each names a hand place once and a positive amount of money.
std::optional<std::vector<DealBet>> decodeDeal(const ParamObject& params);

/// One hand as "DEAL_RES" and "SPLIT_RES" tell it.
struct HandDeal {
    int position = 0;
    std::vector<std::string> cards;
    std::vector<BJAction> actions;  ///< zeros dropped
    std::string total;
    BJResult result = BJResult::UNKNOWN;
};

/// A reply whose "status" is not 100: only its comment is read.
struct Refused {
    std::string cmd;
    std::string comment;
};

struct DealReply {
    std::string handId;
    std::string dealerCard;
    int dealerSum = 0;  ///< "dealercardsum", an integer as text
    std::string dealerSumText;
    std::vector<HandDeal> hands;
    bool insurance = false;
};

/// "HIT_RES" and "DOUBLE_RES".
struct CardReply {
    bool doubled = false;
    int position = 0;  ///< "currentpos"
    std::string card;
    std::string total;
    BJResult result = BJResult::UNKNOWN;
    std::vector<BJAction> actions;
};

struct StandReply {};
struct SurrenderReply {};
struct NoBlackjack {};  ///< "NOBJ"

struct SplitReply {
    double betAmount = 0;
    std::vector<HandDeal> hands;
};

struct InsuranceReply {
    double amount = 0;  ///< "insuranceAmount"
};

struct ActionsReply {
    std::vector<BJAction> actions;
};

struct HandSettlement {
    int position = 0;
    double win = 0;
    BJResult result = BJResult::UNKNOWN;
};

struct FinalReply {
    double balance = 0;                    ///< "realchips"
    std::vector<std::string> dealerCards;  ///< all of them, the up card first
    std::string dealerSum;
    BJResult dealerResult = BJResult::UNKNOWN;
    std::vector<HandSettlement> hands;
};

using Reply = std::variant<Refused, DealReply, CardReply, StandReply, SurrenderReply, NoBlackjack, SplitReply,
                           InsuranceReply, ActionsReply, FinalReply>;

/// A reply of the table by its name, upper-cased first. Nothing for another name, or a reply that cannot be read
/// whole; a "status" other than 100 reads as `Refused`, whatever else it holds.
std::optional<Reply> readReply(std::string_view cmd, const ParamObject& params);

/// Whether the name, upper-cased, is one of the table's replies.
bool isTableReply(std::string_view cmd);

/// The names of the replies, as the house writes them.
namespace reply {
inline constexpr std::string_view kDeal = "DEAL_RES";
inline constexpr std::string_view kHit = "HIT_RES";
inline constexpr std::string_view kDouble = "DOUBLE_RES";
inline constexpr std::string_view kStand = "STAND_RES";
inline constexpr std::string_view kSplit = "SPLIT_RES";
inline constexpr std::string_view kInsurance = "INSURANCE_RES";
inline constexpr std::string_view kSurrender = "SURRENDER_RES";
inline constexpr std::string_view kActions = "GETACTIONS_RES";
inline constexpr std::string_view kNoBlackjack = "NOBJ";
inline constexpr std::string_view kFinal = "FINAL";
}  // namespace reply

/// The entries of "decksdata", and the codes of an action list, as the house writes them.
ParamValue encodeHand(const HandDeal& hand);
ParamArray encodeActions(std::span<const BJAction> actions);

}  // namespace casino::cards::blackjack
