// Double chance in rounds that the server times: 69 s on the session's clock, of which the first 60 are counted down
// in a green, a yellow and a red zone. Betting closes at 50, the stakes go out by themselves at 54, the result turns
// the rings, and at 68 the round's stakes stay as an offer that only Rebet takes up in the next round; an offer not
// taken lapses at that round's send, which then goes out empty.
#pragma once

#include "games/digit_wheels/round/digit_game_manager.h"
#include "shared/round/timed_driver.h"
#include "shared/timer/countdown_ring.h"

namespace casino::digit_wheels {

/// The server's round, in seconds of it.
inline constexpr RoundClock kDoubleChanceTimerClock{
    .cycle = 69, .window = 60, .yellowAt = 35, .closesAt = 50, .sendsAt = 54, .checksAt = 68};

/// What a "refreshChips" does in a timed double-chance round.
enum class DCTopUp { Offer, Hold, Ignore };
/// By the round's second, whether this round's result has come and is not settled yet, and whether a round has been
/// settled since the last result.
DCTopUp dcTimerTopUp(int second, bool resultPending, bool settledSinceResult);

class DCTimerGameLogic final : public DigitGameManager, private TimedSeat {
public:
    DCTimerGameLogic(Node& node, DigitTableView& view);

    static const DigitRoom& data();

private:
    // The round clock's
    void stepRound() override;
    void beginCycle() override {}
    void beforeDue() override;
    void prompt() override;
    void showZone(Zone zone, std::optional<Zone> before) override;
    void sendStakes() override;
    void joinUnreadable() override { failNetwork(); }

    void onRoundResult(DigitResult result) override;
    void onReplyOverdue(const std::string& awaited) override;
    void onChipTopUp(const ChipTopUp& push) override;
    bool topUpTakesItselfIn() const override;
    void onSettled() override;
    void amendControls(Controls& controls) const override;
    bool apply(const Verdict& verdict) override;
    void tell(const Notice& notice, std::string_view text) override;
    void onPause(bool paused) override;

    void showCountdown(Zone zone);
    void closeBetting(Zone zone);
    /// At second 68.
    void checkKeptStakes();
    /// At second 1, once a settlement: the rings go back to their corner.
    void HidePanel();
    TimedRoutine DisplayPanelOfWheel();
    /// The rings leave the board once the result has been seen there, and at the latest as the next round opens.
    void bringRingsBack();
    void showOnWinScreen(std::string_view text, std::string caption);

    ClockTimedDriver timing_;
    CountdownRing countdown_;
    AlertBox& winScreen_;
    bool resultPending_ = false;       ///< this round's "MR" has come, and the round is not settled yet
    bool settledSinceResult_ = false;  ///< a round has been settled since the last "MR"
    bool panelHidden_ = false;         ///< the rings have gone back since the last settlement
    bool menuLocked_ = true;
    RoutineHandle panelRoutine_;
    RoutineHandle panelBack_;
};

}  // namespace casino::digit_wheels
