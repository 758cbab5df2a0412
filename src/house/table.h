// The two shapes of a table: one that spins when a player sends stakes, and one that runs rounds by the clock.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "house/game.h"
#include "house/round_stakes.h"
#include "platform/core/signal.h"

namespace casino::house {

/// How far into its first round each timed table is when the house opens: a player who logs in and joins at once then
/// finds betting open, and never the first second of a round, at which some rooms send the player back to the lobby.
inline constexpr double kFirstRoundUnderWay = 5;

/// What all tables share.
struct Floor {
    Random random;
    std::int64_t lastHandId = 4100;
    double now = 0;  ///< Seconds since the house opened. Every timed table began a round `kFirstRoundUnderWay` before.

    /// For whoever keeps an eye on the books; with the room's name.
    Signal<const std::string&, const Settlement&> settled;
    /// Each stake taken off a balance, with the room's name: what the house has received.
    Signal<const std::string&, double> received;
};

class Table {
public:
    Table(std::string room, std::unique_ptr<Game> game, Floor& floor)
        : room(std::move(room)), game(std::move(game)), floor(floor) {}
    virtual ~Table() = default;

    /// Seats the player and answers "LR".
    virtual void join(Account& account);
    virtual void leave(Account&) {}
    virtual void command(Account& account, const std::string& cmd, const ParamObject& params) = 0;
    /// Catches up with `floor.now`.
    virtual void update() {}
    /// Whether the player is owed something here still: stakes that wait for their round, a win that waits to be
    /// taken, free spins, a hand not yet played out. It is money in play, whatever sum it comes to, and no top-up comes
    /// while it stands.
    virtual bool owes(const Account&) const { return false; }

protected:
    virtual ParamObject joinState(const Account& account) const;

    /// Takes the stakes of an "MD" off the balance, one for each spot they stake. Nothing, and no change, if any is
    /// malformed or not money (`isStakeMoney`), if there are more records than the board has spots, if they exceed
    /// the balance, or if with the round's stakes that came `before` they pass a limit of the room.
    std::optional<std::vector<Stake>> takeStakes(Account& account, const ParamObject& params,
                                                 const RoundStakes& before = {}) const;
    /// Whether the game takes these stakes, each of them money: for a table that reads stakes of its own.
    bool takes(std::span<const Stake> stakes) const;
    /// Takes a stake off the balance, and tells the floor.
    void charge(Account& account, double amount) const;
    Settlement settle(std::vector<Stake> stakes, const Outcome& outcome);
    void sendResult(const Account& account, const Settlement& settlement) const;

    const std::string room;
    const std::unique_ptr<Game> game;
    Floor& floor;
};

/// Seconds of a timed table's round.
struct Schedule {
    int cycle = 0;
    std::optional<int> earlyResultAt;  ///< "PMR", where the room has one.
    int resultAt = 0;                  ///< "MR". Stakes are late from the first of the two until the next round.
    bool holdsWins = false;            ///< A win is paid only on "REQ_TAKE".
    /// "LR" tells the betting time, "gametime" (up to the first result), and "effectstime" (the rest of the cycle).
    bool tellsLengths = false;

    int bettingTime() const { return earlyResultAt.value_or(resultAt); }
};

/// A game, and the shape of table it is played at.
struct TablePlan {
    std::unique_ptr<Game> game;
    std::optional<Schedule> schedule;  ///< None: player-spun.
    /// A table of a shape of its own, for a game whose rounds are more than stakes and a result.
    std::function<std::unique_ptr<Table>(std::string room, std::unique_ptr<Game> game, Floor& floor)> ownTable;
};

std::unique_ptr<Table> makeTable(std::string room, TablePlan plan, Floor& floor);

}  // namespace casino::house
