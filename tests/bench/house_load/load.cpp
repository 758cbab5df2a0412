#include "bench/house_load/load.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fmt/core.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <deque>
#include <functional>
#include <optional>
#include <span>
#include <stdexcept>

#include "bench/house_load/house_process.h"
#include "platform/core/text.h"
#include "platform/net/wire.h"

namespace casino {
namespace {

using Clock = std::chrono::steady_clock;
using Time = Clock::time_point;

constexpr int kClientVersion = 79;
constexpr const char* kFloodRoom = "TripleWheelTimer";
constexpr const char* kPassword = "practice";
/// Well below the number of connections that the house lets wait for their logins at once.
constexpr int kLoginWave = 16;
constexpr auto kSetUpLimit = std::chrono::seconds(10);
/// How long the last requests may take to be answered once the measuring ends.
constexpr auto kDrainLimit = std::chrono::seconds(10);
/// How long a flood may take before the run stops waiting for it; the round's betting lasts 85 s from a fresh house.
constexpr auto kFloodLimit = std::chrono::seconds(75);
/// Each "MD" stakes 2.00, the least a triple takes, on each of its spots, in records of a cent: forty of them come to
/// 80 a spot, below the spot's 100, and 8 000 in all, within a new account's balance.
constexpr int kRecordsASpot = 200;
constexpr int kTriples = 1000;
constexpr int kTripleBetType = 6;
constexpr double kRecordStake = 0.01;

double msBetween(Time from, Time to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

Clock::duration secondsOf(double seconds) {
    return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
}

std::string command(const std::string& cmd, const std::optional<std::string>& room, ParamObject params = {}) {
    return encodeFrame({{"type", "command"},
                        {"cmd", cmd},
                        {"room", room ? ParamValue(*room) : ParamValue()},
                        {"params", std::move(params)}});
}

std::string floodFrame(int records) {
    const int spots = std::min(kTriples, (records + kRecordsASpot - 1) / kRecordsASpot);
    ParamArray stakes;
    stakes.reserve(records);
    for (int record = 0; record < records; ++record) {
        stakes.emplace_back(ParamObject{{"bettype", kTripleBetType},
                                        {"betpos", std::to_string(record / kRecordsASpot % spots)},
                                        {"betamount", kRecordStake}});
    }
    std::string frame = command("MD", kFloodRoom, {{"MDOS", std::move(stakes)}});
    if (frame.size() > kMaxFrameBytes)
        throw std::runtime_error("an \"MD\" of " + std::to_string(records) + " records is longer than a frame may be");
    return frame;
}

/// A request on its way: where its first byte lies in what the connection sends, and when that byte went out.
struct Pending {
    std::uint64_t offset = 0;
    std::optional<Time> sent;
};

struct Sample {
    Time sent;
    double ms = 0;
};

struct Player {
    int fd = -1;
    std::string name;
    std::string room;
    FrameReader reader;
    std::string out;
    std::size_t outDone = 0;
    std::uint64_t queued = 0;   ///< bytes handed over, over the whole connection
    std::uint64_t written = 0;  ///< of those, what the socket has taken
    bool loggedIn = false;
    bool joined = false;
    bool seated = false;  ///< its "LR" has come
    bool timed = false;   ///< the "LR" tells a round's second: the player asks "GET_TIME", not "getchips"
    bool closed = false;
    bool hostile = false;  ///< of the crowd: neither seated nor measured
    bool reads = true;     ///< reads what comes; one that does not is watched only for its close
    std::optional<Time> closedAt;
    std::string ask;
    std::deque<Pending> pending;
    std::vector<Sample> samples;
    std::optional<Time> nextAsk;
    int refused = 0;
    std::vector<std::string> rooms;

    const char* answer() const { return timed ? "TIME" : "chips"; }
};

struct Flood {
    std::string frame;
    std::string askTime;
    int sent = 0;
    int answered = 0;
    std::vector<double> replyMs;
    std::optional<Time> firstOut;
    std::optional<Time> lastAnswer;
    int firstSecond = -1;
    int lastSecond = -1;
};

/// The median of a few reads.
double readingMs(const std::string& frame) {
    std::vector<double> ms;
    for (int read = 0; read < 5; ++read) {
        FrameReader reader;
        const Time start = Clock::now();
        reader.append(frame);
        if (!reader.next()) throw std::runtime_error("the flood's own frame cannot be read");
        ms.push_back(msBetween(start, Clock::now()));
    }
    std::ranges::sort(ms);
    return ms[ms.size() / 2];
}

Latency latencyOf(std::vector<double> ms, std::size_t unanswered) {
    Latency latency{.replies = ms.size(), .unanswered = unanswered};
    if (ms.empty()) return latency;
    std::ranges::sort(ms);
    const auto rank = [&](double share) {
        const auto index = static_cast<std::size_t>(std::ceil(share * static_cast<double>(ms.size()))) - 1;
        return ms[std::min(index, ms.size() - 1)];
    };
    latency.p50Ms = rank(0.5);
    latency.p99Ms = rank(0.99);
    latency.maxMs = ms.back();
    return latency;
}

class Load {
public:
    explicit Load(const LoadPlan& plan)
        : plan_(plan), players_(static_cast<std::size_t>(plan.players + plan.crowdSize)) {
        for (std::size_t index = static_cast<std::size_t>(plan.players); index < players_.size(); ++index)
            players_[index].hostile = true;
    }
    ~Load() {
        for (Player& player : players_) {
            if (player.fd >= 0) close(player.fd);
        }
    }
    Load(const Load&) = delete;
    Load& operator=(const Load&) = delete;

    LoadFigures run(const HouseProcess& house);

private:
    bool flooding() const { return plan_.flood != FloodShape::None; }
    bool isFlooder(const Player& player) const { return flooding() && &player == &players_.front(); }
    void startCrowd();

    void logIn();
    void seat();
    void startFlood(Time now);
    void sendFlood(Player& flooder);
    bool floodDone() const { return flood_.answered == plan_.floodMessages || players_.front().closed; }

    void pump(Time until, const std::function<bool()>& done = {});
    void connect(Player& player);
    void send(Player& player, std::string_view frame);
    void flush(Player& player);
    void receive(Player& player);
    void onMessage(Player& player, const ParamObject& message, Time now);
    void lose(Player& player);

    LoadPlan plan_;
    std::vector<Player> players_;
    std::string crowdStream;  ///< what a flooder of the crowd sends again and again
    bool asking_ = false;
    Flood flood_;
};

void Load::connect(Player& player) {
    player.fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(plan_.port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (player.fd < 0 || ::connect(player.fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
        throw std::runtime_error("cannot connect to the house on port " + std::to_string(plan_.port));
    const int on = 1;
    setsockopt(player.fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    fcntl(player.fd, F_SETFL, fcntl(player.fd, F_GETFL) | O_NONBLOCK);
}

void Load::send(Player& player, std::string_view frame) {
    player.out += frame;
    player.queued += frame.size();
    flush(player);
}

void Load::flush(Player& player) {
    if (player.hostile && !crowdStream.empty() && player.outDone == player.out.size()) player.out = crowdStream;
    while (!player.closed && player.outDone < player.out.size()) {
        const ssize_t put =
            ::send(player.fd, player.out.data() + player.outDone, player.out.size() - player.outDone, MSG_NOSIGNAL);
        if (put > 0) {
            player.outDone += static_cast<std::size_t>(put);
            player.written += static_cast<std::uint64_t>(put);
        } else if (put < 0 && errno == EINTR) {
            continue;
        } else {
            if (put == 0 || (errno != EAGAIN && errno != EWOULDBLOCK)) lose(player);
            break;
        }
    }
    const Time now = Clock::now();
    for (Pending& request : player.pending) {
        if (request.sent) continue;
        if (request.offset >= player.written) break;
        request.sent = now;
    }
    if (player.outDone == player.out.size()) {
        player.out.clear();
        player.outDone = 0;
    }
}

void Load::receive(Player& player) {
    char buffer[1 << 16];
    for (;;) {
        const ssize_t got = recv(player.fd, buffer, sizeof buffer, 0);
        if (got > 0) {
            player.reader.append(std::string_view(buffer, static_cast<std::size_t>(got)));
        } else if (got < 0 && errno == EINTR) {
            continue;
        } else {
            if (got == 0 || (errno != EAGAIN && errno != EWOULDBLOCK)) lose(player);
            break;
        }
    }
    const Time now = Clock::now();
    while (const auto message = player.reader.next()) onMessage(player, *message, now);
    if (player.reader.broken()) lose(player);
}

void Load::lose(Player& player) {
    if (!player.closed) player.closedAt = Clock::now();
    player.closed = true;
    player.nextAsk.reset();
}

void Load::onMessage(Player& player, const ParamObject& message, Time now) {
    const std::string type = message.findString("type").value_or("");
    if (type == "login") {
        player.loggedIn = true;
    } else if (type == "loginError") {
        throw std::runtime_error("the house refused the login of " + player.name);
    } else if (type == "joined") {
        player.joined = true;
    } else if (type == "joinError") {
        throw std::runtime_error("the house refused to seat " + player.name + " at " + player.room);
    }
    if (type != "response") return;
    const std::string cmd = message.findString("cmd").value_or("");
    const ParamObject* params = message.findObject("params");
    if (cmd == "availRooms" && params) {
        player.rooms = split(params->findString("listrooms").value_or(""), '`');
    } else if (cmd == "LR" && params) {
        player.seated = true;
        player.timed = params->contains("timer");
        player.ask = player.timed ? command("GET_TIME", player.room) : command("getchips", std::nullopt);
    } else if (cmd == "INVALID_BET") {
        ++player.refused;
    } else if (cmd == player.answer() && !player.pending.empty()) {
        const Pending request = player.pending.front();
        player.pending.pop_front();
        const double ms = msBetween(request.sent.value_or(now), now);
        if (!isFlooder(player)) {
            player.samples.push_back({request.sent.value_or(now), ms});
            return;
        }
        const int second = params ? params->findInt("timer").value_or(-1) : -1;
        if (flood_.firstSecond < 0) flood_.firstSecond = second;
        flood_.lastSecond = second;
        flood_.replyMs.push_back(ms);
        flood_.lastAnswer = now;
        ++flood_.answered;
        if (plan_.flood == FloodShape::Paced && flood_.sent < plan_.floodMessages) sendFlood(player);
    }
}

void Load::pump(Time until, const std::function<bool()>& done) {
    std::vector<pollfd> ready(players_.size());
    while (!(done && done())) {
        Time now = Clock::now();
        if (now >= until) return;
        Time wake = until;
        for (std::size_t index = 0; index < players_.size(); ++index) {
            const Player& player = players_[index];
            if (asking_ && player.nextAsk) wake = std::min(wake, *player.nextAsk);
            const bool streams = player.hostile && !crowdStream.empty();
            const short writes = player.outDone < player.out.size() || streams ? POLLOUT : 0;
            const short reads = player.reads ? POLLIN : POLLRDHUP;
            ready[index] = {.fd = player.closed ? -1 : player.fd, .events = static_cast<short>(reads | writes)};
        }
        const auto wait = std::chrono::duration_cast<std::chrono::nanoseconds>(std::max(wake - now, Clock::duration()));
        const timespec timeout{.tv_sec = static_cast<time_t>(wait.count() / 1'000'000'000),
                               .tv_nsec = static_cast<long>(wait.count() % 1'000'000'000)};
        if (ppoll(ready.data(), ready.size(), &timeout, nullptr) < 0 && errno != EINTR)
            throw std::runtime_error("poll failed");
        for (std::size_t index = 0; index < players_.size(); ++index) {
            Player& player = players_[index];
            if (!player.reads && ready[index].revents & (POLLRDHUP | POLLHUP | POLLERR)) lose(player);
            if (player.reads && ready[index].revents & (POLLIN | POLLHUP | POLLERR)) receive(player);
            if (ready[index].revents & POLLOUT) flush(player);
        }
        if (!asking_) continue;
        now = Clock::now();
        for (Player& player : players_) {
            if (!player.nextAsk || *player.nextAsk > now) continue;
            // The pace holds whatever the replies do: a stalled house meets the requests that it held up.
            *player.nextAsk += secondsOf(plan_.intervalSeconds);
            player.pending.push_back({.offset = player.queued});
            send(player, player.ask);
        }
    }
}

void Load::logIn() {
    for (std::size_t index = 0; index < players_.size(); ++index) {
        players_[index].name = fmt::format("load{:03}", index);
    }
    for (std::size_t first = 0; first < players_.size(); first += kLoginWave) {
        const auto wave =
            std::span(players_).subspan(first, std::min<std::size_t>(kLoginWave, players_.size() - first));
        for (Player& player : wave) {
            connect(player);
            send(player,
                 encodeFrame(
                     {{"type", "login"},
                      {"zone", "checkingserver"},
                      {"user", player.name},
                      {"password", kPassword},
                      {"params", ParamObject{{"password", kPassword}, {"uitype", 1}, {"version", kClientVersion}}}}));
        }
        pump(Clock::now() + kSetUpLimit, [&] { return std::ranges::all_of(wave, &Player::loggedIn); });
        if (!std::ranges::all_of(wave, &Player::loggedIn))
            throw std::runtime_error("the house did not answer every login within 10 s");
    }
}

void Load::seat() {
    Player& first = players_.front();
    send(first, command("getrooms", std::nullopt));
    pump(Clock::now() + kSetUpLimit, [&] { return !first.rooms.empty(); });
    const std::vector<std::string> rooms = first.rooms;
    if (std::ranges::find(rooms, kFloodRoom) == rooms.end())
        throw std::runtime_error(std::string("the house lists no ") + kFloodRoom);
    // Round the listed tables, timed and player-spun alike; the first player sits where the flood will be.
    for (std::size_t index = 0; index < players_.size(); ++index) {
        Player& player = players_[index];
        if (player.hostile) continue;
        player.room = index == 0 ? kFloodRoom : rooms[(index - 1) % rooms.size()];
        send(player, encodeFrame({{"type", "join"}, {"room", player.room}}));
    }
    const auto seated = [&] {
        return std::ranges::all_of(
            players_, [](const Player& player) { return player.hostile || (player.joined && player.seated); });
    };
    pump(Clock::now() + kSetUpLimit, seated);
    if (!seated()) throw std::runtime_error("the house did not seat every player within 10 s");
}

void Load::sendFlood(Player& flooder) {
    flooder.pending.push_back({.offset = flooder.queued});
    send(flooder, flood_.frame);
    send(flooder, flood_.askTime);
    ++flood_.sent;
}

void Load::startCrowd() {
    constexpr int kUnreadRequests = 3000;
    const std::string heartbeat = command("HTBT", std::nullopt);
    std::string once;
    switch (plan_.crowd) {
        case CrowdShape::None: return;
        case CrowdShape::Flooders:
            for (int beat = 0; beat < 4096; ++beat) crowdStream += heartbeat;
            break;
        case CrowdShape::Unread:
            for (int request = 0; request < kUnreadRequests; ++request) once += command("getrooms", std::nullopt);
            break;
        case CrowdShape::Unfinished: {
            // The header of the longest frame a player may send, and all of its body but the last byte.
            constexpr std::uint32_t kLongest = 128 << 10;
            for (const int shift : {24, 16, 8, 0}) once += static_cast<char>(kLongest >> shift & 0xFF);
            once += std::string(kLongest - 1, ' ');
            break;
        }
    }
    for (Player& player : players_) {
        if (!player.hostile) continue;
        player.reads = false;
        if (!once.empty()) send(player, once);
        flush(player);
    }
}

void Load::startFlood(Time now) {
    Player& flooder = players_.front();
    flood_.frame = floodFrame(plan_.floodRecords);
    flood_.askTime = command("GET_TIME", kFloodRoom);
    flood_.firstOut = now;
    const int atOnce = plan_.flood == FloodShape::Burst ? plan_.floodMessages : 1;
    for (int message = 0; message < atOnce; ++message) sendFlood(flooder);
}

LoadFigures Load::run(const HouseProcess& house) {
    logIn();
    seat();
    const Time start = Clock::now();
    for (std::size_t index = 0; index < players_.size(); ++index) {
        if (isFlooder(players_[index]) || players_[index].hostile) continue;
        players_[index].nextAsk = start + secondsOf(plan_.intervalSeconds * static_cast<double>(index) /
                                                    static_cast<double>(players_.size()));
    }
    asking_ = true;
    pump(start + secondsOf(plan_.warmUpSeconds));

    const Time measuring = Clock::now();
    const double cpuBefore = house.cpuSeconds();
    const std::size_t bytesBefore = house.memoryBytes("VmRSS");
    if (flooding()) startFlood(measuring);
    startCrowd();
    pump(measuring + secondsOf(plan_.seconds));
    if (flooding()) pump(measuring + kFloodLimit, [&] { return floodDone(); });
    const Time measured = Clock::now();
    const double cpuAfter = house.cpuSeconds();
    asking_ = false;
    for (Player& player : players_) player.nextAsk.reset();
    pump(measured + kDrainLimit, [&] {
        return std::ranges::all_of(players_,
                                   [](const Player& player) { return player.closed || player.pending.empty(); });
    });

    LoadFigures figures;
    std::vector<double> all;
    std::size_t unanswered = 0;
    figures.houseBytesBefore = bytesBefore;
    figures.houseBytesPeak = house.memoryBytes("VmHWM");
    for (const Player& player : players_) {
        figures.crowdClosed += player.hostile && player.closed ? 1 : 0;
        if (isFlooder(player) || player.hostile) continue;
        ++figures.playersMeasured;
        bool answered = false;
        for (const Sample& sample : player.samples) {
            if (sample.sent < measuring || sample.sent >= measured) continue;
            answered = true;
            all.push_back(sample.ms);
        }
        figures.playersAnswered += answered ? 1 : 0;
        unanswered += player.pending.size();
    }
    figures.others = latencyOf(std::move(all), unanswered);
    figures.houseCpuShare = (cpuAfter - cpuBefore) / std::chrono::duration<double>(measured - measuring).count();
    if (flooding()) {
        figures.floodBytes = flood_.frame.size();
        figures.floodReadMs = readingMs(flood_.frame);
        figures.floodReplyMs = flood_.replyMs;
        figures.floodRefused = players_.front().refused;
        figures.floodFirstSecond = flood_.firstSecond;
        figures.floodLastSecond = flood_.lastSecond;
        const Time floodEnd =
            flood_.answered == plan_.floodMessages ? *flood_.lastAnswer : players_.front().closedAt.value_or(measured);
        figures.floodSeconds = msBetween(*flood_.firstOut, floodEnd) / 1000;
        figures.flooderCutOff = players_.front().closed;
    }
    return figures;
}

}  // namespace

LoadFigures runLoad(const LoadPlan& plan, const HouseProcess& house) {
    Load load(plan);
    return load.run(house);
}

}  // namespace casino
