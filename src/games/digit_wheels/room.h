// What makes one digit room differ from another, apart from how its rounds run: a row of data for each room.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "games/digit_wheels/rules/digit_table.h"
#include "games/digit_wheels/scene/board_view.h"
#include "games/digit_wheels/scene/digit_wheel_set.h"
#include "games/digit_wheels/scene/result_strip.h"
#include "shared/table/game_room.h"
#include "shared/table/slide_menu.h"
#include "shared/table/spot_input.h"
#include "shared/table/table_alerts.h"
#include "shared/ui/modal_window.h"

namespace casino::digit_wheels {

/// A player-spun room's network road: the login screen comes 2 s after its alert.
inline constexpr double kDigitRoadSeconds = 2;

struct DigitRoom {
    std::string_view name;  ///< the server's, and the scene's
    std::string_view title;
    const PlacementPolicy& policy;
    const TableChecks& checks;
    std::span<const RefusalText> refusalTexts;  ///< before the game's and the family's
    AlertRules alerts;

    const BoardLayout& (*board)();
    std::vector<RingLook> rings;
    const std::vector<std::string>& (*bonusNames)();
    const std::vector<std::string>& (*stripColumns)();
    ResultStrip::Order stripOrder = ResultStrip::Order::OldestOnTop;
    Rules (*rules)();
    Color felt;
    SpotInput spotInput = SpotInput::Click;
    SlideMenuMotion menu;

    /// Every ring reports its stop and the round settles on the last report; or else only the outer ring's counts.
    bool everyRingReports = false;
    /// A round without a stake of the player's (hand id "0") writes no history row and shows no win.
    bool unstakedRoundsUnwritten = false;
    /// The table's only key is D, which asks for Double whether or not its button shows; C and Delete do nothing.
    bool doubleKeyAlone = false;
    /// C and D ask for Clear and Double whether or not their buttons show, so that a refusal is told.
    bool keysWithoutButtons = false;
    /// When the played stakes' chips leave the board, to lie there unseen as the Rebet offer's until Rebet brings
    /// them back: with the result, at the settlement, or once the Rebet button offers them.
    enum class KeptChips { GoWithTheResult, GoAtTheSettlement, GoWithTheOffer };
    KeptChips keptChipsGo = KeptChips::GoWithTheResult;
    /// The cells that light up for a result.
    std::vector<CellMark> (*resultMarks)(int number);
    /// The result as the history window writes it.
    std::string (*historyResult)(int number, int bonus);
    /// "MR" after the table's "MD": how long it waits for one that it can read.
    AwaitedReply result{{"MR"}, kReplyMargin};
    /// The network alert, then the login screen; a result that cannot be read takes it at once.
    NetworkRoad road{.seconds = kDigitRoadSeconds, .unreadableAtOnce = {"MR"}};

    const DigitGame& game() const { return policy.game(); }
    const DigitLimits& limits() const { return policy.limits(); }
};

}  // namespace casino::digit_wheels
