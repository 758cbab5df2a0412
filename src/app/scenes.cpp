/*
 * Ties each room name to the functions that build its scene, make its lobby tile and plan its
 * practice table, and keeps a second, shorter list of scenes that need no server. Both lists are
 * filled on first use and handed out as spans. installApp turns the rows of both into engine
 * scenes and files the rooms' traits and tiles under their names, while openTables calls a row's
 * table function to open that room in the house. The rows hold function pointers, so listing a
 * room builds nothing until one of them is called.
 */
#include "app/scenes.h"

#include <vector>

#include "games/bingo_slot/bingo/round/bingo_game_logic.h"
#include "games/bingo_slot/rooms/three_reel_slots.h"
#include "games/cards/andar_bahar/art/table_art.h"
#include "games/cards/andar_bahar/room/andar_bahar_timer.h"
#include "games/cards/blackjack/art/blackjack_art.h"
#include "games/cards/blackjack/round/blackjack_game_logic.h"
#include "games/cards/casino_war/casino_war.h"
#include "games/cards/dealing_sample/scene.h"
#include "games/cards/mini_flush/mini_flush_scene.h"
#include "games/cards/offline_war/scene.h"
#include "games/dice/colour/dice_color.h"
#include "games/dice/sicbo/art/board_art.h"
#include "games/dice/sicbo/rooms/sicbo_rooms.h"
#include "games/dice/twister/art/twister_art.h"
#include "games/dice/twister/rooms/twister_rooms.h"
#include "games/digit_wheels/art/tiles.h"
#include "games/digit_wheels/rooms/double_chance.h"
#include "games/digit_wheels/rooms/double_chance_timer.h"
#include "games/digit_wheels/rooms/room_scene.h"
#include "games/digit_wheels/rooms/triple_wheel.h"
#include "games/digit_wheels/rooms/triple_wheel_timer.h"
#include "games/number_wheels/riches/riches_room.h"
#include "games/number_wheels/rooms/cricket.h"
#include "games/number_wheels/rooms/jqk.h"
#include "games/number_wheels/rooms/room_scene.h"
#include "games/number_wheels/rooms/single_chance.h"
#include "games/number_wheels/rooms/zodiac.h"
#include "games/roulette/rooms/european.h"
#include "games/roulette/rooms/neighbours.h"
#include "games/roulette/rooms/room_scene.h"
#include "games/roulette/rooms/special.h"
#include "house/tables/andar_bahar.h"
#include "house/tables/bingo.h"
#include "house/tables/blackjack.h"
#include "house/tables/card_slot.h"
#include "house/tables/casino_war.h"
#include "house/tables/cricket.h"
#include "house/tables/dice_colour.h"
#include "house/tables/dice_twister.h"
#include "house/tables/digit_wheels.h"
#include "house/tables/mini_flush.h"
#include "house/tables/number_wheels.h"
#include "house/tables/roulette.h"
#include "house/tables/sic_bo.h"
#include "house/tables/wheel_of_riches.h"
#include "house/tables/zodiac.h"

namespace casino {
namespace {

/// A zoomed table that pans up and down by its zoom's depth alone.
constexpr RoomTraits kShortPan{.shortPan = true};
/// A room that counts its first round itself, so that the session does not count it too.
constexpr RoomTraits kOwnFirstRound{.countsOwnFirstRound = true};

}  // namespace

// A row is positional: name, scene builder, tile, table plan, traits, chip-rack flag. Values left
// off take their defaults, so ERoulette, with four, gets default traits and a chip rack, while
// MiniFlush has to write {} for its traits in order to reach the flag and clear it. The name is
// the key: openTables looks for a catalogue room's stringID here and takes the first match, so a
// name must be unique and spelled as in the catalogue. A misspelt one is passed over there without
// an error, and the room gets no table.
std::span<const RoomScene> roomScenes() {
    // Traits follow the room's logic, not its name: KelRouletteTimer counts its own first round
    // and ERouletteTimer does not, though both are timer rooms. A wrong flag would have that round
    // counted twice or not at all. A row that needs two traits, such as DoubleChanceTimer, spells
    // them out, because kOwnFirstRound and kShortPan set one each and cannot be combined in a row.
    // Rooms may share a plan function: ERoulette, CRRoulette and RouletteNeighbours all name
    // singleZeroRoulette, and openTables calls it afresh for each table.
    static const std::vector<RoomScene> scenes{
        // Roulette
        {"ERoulette", roulette::buildScene<roulette::ERGameLogic>, roulette::tile<roulette::ERGameLogic>,
         house::singleZeroRoulette},
        {"ERouletteTimer", roulette::buildScene<roulette::ERGameLogicTimer>, roulette::tile<roulette::ERGameLogicTimer>,
         house::europeanTimer},
        {"ERouletteMiniTimer", roulette::buildScene<roulette::ERGameLogicMiniTimer>,
         roulette::tile<roulette::ERGameLogicMiniTimer>, house::europeanMiniTimer},
        {"CRRoulette", roulette::buildScene<roulette::CRGameLogic>, nullptr, house::singleZeroRoulette},
        {"RouletteNeighbours", roulette::buildScene<roulette::NERGameLogic>, nullptr, house::singleZeroRoulette},
        {"RouletteNeighboursTimer", roulette::buildScene<roulette::NERGameLogicTimer>,
         roulette::tile<roulette::NERGameLogicTimer>, house::neighboursTimer},
        {"RouletteNeighboursMiniTimer", roulette::buildScene<roulette::NERGameLogicMiniTimer>,
         roulette::tile<roulette::NERGameLogicMiniTimer>, house::neighboursMiniTimer},
        {"SpecialAmRouletteTimer",
         roulette::buildScene<roulette::SpAmGameLogicTimer>,
         roulette::tile<roulette::SpAmGameLogicTimer>,
         house::americanTimer,
         {.countsOwnFirstRound = true, .cameraDrag = CameraDrag::Board}},
        {"KelRouletteTimer", roulette::buildScene<roulette::SpAmGameLogicTimer2>,
         roulette::tile<roulette::SpAmGameLogicTimer2>, house::americanTakeWin, kOwnFirstRound},
        {"SpecialRoulette12",
         roulette::buildScene<roulette::Roulette12GameLogic>,
         nullptr,
         house::twelveNumberRoulette,
         {.cameraDrag = CameraDrag::Board}},

        // Number wheels
        {"CardRoulette", number_wheels::buildScene<number_wheels::JQKLogic>,
         number_wheels::tile<number_wheels::JQKLogic>, house::cardRoulette},
        {"CardRouletteTimer", number_wheels::buildScene<number_wheels::JQKTimerLogic>,
         number_wheels::tile<number_wheels::JQKTimerLogic>, house::cardRouletteTimer},
        {"SingleChance", number_wheels::buildScene<number_wheels::SingleChanceLogic>,
         number_wheels::tile<number_wheels::SingleChanceLogic>, house::singleChance},
        {"SingleChanceTimer", number_wheels::buildScene<number_wheels::SingleChanceTimerLogic>,
         number_wheels::tile<number_wheels::SingleChanceTimerLogic>, house::singleChanceTimer},
        {"KelTargetTimer", number_wheels::buildScene<number_wheels::SingleChanceTimerLogic2>,
         number_wheels::tile<number_wheels::SingleChanceTimerLogic2>, house::singleChanceTakeWin, kOwnFirstRound},

        // Zodiac wheels
        {"RezevOduza", number_wheels::buildScene<number_wheels::RWLogic>, number_wheels::tile<number_wheels::RWLogic>,
         house::zodiacWheel},
        {"RezevOduzaTimer", number_wheels::buildScene<number_wheels::RWTimerLogic>,
         number_wheels::tile<number_wheels::RWTimerLogic>, house::zodiacWheelTimer},

        // Cricket wheels
        {"ZivraCricket", number_wheels::buildScene<number_wheels::ZCLogic>, number_wheels::tile<number_wheels::ZCLogic>,
         house::zivraCricket},
        {"ZivraCricketTimer", number_wheels::buildScene<number_wheels::ZCTimerLogic>,
         number_wheels::tile<number_wheels::ZCTimerLogic>, house::zivraCricketTimer, kOwnFirstRound},

        // Wheel of riches
        {"WheelOfRiches",
         number_wheels::riches::buildScene,
         number_wheels::riches::tile,
         house::wheelOfRiches,
         {.balanceInUserInfo = true, .shortPan = true}},

        // Digit wheels
        {"DoubleChance", digit_wheels::buildScene<digit_wheels::DCGameLogic>, digit_wheels::doubleChanceTile,
         house::doubleChance, kShortPan},
        {"DoubleChanceTimer",
         digit_wheels::buildScene<digit_wheels::DCTimerGameLogic>,
         digit_wheels::doubleChanceTimerTile,
         house::doubleChanceTimer,
         {.countsOwnFirstRound = true, .shortPan = true}},
        {"TripleWheel", digit_wheels::buildScene<digit_wheels::TripleWheelGameLogic>, digit_wheels::tripleWheelTile,
         house::tripleWheel},
        {"TripleWheelTimer", digit_wheels::buildScene<digit_wheels::TripleWheelTimerLogic>,
         digit_wheels::tripleWheelTimerTile, house::tripleWheelTimer},

        // Dice twister
        {"DiceTwister", dice::twister::buildDiceTwister, dice::twister::diceTwisterTile, house::diceTwister, kShortPan},
        {"DiceTwisterTimer", dice::twister::buildDiceTwisterTimer, dice::twister::diceTwisterTimerTile,
         house::diceTwisterTimer},
        // Sic bo
        {"SicBo", dice::sicbo::buildSicBo, dice::sicbo::sicBoTile, house::sicBo, kShortPan},
        {"SicBoTimer", dice::sicbo::buildSicBoTimer, dice::sicbo::sicBoTimerTile, house::sicBoTimer, kShortPan},

        // Card tables
        {"AndarBaharTimer", cards::andar_bahar::buildScene, cards::andar_bahar::andarBaharTile, house::andarBaharTimer},
        {"CasinoWar", cards::casino_war::buildScene, cards::casino_war::tile, house::casinoWar},
        {"Blackjack", cards::blackjack::buildScene, cards::blackjack::blackjackTile, house::blackjack},
        // Mini flush: no lobby tile opens it
        {"MiniFlush", cards::mini_flush::buildScene, nullptr, house::miniFlush, {}, false},

        // Dice colour: no lobby tile opens it
        {"DiceColor", dice::colour::buildScene, nullptr, house::diceColour, kShortPan},
        // Card slot
        {"ThreeReelSlots", bingo_slot::buildThreeReelSlots, bingo_slot::threeReelSlotsTile, house::cardSlot},
        // Bingo and the card slot
        {"Bingo", bingo_slot::bingo::buildScene, bingo_slot::bingo::tile, house::bingo, kShortPan},
    };
    // The span does not own the rows; it stays valid after the return because the vector is
    // static. Each call also views the same elements, and openTables depends on that: it compares
    // an iterator found through one call with the end() of another, which would mean nothing if
    // every call made its own vector.
    return scenes;
}

// These rows carry no tile, traits or table, and openTables does not read them. installApp adds
// them to the engine after the rooms, in the same set of scenes, so a name here must not repeat a
// room's.
std::span<const LocalScene> localScenes() {
    // The names are constants from the scenes' own headers, so that code which loads one can use
    // the same constant rather than a second copy of the text.
    static const std::vector<LocalScene> scenes{
        // Cards
        {cards::dealing_sample::kSceneName, cards::dealing_sample::buildScene},
        {cards::offline_war::kSceneName, cards::offline_war::buildScene},
    };
    // The vector is const, so no row is added after the first call and no reallocation can leave
    // an earlier span dangling.
    return scenes;
}

}  // namespace casino
