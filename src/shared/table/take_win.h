// The take-win rule: a win stays with the server, across rounds and visits, until the player asks for it.
#pragma once

#include <optional>
#include <string>

#include "session/room_session.h"

namespace casino {

inline constexpr std::string_view kTakeWinPrompt = "Please click on Take Win button";
inline constexpr std::string_view kPrevPrompt = "Please click on Prev button";
/// The answer to Take Win while the wheel turns.
inline constexpr std::string_view kTakeWinLater = "Please Wait!";

/// "TAKE": the balance with the win in it, and the round that won.
struct WinTakeResult {
    double balance = 0;
    double win = 0;
    bool betsSent = false;  ///< the room has the player's bets for the coming round
    double stake = 0;
    int bonus = 0;
    std::string result;
    std::string handId;  ///< "0" when there was no such round
};

/// Nothing without a balance and a win, or with a stake, that are money.
std::optional<WinTakeResult> readWinTakeResult(const ParamObject& params);

class TakeWin {
public:
    /// Starts as the join state says; a flag that is no number counts as 0.
    explicit TakeWin(const RoomSession& session);

    /// The Take Win button is up and the table is blocked, so the player has no part in a round that ends meanwhile.
    bool waits() const { return waits_; }
    /// What the room last said of the player's bets, at joining or in "TAKE". The server gets no second list then.
    bool isBetSent() const { return isBetSent_; }

    /// A round has stopped on a win.
    void offer() { waits_ = true; }
    /// The room has sent "REQ_TAKE" through its base: the table is free without waiting for the answer.
    void requested() { waits_ = false; }
    /// True when the win dates from before this visit, so that the table has yet to show and record its round.
    [[nodiscard]] bool receive(const WinTakeResult& take);

private:
    bool waits_;
    bool fromEarlierVisit_;
    bool isBetSent_;
};

}  // namespace casino
