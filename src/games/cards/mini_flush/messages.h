// What the mini flush client sends and hears. Each reply is read whole, into a struct, before the table acts on it;
// one that cannot be read is none. The house speaks the same messages with the same code.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/net/params.h"

namespace casino::cards::mini_flush {

/// The seats of the table, numbered as the scene lists them; the dealer's is one of them.
inline constexpr int kSeatCount = 6;
inline constexpr int kDealerSeat = 0;
/// The seat that the sit request always asks for.
inline constexpr int kAskedSeat = 4;
/// No seat.
inline constexpr int kNoSeat = -1;

/// A seat of the table, or none.
constexpr bool isSeatOrNone(int pos) {
    return pos == kNoSeat || (pos >= 0 && pos < kSeatCount);
}

/// A player as "TIR", "NEWJOIN" and "BI" tell of one.
struct SeatedPlayer {
    std::string name;
    int position = kNoSeat;
    double realChips = 0;

    bool operator==(const SeatedPlayer&) const = default;
};

/// "TIR": the players of the table. An entry that cannot be read is skipped, and counted.
struct TableInfo {
    std::optional<bool> gameStarted;
    std::optional<std::string> tableId;
    std::vector<SeatedPlayer> players;
    int skipped = 0;
};

/// "CT": whose turn it is, and the stakes of its actions.
struct CurrentTurn {
    int position = kNoSeat;
    double minbet = 0;
    double maxbet = 0;
    std::string user;
};

/// "JOIN_RES" with a "comment" and status 100: the seat allotted, and the actions open to it.
struct JoinReply {
    int allotedSeat = kNoSeat;
    std::optional<int> time;
    std::vector<int> actions;
};

/// "TL": the first of its "PUBLIC" tables; none for an empty list.
std::optional<std::string> readPublicTable(const ParamObject& params);
/// "VAC": the codes of "acs".
std::optional<std::vector<int>> readValidActions(const ParamObject& params);
/// "BI": every entry of its array "BI", or none when any cannot be read.
std::optional<std::vector<SeatedPlayer>> readBootInfo(const ParamObject& params);
/// "SG" and "TOP": the seat "cutp".
std::optional<int> readTurnSeat(const ParamObject& params);
std::optional<TableInfo> readTableInfo(const ParamObject& params);
/// "NEWJOIN": "newplayer" at "newplayerpos" with "newplayerchips".
std::optional<SeatedPlayer> readNewJoin(const ParamObject& params);
std::optional<CurrentTurn> readCurrentTurn(const ParamObject& params);
std::optional<JoinReply> readJoinReply(const ParamObject& params);

/// What `sendRequest` sends for an action code.
struct ActionRequest {
    std::string_view command;
    bool addsEntry = false;     ///< A new bet entry, else the last request's parameters again.
    bool stakesMaxbet = false;  ///< The entry stakes `maxbet`, else `minbet`.
    int betType = 0;
    std::string_view logLine;
};

/// None for a code that sends nothing.
std::optional<ActionRequest> actionRequest(int code);
/// {"bpos", "ba", "bt"}.
ParamObject betEntry(int position, double amount, int betType);
/// {"tid", "pos"}.
ParamObject sitRequest(const std::string& tableId, int position);
/// {"tid"}.
ParamObject connectRequest(const std::string& tableId);

/// The bet entries of a "BL", "CL" or "PK", as the house reads them back: none unless every entry is whole.
struct BetEntry {
    int position = kNoSeat;
    double amount = 0;
    int betType = 0;
};
std::optional<std::vector<BetEntry>> readBets(const ParamObject& params);

}  // namespace casino::cards::mini_flush
