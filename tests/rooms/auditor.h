// Holds a room against the house's books after every frame.
#pragma once

#include <deque>
#include <optional>
#include <stdexcept>

#include "drive/any_room.h"
#include "platform/widgets/label.h"

namespace casino {

/// Something that a player would rightly complain of.
class Finding : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// While it lives, the driver's steps throw what it finds.
class Auditor {
public:
    /// On a faulty line a bad server may tell any balance and any result, and hold back the end of a round. There the
    /// auditor holds the table only to what no server excuses: what is sent was taken off the table once, the house
    /// receives no more than the table took off, and the balance is never below zero.
    enum class Line { Honest, Faulty };

    Auditor(Driver& driver, const RoomScene& scene, Line line = Line::Honest);
    Auditor(const Auditor&) = delete;
    Auditor& operator=(const Auditor&) = delete;
    ~Auditor();

    /// Those that the house has settled with stakes on them.
    int roundsPlayed() const { return roundsPlayed_; }

    /// A faulty line has lost or spoiled a reply: a stake that the house takes on a move (a double, a split) leaves the
    /// table only when the reply's balance comes, so what the house has received may rightly be unknown to the table.
    void replySpoiled();

private:
    /// What is known of one stay in the room.
    struct Visit {
        Ref<GameRoom> room;
        Ref<Label> balanceLabel;
        TableAudit last;
        double since = 0;  ///< the visit's start
        double restingSince = 0;
        double awaitingSince = 0;
        double debitedSince = 0;  ///< All that the house received had been taken off the table.
        bool pausedThisRound = false;
        std::deque<std::string> drawn;  ///< Results that the wheel has yet to show.
        /// A table may ignore a top-up, but only until a later result tells it the balance.
        std::vector<double> topUps;
        std::size_t topUpsInLastResult = 0;
        /// The visit's last top-ups: a table that credits one as it debits a stake shows the two as one change.
        std::deque<double> lastTopUps;
    };

    /// A table that is on its way out may be wrong, so a doubt only counts once the player has been left with it.
    struct Doubt {
        double since;
        std::string what;
        bool ofReceipts = false;  ///< the house received more than the table took off
    };

    void onSend(const ParamObject& message);
    void onReply(const ParamObject& message);
    void onSettled(const house::Settlement& settlement);
    void afterStep();

    void checkLobby();
    void checkStakesSent(const TableAudit& audit);
    void checkStakesReceived(const TableAudit& audit);
    void checkBalance(const TableAudit& audit);
    void checkWheel(const TableAudit& audit);
    void checkProgress(const TableAudit& audit);
    void doubt(std::string what, bool ofReceipts = false);
    double now() const { return driver_.engine().clock().gameTime; }

    Driver& driver_;
    const std::string room_;
    const Line line_;
    const std::optional<house::Schedule> schedule_;
    Handle settled_;
    Handle received_;
    Visit visit_;
    /// The house may settle a round in the frame that answers the join, before the room's scene is up.
    std::deque<std::string> drawnBeforeVisit_;
    std::optional<Doubt> doubt_;
    std::optional<double> lobbyBalance_;
    double sentThisFrame_ = 0;
    /// What the house took off the balance, in any kind of stake; and less what the table took off, since the table
    /// last agreed with the books (below zero: debited, and not yet received).
    double receivedThisFrame_ = 0;
    double receivedNotDebited_ = 0;
    /// What "refreshChips" added in this frame: the table may take it into its money at once.
    std::vector<double> topUpsThisFrame_;
    /// A faulty line's reply has told the table a balance in this frame: any balance, so that a send in it cannot be
    /// read off the change of the table's money.
    bool balanceToldThisFrame_ = false;
    int roundsPlayed_ = 0;
};

}  // namespace casino
