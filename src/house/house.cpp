#include "house/house.h"

#include <algorithm>
#include <optional>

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

enum LoginError { kBadName = 2, kBadPassword = 3, kAlreadyLoggedIn = 6, kOtherVersion = 28 };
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
    FrameReader reader{kMaxGuestFrameBytes};
    Account* account = nullptr;
    Table* table = nullptr;
    std::optional<double> since;  ///< The first update that saw it.
    double lastHeartbeat = 0;
    double lastSolvent = 0;
    int wrongPasswords = 0;
    bool heard = false;    ///< Something has come from it.
    bool closing = false;  ///< By the house, once this update is done: what it has sent still goes out.

    void countWrongPassword() { closing = ++wrongPasswords >= kWrongPasswordsToClose; }

    void send(const ParamObject& message) const { stream->send(encodeFrame(message)); }
    bool overflows() const { return stream->unsent() > kMaxUnsentBytes; }
};

House::House(std::uint64_t seed, GuestRules guests) : guestRules_(guests), floor_{Random(seed)} {}
House::~House() = default;

void House::addTable(const std::string& room, TablePlan plan, bool listed) {
    tables_[room] = makeTable(room, std::move(plan), floor_);
    if (listed) listed_.push_back(room);
}

void House::accept(std::unique_ptr<ByteStream> stream) {
    if (guestRules_.atOnce == 0) return;  // The stream closes as it goes.
    const auto guests = std::ranges::count(connections_, nullptr, &Connection::account);
    if (static_cast<std::size_t>(guests) >= guestRules_.atOnce) {
        // The list is in the order the connections came, so the first guest in it has waited longest. One that has
        // said nothing yet goes before one whose login is on its way.
        const auto silent = std::ranges::find_if(
            connections_, [](const Connection& connection) { return !connection.account && !connection.heard; });
        connections_.erase(
            silent != connections_.end() ? silent : std::ranges::find(connections_, nullptr, &Connection::account));
    }
    connections_.push_back({std::move(stream)});
}

std::unique_ptr<ByteStream> House::connect(const Endpoint&) {
    auto ends = makePipe();
    accept(std::move(ends.first));
    return std::move(ends.second);
}

void House::update(double now) {
    floor_.now = now;
    for (const auto& [room, table] : tables_) table->update();
    connections_.remove_if([this](Connection& connection) { return !serve(connection); });
}

void House::topUp(Account& account, double amount) {
    account.balance += amount;
    account.send("refreshChips", {{"realchips", account.balance.amount()}, {"refreshAmount", amount}});
}

/// False when the connection has ended.
bool House::serve(Connection& connection) {
    // A guest's time runs from here, not from `accept`: the house's clock may have stood still in between.
    if (!connection.since) connection.since = floor_.now;
    const auto [bytes, state] = connection.stream->poll(connection.reader.room());
    connection.reader.append(bytes);
    connection.heard = connection.heard || !bytes.empty();
    std::size_t turn = 0;
    while (!connection.closing && !connection.overflows() && turn < kTurnBytes) {
        const auto message = connection.reader.next();
        if (!message) break;
        turn += connection.reader.lastFrameBytes();
        handle(connection, *message);
    }

    const bool gone = state == ByteStream::State::Closed || state == ByteStream::State::Failed;
    const bool late = !connection.account && floor_.now - *connection.since >= guestRules_.loginSeconds;
    if (gone || late || connection.closing || connection.reader.broken() || connection.overflows()) {
        leave(connection);
        if (connection.account) connection.account->line = {};
        return false;
    }
    if (connection.account) lookAfter(connection);
    return true;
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

    Account& account = accounts_.try_emplace(name, Account{password, kStartingBalance}).first->second;
    account.name = name;
    if (account.password != password) {
        connection.countWrongPassword();
        return refuse(kBadPassword);
    }
    if (account.line) return refuse(kAlreadyLoggedIn);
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
