/*
 * Turns the server's replies into calls on the bet board. `OnGameMoveResponse` picks the reader by
 * the reply's command, and what it reads goes on to `applyLimits`, `applyPayouts` or `takeRound`;
 * the payouts also go to the rules window. The board knows a spot by a plain number for its kind
 * and a position, so the rules' spots pass through `typeOf` or `betSpotOf` on the way.
 */
#include "games/dice/sicbo/sicbo_game.h"

#include "games/dice/board/board_controller.h"
#include "platform/core/log.h"
#include "platform/core/text.h"
#include "platform/net/game_server_client.h"

namespace casino::dice::sicbo {
namespace {

int typeOf(BetType type) {
    return static_cast<int>(type);
}

}  // namespace

BetSpot betSpotOf(const Spot& spot) {
    return {typeOf(spot.type), spot.position};
}

void applyLimits(BetRegionGameLogic& board, const TableLimits& limits) {
    board.setTableLimits(limits.tableMinimum, limits.tableMaximum);
    for (const BetType type : kBetTypes) {
        if (type == BetType::Sum) continue;
        // These kinds have one pair of limits for all their positions, so the first position
        // stands for the whole kind.
        const SpotLimits spot = limits.of({type, positionsOf(type).first});
        board.SetBetDetails(typeOf(type), spot.minimum, spot.maximum);
    }
    // The totals' maximums differ by position, so they go over as two lists of 14, with the same
    // minimum repeated beside each maximum.
    const std::vector<double> minimums(kSumMaximum.size(), kSumMinimum);
    board.SetBetDetails(typeOf(BetType::Sum), minimums, kSumMaximum);
}

void applyPayouts(BetRegionGameLogic& board, const Payouts& payouts) {
    for (const BetType type : {BetType::OneDice, BetType::DoubleDice, BetType::PairCombination, BetType::TripleDice,
                               BetType::AnyTripleDice}) {
        // For one die this is the one-match payout, as `of` has no roll to count matches on.
        board.SetPayoutDetails(typeOf(type), payouts.of({type, positionsOf(type).first}));
    }
    const std::array smallBig{payouts.small, payouts.big};
    board.SetPayoutDetails(typeOf(BetType::SmallBig), smallBig);
    board.SetPayoutDetails(typeOf(BetType::Sum), payouts.totals);
}

std::vector<LitSpot> lightsOf(const BetRegionGameLogic& board, const Winners& winners) {
    std::vector<LitSpot> lit;
    for (const Spot& spot : litSpots(winners)) {
        const BetSpot betSpot = betSpotOf(spot);
        lit.push_back({betSpot, board.onSpot(betSpot) > 0 ? SpotLight::Green : SpotLight::Yellow});
    }
    return lit;
}

void takeRound(BetRegionGameLogic& board, const RoundReply& reply) {
    // A refused round ends here, before the zoom, the dice or the result are touched.
    if (reply.refused()) return board.RoundRefused(kServerProblem);
    board.ResetZoomPositions();  // the dice roll on the whole table
    // Dice that cannot be read still roll, so that the round settles, and rest on the faces they showed, with nothing
    // lit and no score.
    if (reply.winners) {
        board.StartDice(reply.winners->dice);
    } else {
        logDebug("SetResults() - the dice or a winning position cannot be read");
        board.StartDiceOnShownFaces();
    }
    RoundOutcome outcome;
    // `lightsOf` looks at the stakes on the board, so it runs before the board takes the result.
    if (reply.winners) outcome.lit = lightsOf(board, *reply.winners);
    if (reply.roundWin) {
        outcome.handId = reply.roundWin->handId;
        outcome.win = reply.roundWin->win;
    }
    board.TakeResult(std::move(outcome));
    // The result phase begins with "MR", whatever second the clock had reached.
    if (board.IsTimerGame()) board.SetCorrectTimer();
}

std::vector<BetRegion> SicBoGame::spots() const {
    std::vector<BetRegion> regions;
    for (const Spot& spot : allSpots()) {
        regions.push_back(BetRegion::CreateBetInfo(typeOf(spot.type), spot.position, std::string(betName(spot.type))));
    }
    return regions;
}

void SicBoGame::OnGameMoveResponse(BoardController& room, const CommandResponse& reply) {
    // Upper-cased first, so "mr" and "MR" are the same command. One that matches none of the three
    // is passed over and changes nothing.
    const std::string cmd = toUpper(reply.cmd);
    if (cmd == "MR") return takeRound(room.board(), readRoundReply(reply.params));
    if (cmd == "BETDETAILS") {
        const auto limits = readBetLimits(reply.params);
        // An unreadable reply is reported to the room and sets no limits on the board.
        limits ? applyLimits(room.board(), *limits) : room.replyUnreadable();
    } else if (cmd == "PAYOUTDETAILS") {
        const auto payouts = readPayouts(reply.params);
        // Leaving before either call below keeps the board and the rules window on the same
        // payouts.
        if (!payouts) return room.replyUnreadable();
        applyPayouts(room.board(), *payouts);
        room.screen().showPayouts(payouts->rulesList());
    }
}

}  // namespace casino::dice::sicbo
