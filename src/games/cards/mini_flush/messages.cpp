/*
 * Turns the parameters of messages into checked structs, and builds the parameters of requests.
 * The readers share the helpers `findSeat`, `findInts` and `seated`, which give none for a missing
 * or unusable value, and pass that none on to the caller. `readTableInfo` is the exception, as it
 * skips bad entries and counts them. `betEntry` and `readBets` are the two ends of one format and
 * must keep the same keys.
 */
#include "games/cards/mini_flush/messages.h"

#include <limits>

#include "games/cards/mini_flush/beans.h"
#include "session/money.h"

namespace casino::cards::mini_flush {
namespace {

// None means that the key is missing or its number is no seat, such as 6 or -2. A -1 is a valid
// answer, "no seat", so callers must still tell it from a real one.
std::optional<int> findSeat(const ParamObject& params, std::string_view key) {
    const auto seat = params.findInt(key);
    if (!seat || !isSeatOrNone(*seat)) return std::nullopt;
    return seat;
}

// One bad value voids the whole list. An empty array is a good answer and gives an empty list, not
// none.
std::optional<std::vector<int>> findInts(const ParamObject& params, std::string_view key) {
    const ParamArray* array = params.findArray(key);
    if (!array) return std::nullopt;
    std::vector<int> values;
    for (const ParamValue& value : *array) {
        const std::int64_t* number = value.as<std::int64_t>();
        // Tested before the cast, since 2147483648 fits the 64-bit number but not an `int`.
        if (!number || *number < std::numeric_limits<int>::min() || *number > std::numeric_limits<int>::max())
            return std::nullopt;
        values.push_back(static_cast<int>(*number));
    }
    return values;
}

// The keys are parameters because the messages name the same three facts differently: "BI" has
// "name", "pos" and "rc", while "NEWJOIN" has "newplayer", "newplayerpos" and "newplayerchips".
std::optional<SeatedPlayer> seated(const ParamObject& params, std::string_view name, std::string_view position,
                                   std::string_view chips) {
    auto player = params.findString(name);
    const auto seat = findSeat(params, position);
    const auto balance = findMoney(params, chips);
    if (!player || !seat || !balance) return std::nullopt;
    return SeatedPlayer{std::move(*player), *seat, *balance};
}

// For entries of an array, which may be something other than an object; such an entry gives none.
std::optional<SeatedPlayer> seatedEntry(const ParamValue& entry, std::string_view name, std::string_view position,
                                        std::string_view chips) {
    const ParamObject* object = entry.as<ParamObject>();
    return object ? seated(*object, name, position, chips) : std::nullopt;
}

}  // namespace

std::optional<std::string> readPublicTable(const ParamObject& params) {
    const ParamArray* tables = params.findArray("PUBLIC");
    // The test for an empty list must come first, as `front` needs an element.
    if (!tables || tables->empty()) return std::nullopt;
    const std::string* first = tables->front().as<std::string>();
    // Only the first entry counts: if it is no text, the result is none even when a later one is.
    return first ? std::optional(*first) : std::nullopt;
}

std::optional<std::vector<int>> readValidActions(const ParamObject& params) {
    return findInts(params, MiniFlushResponseConstants::actions);
}

std::optional<std::vector<SeatedPlayer>> readBootInfo(const ParamObject& params) {
    const ParamArray* entries = params.findArray(MiniFlushResponseConstants::BOOTINFO);
    if (!entries) return std::nullopt;
    std::vector<SeatedPlayer> seats;
    for (const ParamValue& entry : *entries) {
        auto player = seatedEntry(entry, MiniFlushResponseConstants::name, MiniFlushResponseConstants::positioon,
                                  MiniFlushResponseConstants::realchips);
        // All or nothing, unlike `readTableInfo`: the players read so far are dropped with the bad
        // one.
        if (!player) return std::nullopt;
        seats.push_back(std::move(*player));
    }
    return seats;
}

std::optional<int> readTurnSeat(const ParamObject& params) {
    return findSeat(params, MiniFlushResponseConstants::currentturnposition);
}

std::optional<TableInfo> readTableInfo(const ParamObject& params) {
    const ParamArray* entries = params.findArray("playersinfo");
    if (!entries) return std::nullopt;
    // Both values stay optional, so a message without "gamestarted" or "tableid" is still read.
    // The order follows the fields of `TableInfo`.
    TableInfo info{params.findBool("gamestarted"), params.findString("tableid")};
    for (const ParamValue& entry : *entries) {
        // Of three entries, one with position 9, two become players and `skipped` is 1.
        if (auto player = seatedEntry(entry, "userid", "position", "realchips")) {
            info.players.push_back(std::move(*player));
        } else {
            ++info.skipped;
        }
    }
    return info;
}

std::optional<SeatedPlayer> readNewJoin(const ParamObject& params) {
    return seated(params, "newplayer", "newplayerpos", "newplayerchips");
}

std::optional<CurrentTurn> readCurrentTurn(const ParamObject& params) {
    const auto seat = findSeat(params, MiniFlushResponseConstants::currentturnposition);
    const auto minbet = findMoney(params, "minb");
    const auto maxbet = findMoney(params, "maxb");
    auto user = params.findString("ut");
    // All four values are required, so a turn never carries a stake left at its default 0.
    if (!seat || !minbet || !maxbet || !user) return std::nullopt;
    return CurrentTurn{*seat, *minbet, *maxbet, std::move(*user)};
}

std::optional<JoinReply> readJoinReply(const ParamObject& params) {
    // "comment" need only be present; its value is not read. A missing status is an empty
    // optional, which is unequal to 100 and so refuses the reply too.
    if (!params.contains(MiniFlushResponseConstants::comment) ||
        params.findInt(MiniFlushResponseConstants::status) != MiniFlushResponseConstants::success) {
        return std::nullopt;
    }
    const auto seat = findSeat(params, MiniFlushResponseConstants::allotedseat);
    auto actions = findInts(params, MiniFlushResponseConstants::actions);
    if (!seat || !actions) return std::nullopt;
    // "time" may be missing without spoiling the reply. The seat may be -1, which `findSeat` lets
    // through.
    return JoinReply{*seat, params.findInt(MiniFlushResponseConstants::time), std::move(*actions)};
}

// The fields run: command, new entry, stake of `maxbet`, bet type, log line. So PLAY stakes
// `minbet` with type 1, and DEAL and FOLD stake `maxbet` with type 2. The other two add no entry,
// so their stake flag and type 0 have no use.
std::optional<ActionRequest> actionRequest(int code) {
    using namespace MiniFlushActionConstants;
    switch (code) {
        case PLAY: return ActionRequest{"BL", true, false, 1, "Sending REQUEST play"};
        case DEAL: return ActionRequest{"CL", true, true, 2, "Sending REQUEST Deal"};
        case FOLD: return ActionRequest{"PK", true, true, 2, "Sending REQUEST Fold"};
        // The names of these two look swapped beside their actions; the server knows them so.
        case DOUBLE: return ActionRequest{"SH", false, false, 0, "Sending REQUEST SlideShow"};
        case CLEAR: return ActionRequest{"SLS", false, false, 0, "Sending REQUEST Show"};
        // NONE lands here as well as unknown codes.
        default: return std::nullopt;
    }
}

// One element of the "bets" array that `readBets` takes apart: seat 4 staking 50 with type 1
// becomes "bpos" 4, "ba" 50, "bt" 1.
ParamObject betEntry(int position, double amount, int betType) {
    return {{"bpos", position}, {"ba", amount}, {"bt", betType}};
}

// The position goes out as given, without the check that `findSeat` makes on incoming seats.
ParamObject sitRequest(const std::string& tableId, int position) {
    return {{"tid", tableId}, {"pos", position}};
}

ParamObject connectRequest(const std::string& tableId) {
    return {{"tid", tableId}};
}

// A missing "bets" gives none, but an empty array gives an empty list, so a caller that needs a
// stake must test for both.
std::optional<std::vector<BetEntry>> readBets(const ParamObject& params) {
    const ParamArray* entries = params.findArray("bets");
    if (!entries) return std::nullopt;
    std::vector<BetEntry> bets;
    for (const ParamValue& entry : *entries) {
        const ParamObject* object = entry.as<ParamObject>();
        if (!object) return std::nullopt;
        const auto position = findSeat(*object, "bpos");
        const auto amount = findMoney(*object, "ba");
        const auto type = object->findInt("bt");
        // One bad entry refuses the whole request, so the caller never acts on a part of the
        // stakes.
        if (!position || !amount || !type) return std::nullopt;
        bets.push_back({*position, *amount, *type});
    }
    return bets;
}

}  // namespace casino::cards::mini_flush
