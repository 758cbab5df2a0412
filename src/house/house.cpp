#include "house/house.h"

#include "platform/core/text.h"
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
    if (field("NP1") != field("NP2")) return kMismatched;
    account.password = field("NP1");
    return kChanged;
}

}  // namespace

struct House::Guest {
    std::unique_ptr<ByteStream> stream;
    FrameReader reader;
    Account* account = nullptr;
    Table* table = nullptr;
    double lastHeartbeat = 0;
    double lastSolvent = 0;

    void send(const ParamObject& message) const { stream->send(encodeFrame(message)); }
    bool overflows() const { return stream->unsent() > kMaxUnsentBytes; }
};

House::House(std::uint64_t seed) : floor_{Random(seed)} {}
House::~House() = default;

void House::addTable(const std::string& room, TablePlan plan, bool listed) {
    tables_[room] = makeTable(room, std::move(plan), floor_);
    if (listed) listed_.push_back(room);
}

void House::accept(std::unique_ptr<ByteStream> stream) {
    guests_.push_back({std::move(stream)});
}

std::unique_ptr<ByteStream> House::connect(const Endpoint&) {
    auto ends = makePipe();
    accept(std::move(ends.first));
    return std::move(ends.second);
}

void House::update(double now) {
    floor_.now = now;
    for (const auto& [room, table] : tables_) table->update();
    guests_.remove_if([this](Guest& guest) { return !serve(guest); });
}

void House::topUp(Account& account, double amount) {
    account.balance += amount;
    account.send("refreshChips", {{"realchips", account.balance}, {"refreshAmount", amount}});
}

/// False when the guest has gone.
bool House::serve(Guest& guest) {
    const auto [bytes, state] = guest.stream->poll();
    guest.reader.append(bytes);
    while (!guest.overflows()) {
        const auto message = guest.reader.next();
        if (!message) break;
        handle(guest, *message);
    }

    if (state == ByteStream::State::Closed || state == ByteStream::State::Failed || guest.reader.broken() ||
        guest.overflows()) {
        leave(guest);
        if (guest.account) guest.account->line = {};
        return false;
    }
    if (guest.account) lookAfter(guest);
    return true;
}

void House::handle(Guest& guest, const ParamObject& message) {
    const std::string type = message.findString("type").value_or("");
    if (!guest.account) {
        if (type == "login") login(guest, message);
    } else if (type == "join") {
        join(guest, message.findString("room").value_or(""));
    } else if (type == "leave") {
        leave(guest);
    } else if (type == "command") {
        const ParamObject* params = message.findObject("params");
        command(guest, message.findString("cmd").value_or(""), params ? *params : ParamObject());
    }
}

void House::login(Guest& guest, const ParamObject& request) {
    const auto refuse = [&](int code) { guest.send({{"type", "loginError"}, {"errorCode", code}}); };
    const std::string name = request.findString("user").value_or("");
    const std::string password = request.findString("password").value_or("");
    const ParamObject* params = request.findObject("params");
    if (!params || params->findInt("version") != kClientVersion) return refuse(kOtherVersion);
    if (name.empty()) return refuse(kBadName);
    if (password.empty()) return refuse(kBadPassword);

    Account& account = accounts_.try_emplace(name, Account{password, kStartingBalance}).first->second;
    if (account.password != password) return refuse(kBadPassword);
    if (account.line) return refuse(kAlreadyLoggedIn);
    account.line = [&guest](const ParamObject& message) { guest.send(message); };
    guest.account = &account;
    guest.lastHeartbeat = guest.lastSolvent = floor_.now;
    guest.send({{"type", "login"}});
}

void House::join(Guest& guest, const std::string& room) {
    const auto table = tables_.find(room);
    if (table == tables_.end()) return guest.send({{"type", "joinError"}});
    leave(guest);
    guest.table = table->second.get();
    guest.send({{"type", "joined"}, {"room", room}});
    guest.table->join(*guest.account);
}

void House::leave(Guest& guest) {
    if (Table* table = std::exchange(guest.table, nullptr)) table->leave(*guest.account);
}

void House::command(Guest& guest, const std::string& cmd, const ParamObject& params) {
    Account& account = *guest.account;
    if (cmd == "getrooms") {
        account.send("availRooms", {{"listrooms", listed_.empty() ? "NOROOM" : casino::join(listed_, "`")}});
    } else if (cmd == "getchips") {
        account.send("chips", {{"realchips", account.balance}});
    } else if (cmd == "CHANGE_PWD") {
        const int status = changePassword(account, params);
        account.send("CHANGE_PWD_RES", {{"success", status == kChanged}, {"status_code", status}});
    } else if (guest.table) {
        guest.table->command(account, cmd, params);
    }
}

void House::lookAfter(Guest& guest) {
    Account& account = *guest.account;
    if (floor_.now - guest.lastHeartbeat >= kHeartbeatSeconds) {
        guest.lastHeartbeat = floor_.now;
        account.send("CHTBT", {});
    }
    if (account.balance + account.inPlay >= kDryBelow) {
        guest.lastSolvent = floor_.now;
    } else if (floor_.now - guest.lastSolvent >= kTopUpAfterSeconds) {
        topUp(account, kStartingBalance);
    }
}

}  // namespace casino::house
