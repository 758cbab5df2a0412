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

/// As a `Network` it is the embedded house: every connection is an in-memory pipe to it.
class House : public Network {
public:
    static constexpr double kStartingBalance = 10000;
    /// A connection that leaves more than this of the house's replies unread is dropped: it is far above any burst.
    static constexpr std::size_t kMaxUnsentBytes = std::size_t{4} << 20;
    /// A guest's frames are logins, well below this; a longer one ends the connection.
    static constexpr std::size_t kMaxGuestFrameBytes = 8192;
    /// A player's longest message, a whole board of the triple wheel's stakes, is some 50 kB; a longer frame ends the
    /// connection before it is read.
    static constexpr std::size_t kMaxPlayerFrameBytes = std::size_t{128} << 10;
    /// A connection's turn in an update ends once it has sent this much (and at least one message): the rest waits
    /// for the next update, so that one player's flood holds the others up by one message at most.
    static constexpr std::size_t kTurnBytes = std::size_t{64} << 10;
    /// Generous for a person; a longer name or password is refused.
    static constexpr std::size_t kMaxNameBytes = 64;
    static constexpr std::size_t kMaxPasswordBytes = 128;
    /// Wrong passwords on one connection, at login or in "CHANGE_PWD", at which it is closed after the refusal.
    static constexpr int kWrongPasswordsToClose = 3;

    explicit House(std::uint64_t seed, GuestRules guests = {});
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

    bool serve(Connection& connection);
    void handle(Connection& connection, const ParamObject& message);
    void login(Connection& connection, const ParamObject& request);
    void join(Connection& connection, const std::string& room);
    void leave(Connection& connection);
    void command(Connection& connection, const std::string& cmd, const ParamObject& params);
    void lookAfter(Connection& connection);

    const GuestRules guestRules_;
    Floor floor_;
    std::map<std::string, Account> accounts_;
    std::map<std::string, std::unique_ptr<Table>> tables_;
    std::vector<std::string> listed_;
    std::list<Connection> connections_;
};

}  // namespace casino::house
