// A random player in every room. CASINO_SOAK_ROUNDS makes the run longer, and CASINO_SOAK_SEED another.
#include <fmt/core.h>
#include <sys/resource.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "platform/core/numbers.h"
#include "rooms/auditor.h"
#include "rooms/every_room.h"
#include "rooms/faulty_line.h"

namespace casino {
namespace {

constexpr std::array kFrameRates{20, 60, 144};
/// In which a willing player must get a round played, or get out.
constexpr double kPatienceSeconds = 900;

/// A player who asks to leave must be out by the later of the request and the deadline of the reply that the room
/// awaits, plus these: the room's network road (its alert, then the screen it goes to)...
constexpr double kRoadSeconds = 4;
/// ...and the player's own way to the door: a window to close, the menu to open, Leave to press, and a room's word of
/// farewell. See docs/soak.md.
constexpr double kDoorSeconds = 10;
/// Where the round's Leave lock holds and no reply is awaited, the round may go on this long: what it still shows (a
/// wheel that turns to its result, at most 30 s), or a move that it waits for (a hand to play out, a win to take),
/// which a player who presses the table's buttons at random may take a minute or two to find.
constexpr double kPlayingOnSeconds = 150;
/// How often a player on a faulty line asks to leave: at any moment, and more often just after a reply has been lost.
constexpr double kLeaveShare = 0.02;
constexpr double kLeaveShareAfterALoss = 0.2;

int setting(const char* name, int otherwise) {
    const char* value = std::getenv(name);
    return value ? parseInt(value).value() : otherwise;
}

/// One run of the app, from its start.
class Sitting {
public:
    Sitting(const RoomScene& scene, int fps, std::uint64_t seed)
        : scene_(scene),
          fps_(fps),
          seed_(seed),
          random_(seed),
          driver_({.fps = fps, .seed = seed}),
          player_(driver_, scene, random_.next()) {
        observeLog([this](LogLevel, std::string_view line) {
            if (line.starts_with(kUncaughtPrefix) && uncaught_.empty()) uncaught_ = line;
        });
    }
    ~Sitting() { observeLog({}); }

    /// Returns the rounds that the house settled with stakes on them.
    int playHonestRounds(int rounds) {
        const Auditor auditor(driver_, scene_);
        reporting([&] {
            for (int visits = 0; auditor.roundsPlayed() < rounds; ++visits) {
                if (visits > 10 * (auditor.roundsPlayed() + 2)) throw Finding("the room keeps turning the player away");
                visit(auditor, std::min(rounds, auditor.roundsPlayed() + random_.below(8)));
            }
        });
        return auditor.roundsPlayed();
    }

    /// A table may stick or give up here; it must not crash, hang or throw. Returns the rounds that the house settled
    /// with stakes on them.
    int playOnAFaultyLine() {
        int rounds = 0;
        const Handle settled =
            driver_.house().floor().settled.connect([&](const std::string& room, const house::Settlement& settlement) {
                if (room == scene_.room && settlement.staked > 0) ++rounds;
            });
        reporting([&] {
            // A program without a rack shows only the money that the server tells it.
            std::optional<Auditor> auditor;
            if (scene_.hasChipRack) lineAuditor_ = &auditor.emplace(driver_, scene_, Auditor::Line::Faulty);
            player_.run("login ann secret");
            player_.run(fmt::format("wait {}", random_.below(cycleOf(scene_) + 1)));
            FaultyLine line(driver_, player_, random_.next());
            for (const double end = now() + 60 + 2 * cycleOf(scene_); now() < end && driver_.scene() != "Login";) {
                if (driver_.scene() == kLobbyScene) player_.run(std::string("join ") + scene_.room);
                deliver(line);
                if (!player_.inRoom()) {
                    player_.run("wait 0.5");
                } else if (random_.chance(line.lostOne() ? kLeaveShareAfterALoss : kLeaveShare)) {
                    leaveDespite(line);
                } else {
                    act();
                }
            }
        });
        lineAuditor_ = nullptr;
        return rounds;
    }

private:
    void deliver(FaultyLine& line) {
        line.deliver();
        if (line.spoiledOne() && lineAuditor_) lineAuditor_->replySpoiled();
    }

    /// The player asks to leave, and asks again until out of the room, while the line goes on failing. The room may
    /// hold the player only while it awaits a reply, until that reply's deadline and its network road, and, where its
    /// round locks Leave awaiting no reply, while the round is shown or played out.
    void leaveDespite(FaultyLine& line) {
        const Ref<GameRoom> room = roomOf(driver_);
        if (!room || room->hasExited()) return;
        const double asked = gameTime();
        double outBy = asked + kDoorSeconds;
        std::string why = "asked to leave";
        // Since when the room, awaiting no reply, has kept Leave locked; below zero: it has not.
        double showing = -1;
        const auto out = [&] { return !room || room->hasExited() || !player_.inRoom(); };
        for (const double giveUp = asked + kPatienceSeconds; !out();) {
            if (const auto deadline = room->deadline()) {
                showing = -1;
                if (*deadline + kRoadSeconds + kDoorSeconds > outBy) {
                    outBy = *deadline + kRoadSeconds + kDoorSeconds;
                    why = fmt::format("awaited a reply due at {:.2f} s", *deadline);
                }
            } else if (!room->mayLeave() && !room->overdue()) {
                if (showing < 0) showing = gameTime();
                if (showing + kPlayingOnSeconds + kDoorSeconds > outBy) {
                    outBy = showing + kPlayingOnSeconds + kDoorSeconds;
                    why = fmt::format("locked Leave, awaiting no reply, from {:.2f} s", showing);
                }
            } else {
                showing = -1;
            }
            if (gameTime() > std::min(outBy, giveUp)) {
                throw Finding(fmt::format(
                    "the player asked to leave at {:.2f} s of game time and is still in the room at {:.2f} s; it last "
                    "{}{}. Leave {}, the round is {}, the Leave button is {}",
                    asked, gameTime(), why, room->overdue() ? ", and that reply is overdue" : "",
                    room->mayLeave() ? "would go" : "is locked", room->audit().awaitsResult ? "alive" : "over",
                    usable(driver_, kLeaveButtons) ? "in reach" : "out of reach"));
            }
            deliver(line);
            player_.headForTheExit();
            // A round that the player must finish before the door opens.
            if (!out() && !room->mayLeave()) player_.playOn();
        }
    }

    void visit(const Auditor& auditor, int untilRound) {
        const int pauses = player_.pauses();
        player_.join();
        for (int round = auditor.roundsPlayed(); round < untilRound && player_.inRoom();
             round = auditor.roundsPlayed()) {
            keepAt([&] { act(); }, [&] { return auditor.roundsPlayed() > round; }, "the table cannot be played");
        }
        if (random_.chance(0.5)) expectToGetAChipDown();
        for (int more = random_.below(60); more > 0 && player_.inRoom(); --more) act();
        keepAt([&] { player_.headForTheExit(); }, [] { return false; }, "the table cannot be left");
        if (driver_.scene() != kLobbyScene && player_.pauses() == pauses) throw Finding("the player was logged out");
    }

    /// Without the pauses and re-joins of random play, which would free a table that is stuck.
    void expectToGetAChipDown() {
        const auto staked = [&] {
            const TableAudit audit = roomOf(driver_)->audit();
            return audit.unsentStakes > 0 || audit.balance < 100;
        };
        const auto attempt = [&] {
            player_.tryToBet();
            player_.run("wait 1");
        };
        // Autoplay keeps a table busy until its rounds are used up.
        const int cycle = cycleOf(scene_);
        keepAt(attempt, staked, "the table takes no more bets", cycle > 0 ? 2.5 * cycle : kPatienceSeconds);
    }

    void keepAt(const auto& action, const auto& done, const char* otherwise, double seconds = kPatienceSeconds) {
        for (const double deadline = gameTime() + seconds; player_.inRoom() && !done(); action()) {
            if (gameTime() > deadline) throw Finding(otherwise);
        }
    }

    void act() {
        player_.act();
        if (!uncaught_.empty()) throw Finding(uncaught_);
    }

    void reporting(const auto& play) {
        try {
            play();
            if (!uncaught_.empty()) throw Finding(uncaught_);
        } catch (const std::exception& finding) {
            const auto file = std::filesystem::absolute(fmt::format("soak-{}-{}.txt", scene_.room, seed_));
            std::ofstream(file) << player_.script();
            ADD_FAILURE() << finding.what()
                          << fmt::format("\nAfter {:.2f} s of seed {}. To see it again:\n", now(), seed_)
                          << fmt::format("casino-drive --fps {} --seed {} --verbose < {}", fps_, seed_, file.string());
        }
    }

    double now() { return driver_.engine().clock().realTime; }
    double gameTime() { return driver_.engine().clock().gameTime; }

    const RoomScene& scene_;
    const int fps_;
    const std::uint64_t seed_;
    Random random_;
    Driver driver_;
    RandomPlayer player_;
    std::string uncaught_;
    Auditor* lineAuditor_ = nullptr;  ///< On a faulty line, where the room has a chip rack.
};

class Soak : public RoomTest {
protected:
    Soak() { setLogLevel(LogLevel::Off); }

    /// One line for the long run's table. Each test is a process of its own under ctest, so the peak is the room's.
    void TearDown() override {
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        std::cout << fmt::format(
                         "soak {}: {} sittings, {} rounds played, {} failures, {:.1f} s, peak memory {:.1f} MB\n",
                         GetParam().room, sittings_, roundsPlayed_, HasFailure() ? 1 : 0, seconds,
                         static_cast<double>(usage.ru_maxrss) / 1024)
                  << std::flush;
    }

    /// The next sitting, at the next frame rate.
    Sitting sitDown() {
        const int seed = firstSeed_ + sittings_++;
        // Said beforehand, since a crash leaves no time to.
        std::cout << "seed " << seed << std::endl;
        return {GetParam(), kFrameRates[seed % kFrameRates.size()], static_cast<std::uint64_t>(seed)};
    }

    const int rounds_ = setting("CASINO_SOAK_ROUNDS", 9);
    int roundsPlayed_ = 0;

private:
    const int firstSeed_ = setting("CASINO_SOAK_SEED", 1);
    int sittings_ = 0;
    const std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

TEST_P(Soak, KeepsThePlayersMoneyStraight) {
    // Short sittings keep a failure's script short.
    const int each = std::clamp(rounds_ / static_cast<int>(kFrameRates.size()), 1, 10);
    for (int played = 0; played < rounds_ && !HasFailure(); played += each) {
        roundsPlayed_ += sitDown().playHonestRounds(each);
    }
}

/// Also where no chips are staked.
class SoakOnAFaultyLine : public Soak {};

TEST_P(SoakOnAFaultyLine, SurvivesABadServer) {
    for (int sitting = 0; sitting < rounds_ && !HasFailure(); ++sitting) roundsPlayed_ += sitDown().playOnAFaultyLine();
}

IN_EVERY_ROOM_WITH_CHIPS(Soak);
IN_EVERY_ROOM(SoakOnAFaultyLine);

}  // namespace
}  // namespace casino
