// A table that runs the same rounds for everyone on the house's clock.
#pragma once

#include <deque>

#include "house/table.h"

namespace casino::house {

class TimedTable final : public Table {
public:
    TimedTable(std::string room, std::unique_ptr<Game> game, Floor& floor, const Schedule& schedule);

    void join(Account& account) override;
    void leave(Account& account) override { seatOf(account).present = false; }
    void command(Account& account, const std::string& cmd, const ParamObject& params) override;
    void update() override;
    bool owes(const Account& account) const override;

private:
    enum class Phase { Betting, Drawn, Settled };

    /// Stays when its player leaves: the stakes are still played, and a held win still waits.
    struct Seat {
        Account* account;
        bool present = false;
        RoundStakes stakes;
        Money heldWin;
        Settlement lastWin;
    };

    ParamObject joinState(const Account& account) const override;
    Seat& seatOf(Account& account);
    void stake(Seat& seat, const ParamObject& params);
    void payHeldWin(Seat& seat);
    void advance();
    void settleSeat(Seat& seat);
    void remember(const Outcome& outcome);
    int phaseEnd() const;
    int second() const;
    std::string millisecondsToNextHand() const;

    Schedule schedule_;
    double roundStart_ = -kFirstRoundUnderWay;
    Phase phase_ = Phase::Betting;
    Outcome outcome_;
    std::vector<std::string> pastResults_;  ///< Oldest first.
    std::deque<Seat> seats_;
};

}  // namespace casino::house
