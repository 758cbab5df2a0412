#include "house/house.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "platform/core/text.h"
#include "platform/net/credentials.h"
#include "platform/net/wire.h"

namespace casino::house {
namespace {

constexpr int kClientVersion = 79;
constexpr double kHeartbeatSeconds = 30;
constexpr double kDryBelow = 10;
/// Long enough for the last spin to end and the next round to open: tables drop a top-up that comes in between.
constexpr double kTopUpAfterSeconds = 12;

/// The client shows "Please contact administrator" for both of the last two.
enum LoginError {
    kBadName = 2,
    kBadPassword = 3,
    kAlreadyLoggedIn = 6,
    kOtherVersion = 28,
    kNoNewAccounts = 32,
    kFull = 33
};
enum PasswordStatus { kChanged = 1, kMismatched = 40, kWrongPassword = 42, kFieldMissing = 501 };

int changePassword(Account& account, const ParamObject& request) {
    const auto field = [&](const char* key) { return request.findString(key).value_or(""); };
    if (field("UN").empty() || field("UP").empty() || field("NP1").empty() || field("NP2").empty())
        return kFieldMissing;
    if (field("UP") != trim(account.password)) return kWrongPassword;  // The client trims what it sends here.
    // The protocol has no code of its own for a password that the client's rule refuses, or too long to log in with.
    if (!isLongEnoughPassword(field("NP1")) || field("NP1").size() > House::kMaxPasswordBytes) return kFieldMissing;
    if (field("NP1") != field("NP2")) return kMismatched;
    account.password = field("NP1");
    return kChanged;
}

}  // namespace

struct House::Connection {
    std::unique_ptr<ByteStream> stream;
    std::uint64_t arrival = 0;  ///< Its place in the order the connections came.
    FrameReader reader{kMaxGuestFrameBytes};
    Account* account = nullptr;
    Table* table = nullptr;
    std::optional<double> since;       ///< The first update that served it.
    std::optional<double> heldSince;   ///< Since its replies have waited unsent past the mark.
    std::optional<double> frameSince;  ///< Since the frame that is still coming began, or the last one was read.
    std::size_t unsent = 0;            ///< Of its replies, as its last turn ended.
    std::size_t unfinished = 0;        ///< Of a frame begun and not whole, as its last turn ended.
    std::size_t sent = 0;              ///< Of replies, ever.
    double lastHeartbeat = 0;
    double lastSolvent = 0;
    int wrongPasswords = 0;
    bool heard = false;    ///< Something has come from it.
    bool gone = false;     ///< Closed by its peer, or failed.
    bool closing = false;  ///< By the house, once this update is done: what it has sent still goes out.

    void countWrongPassword() { closing = ++wrongPasswords >= kWrongPasswordsToClose; }

    void send(const ParamObject& message) {
        const std::string frame = encodeFrame(message);
        sent += frame.size();
        stream->send(frame);
    }
    bool heldBack() const { return stream->unsent() > kUnsentMark; }
};

House::House(std::uint64_t seed, GuestRules guests, HouseLimits limits)
    : guestRules_(guests), limits_(limits), floor_{Random(seed)} {}
House::~House() = default;

void House::addTable(const std::string& room, TablePlan plan, bool listed) {
    tables_[room] = makeTable(room, std::move(plan), floor_);
    if (listed) listed_.push_back(room);
}

void House::accept(std::unique_ptr<ByteStream> stream) {
    if (guestRules_.atOnce == 0) return;  // The stream closes as it goes.
    connections_.push_back({std::move(stream), ++arrivals_});
    // What came with the connection counts from the start: a login sent at once is on its way.
    take(connections_.back());
    makeRoomForAGuest();
}

/// While more guests wait than the house lets, the one that has shown least sign of logging in makes way: first one
/// that has been served without a login (one that has sent nothing before one that has), then one not yet served
/// that has sent part of a frame, then one that has sent nothing; in each, the one that has waited longest. A guest
/// that holds a whole frame, a login on its way, never makes way: the next update serves it.
void House::makeRoomForAGuest() {
    std::vector<Connection*> guests;
    for (Connection& connection : connections_) {
        if (!connection.account) guests.push_back(&connection);
    }
    if (guests.size() <= guestRules_.atOnce) return;
    const auto rank = [](const Connection* guest) {
        const int shown = guest->since ? (guest->heard ? 1 : 0) : (guest->heard ? 2 : 3);
        return std::pair{shown, guest->arrival};
    };
    Connection* leaving = nullptr;
    for (Connection* guest : guests) {
        if (!guest->reader.holdsFrame()) take(*guest);  // What has come since it was last looked at.
        if (!guest->reader.holdsFrame() && (!leaving || rank(guest) < rank(leaving))) leaving = guest;
    }
    if (leaving) connections_.remove_if([&](const Connection& connection) { return &connection == leaving; });
}

std::unique_ptr<ByteStream> House::connect(const Endpoint&) {
    auto ends = makePipe();
    accept(std::move(ends.first));
    return std::move(ends.second);
}

void House::update(double now) {
    floor_.now = now;
    for (const auto& [room, table] : tables_) table->update();
    for (Connection& connection : connections_) take(connection);
    // The update's bytes are shared before anyone is served, so that the order of the connections gives none more.
    // Once they are spent, those not yet served wait for the next update, which begins with them.
    const auto waiting = static_cast<std::size_t>(std::ranges::count_if(connections_, [](const Connection& connection) {
        return connection.reader.holdsFrame() && !connection.heldBack();
    }));
    const std::size_t share = std::clamp<std::size_t>(kUpdateBytes / std::max<std::size_t>(waiting, 1), 1, kTurnBytes);
    std::size_t left = kUpdateBytes;
    auto firstPassedOver = connections_.end();
    for (auto at = connections_.begin(); at != connections_.end();) {
        Connection& connection = *at;
        if (left == 0 && firstPassedOver == connections_.end() && connection.reader.holdsFrame()) firstPassedOver = at;
        left -= std::min(left, serve(connection, std::min(share, left)));
        if (keeps(connection)) {
            if (connection.account) lookAfter(connection);
            ++at;
        } else {
            if (firstPassedOver == at) firstPassedOver = connections_.end();
            close(connection);
            at = connections_.erase(at);
        }
    }
    connections_.splice(connections_.end(), connections_, connections_.begin(), firstPassedOver);
    closeLargest(limits_.unsentBytes, &Connection::unsent);
    closeLargest(limits_.unfinishedBytes, &Connection::unfinished);
    connections_.remove_if([this](Connection& connection) {
        if (!connection.closing) return false;
        close(connection);
        return true;
    });
}

void House::topUp(Account& account, double amount) {
    account.balance += amount;
    account.send("refreshChips", {{"realchips", account.balance.amount()}, {"refreshAmount", amount}});
}

/// Reads on only once what it holds has no whole frame left: what waits to be served stays with the connection.
void House::take(Connection& connection) {
    if (connection.reader.holdsFrame()) return;
    const auto [bytes, state] = connection.stream->poll(connection.reader.room());
    connection.reader.append(bytes);
    connection.heard = connection.heard || !bytes.empty();
    connection.gone = connection.gone || state == ByteStream::State::Closed || state == ByteStream::State::Failed;
}

/// Handles its frames until they and their replies come to `share` bytes, and at least one frame unless `share` is
/// none or its replies wait past the mark. Returns the bytes they came to.
std::size_t House::serve(Connection& connection, std::size_t share) {
    // A guest's time runs from here, not from `accept`: the house's clock may have stood still in between.
    if (!connection.since) connection.since = floor_.now;
    if (!connection.heldBack()) connection.heldSince.reset();
    // A turn costs what it reads and what it answers.
    std::size_t turn = 0;
    while (!connection.closing && !connection.heldBack() && turn < share) {
        const auto message = connection.reader.next();
        if (!message) break;
        const std::size_t before = connection.sent;
        handle(connection, *message);
        turn += connection.reader.lastFrameBytes() + connection.sent - before;
    }
    connection.unsent = connection.stream->unsent();
    if (connection.unsent > kUnsentMark && !connection.heldSince) connection.heldSince = floor_.now;
    connection.unfinished = connection.reader.holdsFrame() ? 0 : connection.reader.unread();
    if (connection.unfinished == 0) {
        connection.frameSince.reset();
    } else if (turn > 0 || !connection.frameSince) {
        connection.frameSince = floor_.now;
    }
    return turn;
}

void House::close(Connection& connection) {
    leave(connection);
    if (connection.account) connection.account->line = {};
}

bool House::keeps(const Connection& connection) const {
    const auto past = [&](const std::optional<double>& since, double seconds) {
        return since && floor_.now - *since >= seconds;
    };
    const bool late = !connection.account && past(connection.since, guestRules_.loginSeconds);
    const bool held = past(connection.heldSince, kHeldSeconds) || connection.unsent > kMaxUnsentBytes;
    const bool stalled = past(connection.frameSince, kFrameSeconds);
    return !(connection.gone || late || held || stalled || connection.closing || connection.reader.broken());
}

/// Where the connections together hold more than `limit`, those that hold most are closed until the rest hold no more.
void House::closeLargest(std::size_t limit, std::size_t Connection::*held) {
    std::vector<Connection*> holders;
    std::size_t total = 0;
    for (Connection& connection : connections_) {
        if (connection.*held == 0) continue;
        holders.push_back(&connection);
        total += connection.*held;
    }
    if (total <= limit) return;
    std::ranges::sort(holders, std::ranges::greater(), [&](const Connection* connection) { return connection->*held; });
    for (Connection* holder : holders) {
        if (total <= limit) break;
        total -= holder->*held;
        holder->closing = true;
    }
}

void House::handle(Connection& connection, const ParamObject& message) {
    const std::string type = message.findString("type").value_or("");
    if (!connection.account) {
        if (type == "login") login(connection, message);
    } else if (type == "join") {
        join(connection, message.findString("room").value_or(""));
    } else if (type == "leave") {
        leave(connection);
    } else if (type == "command") {
        const ParamObject* params = message.findObject("params");
        command(connection, message.findString("cmd").value_or(""), params ? *params : ParamObject());
    }
}

void House::login(Connection& connection, const ParamObject& request) {
    const auto refuse = [&](int code) { connection.send({{"type", "loginError"}, {"errorCode", code}}); };
    const std::string name = accountName(request.findString("user").value_or(""));
    const std::string password = request.findString("password").value_or("");
    const ParamObject* params = request.findObject("params");
    if (!params || params->findInt("version") != kClientVersion) return refuse(kOtherVersion);
    if (name.empty() || name.size() > kMaxNameBytes) return refuse(kBadName);
    if (trim(password).empty() || password.size() > kMaxPasswordBytes) return refuse(kBadPassword);

    // Past a limit of the whole house the connection ends with the refusal, and frees its place as a guest.
    const auto full = [&](int code) {
        connection.closing = true;
        refuse(code);
    };
    auto found = accounts_.find(name);
    if (found == accounts_.end()) {
        if (accounts_.size() >= limits_.accounts) return full(kNoNewAccounts);
        found = accounts_.emplace(name, Account{password, kStartingBalance}).first;
    }
    Account& account = found->second;
    account.name = name;
    if (account.password != password) {
        connection.countWrongPassword();
        return refuse(kBadPassword);
    }
    if (account.line) return refuse(kAlreadyLoggedIn);
    if (std::cmp_greater_equal(std::ranges::count_if(connections_, &Connection::account), limits_.players))
        return full(kFull);
    account.line = [&connection](const ParamObject& message) { connection.send(message); };
    connection.account = &account;
    connection.reader.setMaxFrameBytes(kMaxPlayerFrameBytes);
    connection.lastHeartbeat = connection.lastSolvent = floor_.now;
    connection.send({{"type", "login"}});
}

void House::join(Connection& connection, const std::string& room) {
    const auto table = tables_.find(room);
    if (table == tables_.end()) return connection.send({{"type", "joinError"}});
    leave(connection);
    connection.table = table->second.get();
    connection.send({{"type", "joined"}, {"room", room}});
    connection.table->join(*connection.account);
}

void House::leave(Connection& connection) {
    if (Table* table = std::exchange(connection.table, nullptr)) table->leave(*connection.account);
}

void House::command(Connection& connection, const std::string& cmd, const ParamObject& params) {
    Account& account = *connection.account;
    if (cmd == "getrooms") {
        account.send("availRooms", {{"listrooms", listed_.empty() ? "NOROOM" : casino::join(listed_, "`")}});
    } else if (cmd == "getchips") {
        account.send("chips", {{"realchips", account.balance.amount()}});
    } else if (cmd == "CHANGE_PWD") {
        const int status = changePassword(account, params);
        account.send("CHANGE_PWD_RES", {{"success", status == kChanged}, {"status_code", status}});
        if (status == kWrongPassword) connection.countWrongPassword();
    } else if (connection.table) {
        connection.table->command(account, cmd, params);
    }
}

void House::lookAfter(Connection& connection) {
    Account& account = *connection.account;
    if (floor_.now - connection.lastHeartbeat >= kHeartbeatSeconds) {
        connection.lastHeartbeat = floor_.now;
        account.send("CHTBT", {});
    }
    // Asked of the tables only when the money alone would call for a top-up.
    const auto owed = [&] {
        return std::ranges::any_of(tables_, [&](const auto& table) { return table.second->owes(account); });
    };
    if (account.balance + account.inPlay >= kDryBelow || owed()) {
        connection.lastSolvent = floor_.now;
    } else if (floor_.now - connection.lastSolvent >= kTopUpAfterSeconds) {
        topUp(account, kStartingBalance);
    }
}

}  // namespace casino::house
