// The practice server: the least on which every room plays properly, with play money.
#pragma once

#include <list>
#include <map>
#include <memory>

#include "house/table.h"
#include "platform/net/byte_stream.h"

namespace casino::house {

/// As a `Network` it is the embedded house: every connection is an in-memory pipe to it.
class House : public Network {
public:
    static constexpr double kStartingBalance = 10000;
    /// A connection that leaves more than this of the house's replies unread is dropped: it is far above any burst.
    static constexpr std::size_t kMaxUnsentBytes = std::size_t{4} << 20;

    explicit House(std::uint64_t seed);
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
    struct Guest;

    bool serve(Guest& guest);
    void handle(Guest& guest, const ParamObject& message);
    void login(Guest& guest, const ParamObject& request);
    void join(Guest& guest, const std::string& room);
    void leave(Guest& guest);
    void command(Guest& guest, const std::string& cmd, const ParamObject& params);
    void lookAfter(Guest& guest);

    Floor floor_;
    std::map<std::string, Account> accounts_;
    std::map<std::string, std::unique_ptr<Table>> tables_;
    std::vector<std::string> listed_;
    std::list<Guest> guests_;
};

}  // namespace casino::house
