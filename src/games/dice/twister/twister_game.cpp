/*
 * Translates server replies into calls on the shared bet board, for both ways a round can run. A
 * reply enters at OnGameMoveResponse, and take picks the handler by command; limits and payouts
 * are applied only once they have been read in full. In the player-spun room one "MR" starts the
 * dice and settles the round, while in the timed room "PMR" starts them and "MR" settles by the
 * faces the board holds. Besides its kind of round the object keeps only the face cap; stakes and
 * dice are asked of the board.
 */
#include "games/dice/twister/twister_game.h"

#include <algorithm>

#include "games/dice/board/bet_region_game_logic.h"
#include "games/dice/board/board_controller.h"
#include "platform/core/text.h"

namespace casino::dice::twister {

namespace {

BoardRules twisterRules() {
    BoardRules rules = kGenericBoard;
    rules.playAtStart = false;  // the room hides Play until the first chip
    rules.menu = kVerticalBoardMenu;
    return rules;
}

BoardRules twisterTimerRules() {
    BoardRules rules = kGenericBoard;
    rules.playAtStart = false;
    rules.blinks = false;  // of the blinking buttons only Refresh changes its picture
    rules.messages.lastingAlertsLeave = true;
    rules.messages.loserScreenRestores = true;
    rules.messages.typedAlerts = true;
    rules.road = boardRoad(3);
    rules.history.rowForUnstakedHand = false;
    // The dice come early, in "PMR"; an "MR" that has not come by the time they rest is the board's own check.
    rules.replies.result = "PMR";
    return rules;
}

// The board takes bet types as plain integers, so spots, limits, payouts and stakes must all use
// this same conversion to meet.
int typeOf(BetType type) {
    return static_cast<int>(type);
}

}  // namespace

const BoardRules kDiceTwisterRules = twisterRules();
const BoardRules kDiceTwisterTimerRules = twisterTimerRules();

std::vector<BetRegion> TwisterGame::spots() const {
    std::vector<BetRegion> regions;
    for (const SpotKey spot : allSpots()) {
        regions.push_back(BetRegion::CreateBetInfo(typeOf(spot.type), spot.position, std::string(betName(spot.type))));
    }
    return regions;
}

void TwisterGame::onStart(BoardController& room) {
    if (round_ == Round::Timed) room.board().pastResult(room.roomSession().pastResults());
}

std::optional<std::string> TwisterGame::refuseChip(const BetRegionGameLogic& board, const BetRegion& spot) const {
    // Only the first chip on a face is held to the cap. With a cap of 2 and chips on faces 1 and
    // 4, more on 4 goes through and a first chip on 6 is refused. Until "BETDETAILS" is taken the
    // cap is 0, which refuses every face.
    if (spot.spot.betType != typeOf(BetType::STRAIGHT) || board.onSpot(spot.spot) > 0) return std::nullopt;
    const auto faces = std::ranges::count_if(board.betsPlaced(), [](const Stake<BetSpot>& stake) {
        return stake.spot.betType == typeOf(BetType::STRAIGHT);
    });
    if (faces < maxStraightPlays_) return std::nullopt;
    return std::string(kFaceCapText) + std::to_string(maxStraightPlays_) + " Straight bets";
}

std::vector<LitSpot> TwisterGame::litSpots(const BetRegionGameLogic& board, const Dice& dice,
                                           const TwisterFlags& flags) {
    std::vector<LitSpot> lit;
    for (const Mark& mark : marksOf(dice, flags)) {
        const BetSpot spot{typeOf(mark.spot.type), mark.spot.position};
        // For dice 2-4-6 with faces "2,4" and "hi", spots 2 and 4 light even without a stake, 6
        // stays dark even with one, and high lights only if it holds a chip.
        const bool won = mark.won == Mark::Won::Listed || (mark.won == Mark::Won::IfStaked && board.onSpot(spot) > 0);
        if (won) lit.push_back({spot, SpotLight::Green});
    }
    return lit;
}

void TwisterGame::OnGameMoveResponse(BoardController& room, const CommandResponse& reply) {
    if (!take(room.board(), room.screen(), reply)) room.replyUnreadable();
}

bool TwisterGame::take(BetRegionGameLogic& board, BoardScreen& screen, const CommandResponse& reply) {
    const std::string cmd = toUpper(reply.cmd);
    if (cmd == "BETDETAILS") {
        const auto limits = readLimits(reply.params);
        if (!limits) return false;
        takeLimits(board, screen, *limits);
    } else if (cmd == "PAYOUTDETAILS") {
        const auto payouts = readPayouts(reply.params);
        if (!payouts) return false;
        takePayouts(board, screen, *payouts);
    } else if (cmd == "MR") {
        const TwisterRound round = readRound(reply.params);
        if (round_ == Round::PlayerSpun) {
            playRound(board, round);
        } else {
            settleRound(board, round);
        }
    } else if (cmd == "PMR" && round_ == Round::Timed) {
        startDice(board, readDiceResults(reply.params));
        board.SetCorrectTimer();
    } else if (cmd == "INVALID_BET" && round_ == Round::Timed && arrivedTooLate(reply.params)) {
        // The server did not take the stakes, so no round of this seat holds Leave: the alert's way out is free.
        board.sendNotTaken();
        board.showAlertBox(kLateBetText, AlertKind::Leave);
    }
    // Commands that this room does not handle, such as "PMR" in the player-spun room, also end
    // here and are not reported as unreadable.
    return true;
}

void TwisterGame::takeLimits(BetRegionGameLogic& board, BoardScreen& screen, const TwisterLimits& limits) {
    maxStraightPlays_ = limits.maxStraightPlays;
    board.setTableLimits(limits.minBet, limits.maxBet);
    screen.showLimits(limits.minBet, limits.maxBet);
    for (const BetType type : {BetType::STRAIGHT, BetType::HI_MID_LOW, BetType::EVEN_ODD}) {
        board.SetBetDetails(typeOf(type), limits.minBet, limits.maxBet);
    }
    // The table's maximum is passed over here: with a maxBet of 500 a total spot still gets 2500.
    board.SetBetDetails(typeOf(BetType::TOTAL), limits.minBet, kTotalSpotMaximum);
}

void TwisterGame::takePayouts(BetRegionGameLogic& board, BoardScreen& screen, const TwisterPayouts& payouts) {
    board.SetPayoutDetails(typeOf(BetType::STRAIGHT), payouts.oneOfAKind);
    // The board gets these lists by spot position, so the order must stay high, mid, low and,
    // below, even, odd, mix.
    const double hml[] = {payouts.high, payouts.mid, payouts.low};
    board.SetPayoutDetails(typeOf(BetType::HI_MID_LOW), hml);
    const double eom[] = {payouts.allEven, payouts.allOdd, payouts.mix};
    board.SetPayoutDetails(typeOf(BetType::EVEN_ODD), eom);
    if (!payouts.total) return;  // the total spots and the rules window keep what they had
    board.SetPayoutDetails(typeOf(BetType::TOTAL), *payouts.total);
    screen.showPayouts(payouts.listed());
}

void TwisterGame::playRound(BetRegionGameLogic& board, const TwisterRound& round) {
    // A refusal ends here, before the dice start or a result is taken.
    if (round.comment != "0") return board.RoundRefused(round.comment);
    startDice(board, round.dice);
    settleRound(board, round);
}

/// Dice that cannot be read keep the faces they had.
void TwisterGame::startDice(BetRegionGameLogic& board, const std::vector<int>& dice) {
    // Starting from the board's faces fills the gaps: with 3-3-5 on the board and only a 6 read,
    // the dice go to 6-3-5. The smaller of the two sizes keeps the copy within both lists.
    Dice faces = board.Results();
    std::copy_n(dice.begin(), std::min(dice.size(), faces.size()), faces.begin());
    board.StartDice(faces);
}

void TwisterGame::settleRound(BetRegionGameLogic& board, const TwisterRound& round) {
    RoundOutcome outcome;
    // The player-spun room lights nothing when its own dice could not be read; the timed one goes by "PMR"'s.
    if (round_ == Round::Timed || round.dice.size() == 3) outcome.lit = litSpots(board, board.Results(), round.flags);
    // Without a readable hand the outcome keeps its default handId and win, and the board still
    // takes the result.
    if (round.roundWin) {
        outcome.handId = round.roundWin->handId;
        outcome.win = round.roundWin->win;
    }
    board.TakeResult(std::move(outcome));
}

}  // namespace casino::dice::twister
