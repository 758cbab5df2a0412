// The practice server: the least on which every room plays properly, with play money.
#pragma once

#include <list>
#include <map>
#include <memory>

#include "house/table.h"
#include "platform/net/byte_stream.h"

namespace casino::house {

/// What the house allows a guest: a connection that has not logged in.
struct GuestRules {
    double loginSeconds = 5;  ///< on the house's clock, from the first update that sees the connection
    /// A guest that comes while there are as many waiting takes the place of the one that has waited longest, so
    /// that guests who never log in keep out nobody who does so at once.
    std::size_t atOnce = 32;
};

/// What the house holds at most for all its connections together. Past each, it refuses or closes what came last or
/// holds most, so that nobody's share of it grows the house without bound.
struct HouseLimits {
    std::size_t players = 1000;    ///< Logged in at once; one more login is refused.
    std::size_t accounts = 10000;  ///< Names that have logged in; a new name past it is refused.
    /// Of frames begun and not yet whole, across the connections: past it, those that hold most are closed.
    std::size_t unfinishedBytes = std::size_t{32} << 20;
    /// Of replies that wait to be taken by their peers: past it, those that leave most unread are closed.
    std::size_t unsentBytes = std::size_t{32} << 20;
};

/// As a `Network` it is the embedded house: every connection is an in-memory pipe to it.
class House : public Network {
public:
    static constexpr double kStartingBalance = 10000;
    /// A connection that leaves more than this of the house's replies unread is not served until they have gone out,
    /// as one whose frames wait unread holds its peer back: it is far above any burst.
    static constexpr std::size_t kUnsentMark = std::size_t{256} << 10;
    /// And one that stays past it this long, on the house's clock, or leaves more than this unread, is closed.
    static constexpr double kHeldSeconds = 10;
    static constexpr std::size_t kMaxUnsentBytes = std::size_t{1} << 20;
    /// A frame begun and not whole this long after, on the house's clock, closes its connection.
    static constexpr double kFrameSeconds = 10;
    /// A guest's frames are logins, well below this; a longer one ends the connection.
    static constexpr std::size_t kMaxGuestFrameBytes = 8192;
    /// A player's longest message, a whole board of the triple wheel's stakes, is some 50 kB; a longer frame ends the
    /// connection before it is read.
    static constexpr std::size_t kMaxPlayerFrameBytes = std::size_t{128} << 10;
    /// A connection's turn in an update ends once its messages and the replies to them come to this much (and at
    /// least one message): the rest waits for the next update, so that one player's flood holds the others up by one
    /// message at most.
    static constexpr std::size_t kTurnBytes = std::size_t{64} << 10;
    /// What an update handles of all the connections' messages and replies together, shared evenly among those that
    /// have a whole frame waiting (each at least one message, and a turn at most) until it is spent, the next update
    /// beginning with those passed over, so that many floods hold nobody up long.
    static constexpr std::size_t kUpdateBytes = std::size_t{128} << 10;
    /// Generous for a person; a longer name or password is refused.
    static constexpr std::size_t kMaxNameBytes = 64;
    static constexpr std::size_t kMaxPasswordBytes = 128;
    /// Wrong passwords on one connection, at login or in "CHANGE_PWD", at which it is closed after the refusal.
    static constexpr int kWrongPasswordsToClose = 3;

    explicit House(std::uint64_t seed, GuestRules guests = {}, HouseLimits limits = {});
    ~House() override;

    /// "getrooms" names the listed rooms, in the order they were added.
    void addTable(const std::string& room, TablePlan plan, bool listed);

    void accept(std::unique_ptr<ByteStream> stream);
    std::unique_ptr<ByteStream> connect(const Endpoint&) override;

    /// Runs the tables up to `now`, in seconds since the house opened, and answers what has arrived.
    void update(double now);

    /// Throws for a name that has never logged in.
    Account& account(const std::string& name) { return accounts_.at(name); }
    /// Adds to the balance and pushes "refreshChips".
    static void topUp(Account& account, double amount);
    Floor& floor() { return floor_; }

private:
    struct Connection;

    void take(Connection& connection);
    std::size_t serve(Connection& connection, std::size_t share);
    bool keeps(const Connection& connection) const;
    /// What the house does before it lets go of a connection, whoever ends it: the seat stays for the account.
    void close(Connection& connection);
    void closeLargest(std::size_t limit, std::size_t Connection::*held);
    void makeRoomForAGuest();
    void handle(Connection& connection, const ParamObject& message);
    void login(Connection& connection, const ParamObject& request);
    void join(Connection& connection, const std::string& room);
    void leave(Connection& connection);
    void command(Connection& connection, const std::string& cmd, const ParamObject& params);
    void lookAfter(Connection& connection);

    const GuestRules guestRules_;
    const HouseLimits limits_;
    std::uint64_t arrivals_ = 0;
    Floor floor_;
    std::map<std::string, Account> accounts_;
    std::map<std::string, std::unique_ptr<Table>> tables_;
    std::vector<std::string> listed_;
    std::list<Connection> connections_;
};

}  // namespace casino::house
