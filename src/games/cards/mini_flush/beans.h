// What the mini flush client knows of its table: the table, its players and the protocol's constants. Plain values,
// no nodes and no clock; the table client makes and changes them. Many fields are kept only because the server's
// model has them: nothing reads them.
#pragma once

#include <list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace casino::cards::mini_flush {

/// One stake as a player's history would keep it. Nothing makes one.
struct BetDetails {
    int betType = 0;
    double betAmount = 0;
    int betPosition = 0;
};

/// A card by its index, C2 to SA in suit order; nothing uses it.
struct Card {
    // clang-format off
    enum Index {
        C2, C3, C4, C5, C6, C7, C8, C9, C10, CJ, CQ, CK, CA,
        D2, D3, D4, D5, D6, D7, D8, D9, D10, DJ, DQ, DK, DA,
        H2, H3, H4, H5, H6, H7, H8, H9, H10, HJ, HQ, HK, HA,
        S2, S3, S4, S5, S6, S7, S8, S9, S10, SJ, SQ, SK, SA,
        EMPTYCARD
    };
    // clang-format on

    int ordinalValue = 0;
    std::optional<std::string> cardinalValue;
    std::string suite;
    std::string rank;
};

/// A seat's player, keyed by the trimmed, lower-cased user name.
struct Player {
    std::list<std::string> cards;
    std::string name;
    std::string displayName;
    int type = -1;
    int state = -1;
    bool gender = false;
    double playChips = 100;
    double realChips = 0;  ///< The balance as the server last told it.
    std::list<std::string> tableids;
    double totalBet = 0;
    double totalWon = 0;
    std::list<BetDetails> bets;
    std::list<std::string> chatHistory;
    std::list<std::string> moveHistory;
    int position = -1;  ///< The seat; -1 for none.

    /// Every field back to its first value but the two names.
    void reset();
};

/// Every record the table client makes is one of these.
struct MiniFlushPlayer : Player {};

/// The key of a player's record.
std::string playerKey(std::string_view name);

class PokerTable {
public:
    /// In order of arrival; each key also in `playersList`.
    std::vector<std::pair<std::string, MiniFlushPlayer>> playerDetails;
    std::list<std::string> playersList;
    double totalBet = 0;
    double potValue = 0;
    std::string activePlayer;
    bool gameStarted = false;
    bool timerBased = false;
    int clockTime = 0;
    int animationTime = 0;
    int timerTick = -1;
    std::string tabledId = "NONE";
    int playercount = 0;
    bool gameover = false;

    int TotalTime() const { return clockTime + animationTime; }
    /// The first record, in order of arrival, whose name is `name` trimmed and lower-cased.
    MiniFlushPlayer* getPlayerInstanceByName(std::string_view name);
    /// The record under that very key.
    MiniFlushPlayer* recordOf(std::string_view key);
};

class MiniFlushTable : public PokerTable {
public:
    /// Copied into `clockTime` by every new table.
    static inline int baseTime = 0;

    MiniFlushTable();

    std::optional<std::string> tableid;  ///< The table to sit at, sent as "tid".
    bool firstRoundDone = false;
    int wintype = -1;
    int selfPosition = -1;
    int cardsshowncount = 0;
    std::string handId = "--";
    std::vector<std::pair<std::string, std::list<std::string>>> tablesList;
    int dealerPositon = -1;
    double minbet = 0;  ///< The stake of a play request, from the turn's "minb".
    double maxbet = 0;  ///< The stake of deal and fold requests, from the turn's "maxb".

    void setTableId(std::string tid) { tableid = std::move(tid); }
    const std::optional<std::string>& getTableId() const { return tableid; }
    /// The name of the first record, in order of arrival, at `pos`; "" when none.
    std::string getPlayerNameByPosition(int pos) const;

    void reset();
    /// As `reset`, but the own seat stays and the dealer's goes.
    void resetExceptSelf();
    void resetPlayerDetails();
};

/// The texts of the protocol. The clients write them directly too.
namespace MiniFlushResponseConstants {
inline constexpr std::string_view roomname = "TeenPati";
inline constexpr std::string_view status = "status";
inline constexpr std::string_view comment = "comment";
inline constexpr std::string_view JOIN = "JOIN_RES";
inline constexpr std::string_view NEWJOIN = "NEWJOIN";
inline constexpr std::string_view VIEWCARDS = "VC";
inline constexpr std::string_view STARTTHEGAME = "SG";
inline constexpr std::string_view TABLESLIST = "TL";
inline constexpr std::string_view TABLEINFO = "TIR";
inline constexpr std::string_view CURRENTURN = "CT";
inline constexpr std::string_view TIMEDOUTANDPACKED = "TOP";
inline constexpr std::string_view CONNECTION = "CON";
inline constexpr std::string_view BOOTINFO = "BI";
inline constexpr std::string_view allotedseat = "allotedseat";
inline constexpr std::string_view time = "time";
inline constexpr std::string_view currentturnposition = "cutp";
inline constexpr std::string_view actions = "acs";
inline constexpr std::string_view positioon = "pos";
inline constexpr std::string_view name = "name";
inline constexpr std::string_view realchips = "rc";
inline constexpr int success = 100;
inline constexpr int fail = 401;
}  // namespace MiniFlushResponseConstants

/// The action codes.
namespace MiniFlushActionConstants {
inline constexpr int NONE = 0;
inline constexpr int PLAY = 1;
inline constexpr int DEAL = 2;
inline constexpr int FOLD = 3;
inline constexpr int DOUBLE = 4;
inline constexpr int CLEAR = 5;

/// "NONE", "BLIND", "CALL", "PACK", "SLIDESHOW", "SHOW"; "NONE" for any other code.
std::string_view getAction(int value);
}  // namespace MiniFlushActionConstants

}  // namespace casino::cards::mini_flush
