// Everything that makes one roulette table differ from the others, apart from how its rounds are run.
#pragma once

#include <array>

#include "games/roulette/rules/bet_book.h"
#include "games/roulette/table/scoreboard.h"
#include "games/roulette/table/table_rules.h"
#include "games/roulette/wheel/spin_path.h"
#include "games/roulette/wheel/wheel_finish.h"
#include "shared/art/theme.h"
#include "shared/table/slide_menu.h"
#include "shared/table/spot_input.h"

namespace casino::roulette {

inline constexpr std::array<double, 8> kChipValues{2, 5, 10, 50, 100, 500, 1000, 3000};

enum class ChipDisplay { Stack, Amount };
enum class Racetrack { None, Plain, WithAmounts };
enum class DoubleButton { Never, Plain, Pulses, PulsesUntilUsed };
/// What stands beside the wheel.
enum class SidePanel { None, Autoplay, Countdown };

/// When a spot's stake is shown at the pointer.
struct StakeTip {
    bool onHover = false;
    bool onRaise = false;
    bool onFirstChip = false;
    bool whileReplayShown = false;
};

struct RouletteFurniture {
    Color felt = theme::kGreenFelt;
    WheelFinish finish;
    SidePanel sidePanel = SidePanel::Autoplay;
    Racetrack racetrack = Racetrack::None;
    ChipDisplay chips = ChipDisplay::Stack;
    double selectedChipScale = 1.3;
    double selectedTenScale = selectedChipScale;
    SpotInput spotInput = SpotInput::Click;
    StakeTip stakeTip;
    bool lightsOutsideBets = false;  ///< hovering over a colour or a parity lights its numbers
    DoubleButton doubleButton = DoubleButton::Plain;
    std::string_view replayCaption = "Replay";
    bool replayBlinks = false;
    std::optional<SlideMenuMotion> slideMenu;     ///< none: three buttons in the top bar
    std::optional<double> closeUpOffAfter = 0.5;  ///< seconds from the stop; none: it stays on
    bool locksZoom = true;                        ///< from the send to the stop, or only resets it at the launch
    bool payoutsFromServer = false;
};

/// How a room's lobby tile pictures its wheel, so that tables of one wheel stand apart at a glance.
enum class TileShot {
    Whole,     ///< at rest, seen from above
    Spinning,  ///< at speed, seen at a slant, the ball on the track and the round's clock beside it
    CloseUp,   ///< a corner of it, large, the ball in a pocket
};

struct RouletteRoom {
    std::string_view loadLevelLabel;
    std::string_view title;
    std::string_view badge;  ///< of its lobby tile
    const Layout* layout = &SingleZero();
    BetLimits limits;
    TableRules table;
    ResultStyle results;
    WheelSettings wheel;
    RouletteFurniture furniture;
    std::string_view howToPlay;  ///< the rules window's paragraph on the course of a round
    Painter tileMotif;           ///< what its lobby tile shows beside the wheel, in place of the chips
    TileShot tileShot = TileShot::Whole;
};

/// The room that `describe` makes, made once and kept.
template <RouletteRoom (*describe)()>
const RouletteRoom& described() {
    static const RouletteRoom room = describe();
    return room;
}

}  // namespace casino::roulette
