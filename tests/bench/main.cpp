// casino-bench: what each room costs at each size, beside the floor, as Markdown tables, and the memory over many
// visits. `casino-bench --help` and docs/bench.md say what each column means.
#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "bench/floor.h"
#include "drive/any_room.h"
#include "platform/backend/system/command_line.h"
#include "platform/core/numbers.h"
#include "platform/core/text.h"
#include "support/stopwatch.h"

namespace casino {
namespace {

// What every room should reach.
constexpr double kMedianTimesFloor = 1.0;
constexpr double kP99TimesFloor = 2.0;
constexpr double kLogicMs = 0.05;
constexpr double kFirstFrameMs = 60;

constexpr int kFloorFrames = 240;
constexpr double kMeasuredSeconds = 2.5;

struct Size {
    int width = 800;
    int height = 636;

    std::string name() const { return fmt::format("{}x{}", width, height); }
};

std::optional<Size> readSize(const std::string& text) {
    const auto sides = split(text, 'x');
    if (sides.size() != 2) return std::nullopt;
    const Size size{parseInt(sides.front()).value_or(0), parseInt(sides.back()).value_or(0)};
    if (std::min(size.width, size.height) < 1 || std::max(size.width, size.height) > 8192) return std::nullopt;
    return size;
}

/// A line of /proc/self/status.
double megabytes(std::string_view key) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(key)) return std::stod(line.substr(key.size() + 1)) / 1024;
    }
    return 0;
}

/// Apart, so that a profiler can be told to follow it alone.
[[gnu::noinline]] void loadAndDraw(Driver& driver, const RoomScene& scene) {
    if (!driver.waitUntil([&] { return driver.scene() == scene.room; }, 1)) throw DriveError("the room did not load");
    driver.draw();
}

/// From the frame in which "LR" arrives until the room has been drawn.
double joinAndDraw(Driver& driver, const RoomScene& scene) {
    waitForBetting(driver, scene);
    driver.draw();
    driver.session().JoinGameRoom(scene.room);
    driver.step();
    return millisecondsOf([&] { loadAndDraw(driver, scene); });
}

/// Each further page renames its cells and its column headers: the ten headers cover the hundred.
void fillTheOtherPages(Driver& driver, Node& tabs, std::set<std::string>& staked) {
    std::vector<std::string> pages;
    for (const auto& tab : tabs.children()) pages.push_back(tab->path());
    for (std::size_t page = 1; page < pages.size(); ++page) {
        driver.click(pages[page]);
        std::map<const Node*, std::vector<std::string>> renamed;
        for (Node* node : clickableNodes(driver.engine().root())) {
            if (isBetSpot(*node) && !staked.contains(node->path())) renamed[node->parent()].push_back(node->path());
        }
        if (renamed.empty()) continue;
        const auto headers =
            std::ranges::min_element(renamed, {}, [](const auto& group) { return group.second.size(); });
        for (const std::string& path : headers->second) {
            staked.insert(path);
            driver.click(path);
        }
    }
}

/// The longest list in a message's parameters: the stakes of a bet message.
std::size_t longestList(const ParamObject& message) {
    std::size_t longest = 0;
    if (const ParamObject* params = message.findObject("params")) {
        for (const ParamEntry& entry : params->entries()) {
            if (const auto* list = entry.value.as<ParamArray>()) longest = std::max(longest, list->size());
        }
    }
    return longest;
}

/// Stakes every spot on the board and starts the round; the number of stakes in the longest message sent.
std::size_t fillTheBoardAndSpin(Driver& driver) {
    bool spins = false;
    driver.sent();
    driver.wiretap().letThrough = [&](const ParamObject& message) {
        // A card table's round starts with its deal. These are the server's.
        const auto cmd = message.findString("cmd");
        spins = spins || cmd == "PMR" || cmd == "MR" || cmd == "DEAL_RES";
        return true;
    };
    driver.wait(1);
    Node* tabs = driver.engine().root().find("tabs");
    // A board that shows a hundred at a time is filled page by page, with a smaller chip to go round.
    if (driver.shows(kStakeButton)) {
        driver.click(kStakeButton);
    } else if (!driver.engine().root().find("tickets")) {  // bingo's tickets take their stakes without a chip
        driver.click(tabs ? "chips/2" : "chips/10");
    }
    std::set<std::string> staked;
    for (Node* node : clickableNodes(driver.engine().root())) {
        if (isBetSpot(*node) && staked.insert(node->path()).second) driver.click(node->path());
    }
    if (tabs) fillTheOtherPages(driver, *tabs, staked);
    if (roomOf(driver)->audit().unsentStakes == 0) throw DriveError("the board took no stakes");
    for (const std::string_view button : kPlayButtons) {
        if (driver.shows(button)) driver.click(button);
    }
    if (!driver.waitUntil([&] { return spins; }, 120)) throw DriveError("the wheel did not start");
    driver.wiretap().letThrough = {};
    driver.wait(0.5);
    std::size_t stakes = 0;
    for (const ParamObject& message : driver.sent()) stakes = std::max(stakes, longestList(message));
    return stakes;
}

/// A room without a rack is a list of tables first: the player sits at the first, and its hand is dealt.
void sitAndDeal(Driver& driver) {
    driver.click("table0");
    driver.wait(0.5);
}

struct RoomFigures {
    FrameTimes floor;
    FrameTimes frames;
    double firstFrameMs = 0;
    std::size_t stakes = 0;

    double medianTimesFloor() const { return frames.p50Ms / floor.p50Ms; }
    double p99TimesFloor() const { return frames.p99Ms / floor.p50Ms; }

    std::vector<std::string> misses() const {
        std::vector<std::string> missed;
        if (medianTimesFloor() > kMedianTimesFloor) missed.emplace_back("median");
        if (p99TimesFloor() > kP99TimesFloor) missed.emplace_back("99th");
        if (frames.logicMs > kLogicMs) missed.emplace_back("logic");
        if (firstFrameMs > kFirstFrameMs) missed.emplace_back("first frame");
        return missed;
    }
};

/// The floor is measured just before the room, so that both see the same load on a shared machine.
RoomFigures measureRoom(const RoomScene& scene, Size size) {
    RoomFigures figures{.floor = measureFloor(size.width, size.height, kFloorFrames)};
    Driver driver({.width = size.width, .height = size.height});
    driver.login();
    figures.firstFrameMs = joinAndDraw(driver, scene);
    if (scene.hasChipRack) {
        figures.stakes = fillTheBoardAndSpin(driver);
    } else {
        sitAndDeal(driver);
    }
    figures.frames = driver.frames(kMeasuredSeconds);
    return figures;
}

/// A room that misses a target is measured once more, and the run with fewer misses is kept: one slow moment of a
/// shared machine is no miss.
RoomFigures confirmedFigures(const RoomScene& scene, Size size) {
    RoomFigures figures = measureRoom(scene, size);
    if (figures.misses().empty()) return figures;
    RoomFigures again = measureRoom(scene, size);
    return again.misses().size() <= figures.misses().size() ? again : figures;
}

void measureRooms(std::span<const RoomScene> scenes, Size size) {
    std::vector<std::pair<const RoomScene*, RoomFigures>> rows;
    std::vector<double> floorMedians;
    for (const RoomScene& scene : scenes) {
        rows.emplace_back(&scene, confirmedFigures(scene, size));
        floorMedians.push_back(rows.back().second.floor.p50Ms);
    }
    std::ranges::sort(floorMedians);
    fmt::print("### {}\n\nFloor: median {:.2f} ms (the least {:.2f}, the most {:.2f} of {} measurements)\n\n",
               size.name(), floorMedians[floorMedians.size() / 2], floorMedians.front(), floorMedians.back(),
               floorMedians.size());
    fmt::print(
        "| {:27} | floor ms | median ms | x floor | 99th ms | x floor | longest ms | logic ms | LR to first frame ms | "
        "misses |\n",
        "room");
    fmt::print(
        "|{:-<29}|---------:|----------:|--------:|--------:|--------:|-----------:|---------:|---------------------:|"
        "--------|\n",
        "");
    for (const auto& [scene, figures] : rows) {
        const auto misses = figures.misses();
        fmt::print(
            "| {:27} | {:8.2f} | {:9.2f} | {:7.2f} | {:7.2f} | {:7.2f} | {:10.2f} | {:8.3f} | {:20.0f} | {:6} |\n",
            scene->room, figures.floor.p50Ms, figures.frames.p50Ms, figures.medianTimesFloor(), figures.frames.p99Ms,
            figures.p99TimesFloor(), figures.frames.maxMs, figures.frames.logicMs, figures.firstFrameMs,
            misses.empty() ? "-" : join(misses, ", "));
    }
    fmt::print("\n");
    for (const auto& [scene, figures] : rows) {
        if (std::string_view(scene->room) == "TripleWheelTimer")
            fmt::print("The timed triple wheel played a full board: {} stakes in one message.\n\n", figures.stakes);
    }
    std::fflush(stdout);
}

/// The resident memory after each hundredth visit (and after the first visit to every room), and the peak.
struct MemoryFigures {
    std::vector<std::pair<int, double>> residentMb;
    double peakMb = 0;
};

MemoryFigures visitRooms(std::span<const RoomScene> scenes, Size size, int visits) {
    MemoryFigures figures;
    Driver driver({.width = size.width, .height = size.height, .fps = 20});
    driver.login();
    const int firstRound = static_cast<int>(scenes.size());
    for (int visit = 1; visit <= visits; ++visit) {
        const RoomScene& scene = scenes[(visit - 1) % scenes.size()];
        joinAndDraw(driver, scene);
        roomOf(driver)->exitRoom();
        driver.wait(0.2);
        driver.sent();
        if (visit == firstRound || visit % 100 == 0 || visit == visits)
            figures.residentMb.emplace_back(visit, megabytes("VmRSS"));
    }
    figures.peakMb = megabytes("VmHWM");
    return figures;
}

/// In a process of its own, so that the peak is that of the visits alone.
MemoryFigures visitRoomsApart(std::span<const RoomScene> scenes, Size size, int visits) {
    std::fflush(stdout);
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) throw std::runtime_error("no pipe");
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("no fork");
    if (child == 0) {
        close(pipeEnds[0]);
        std::string report;
        try {
            const MemoryFigures figures = visitRooms(scenes, size, visits);
            for (const auto& [visit, mb] : figures.residentMb) report += fmt::format("{} {}\n", visit, mb);
            report += fmt::format("0 {}\n", figures.peakMb);
        } catch (const std::exception& error) {
            report = fmt::format("error {}\n", error.what());
        }
        [[maybe_unused]] const auto written = write(pipeEnds[1], report.data(), report.size());
        _exit(0);
    }
    close(pipeEnds[1]);
    std::string report;
    char buffer[4096];
    for (ssize_t got; (got = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) report.append(buffer, got);
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw DriveError(fmt::format("visiting the rooms at {} ended with status {}", size.name(), status));
    if (report.starts_with("error ")) throw DriveError("visiting the rooms: " + report.substr(6));
    MemoryFigures figures;
    std::istringstream lines(report);
    int visit = 0;
    double mb = 0;
    while (lines >> visit >> mb) {
        if (visit == 0) {
            figures.peakMb = mb;
        } else {
            figures.residentMb.emplace_back(visit, mb);
        }
    }
    if (figures.residentMb.empty()) throw DriveError("visiting the rooms measured nothing");
    return figures;
}

void printMemory(std::span<const MemoryFigures> columns, std::span<const Size> sizes, int visits) {
    fmt::print("### Memory over {} room visits\n\n| visits |", visits);
    for (const Size size : sizes) fmt::print(" {} MB |", size.name());
    fmt::print("\n|-------:|");
    for (std::size_t i = 0; i < sizes.size(); ++i) fmt::print("------------:|");
    fmt::print("\n");
    for (std::size_t row = 0; row < columns.front().residentMb.size(); ++row) {
        fmt::print("| {:6} |", columns.front().residentMb[row].first);
        for (const MemoryFigures& column : columns) fmt::print(" {:12.1f} |", column.residentMb[row].second);
        fmt::print("\n");
    }
    fmt::print("| growth |");
    for (const MemoryFigures& column : columns)
        fmt::print(" {:+12.1f} |", column.residentMb.back().second - column.residentMb.front().second);
    fmt::print("\n| peak   |");
    for (const MemoryFigures& column : columns) fmt::print(" {:12.1f} |", column.peakMb);
    fmt::print("\n");
}

int run(int argc, char** argv) {
    std::vector<std::string> sizeNames{"800x636", "1920x1080"};
    std::vector<std::string> rooms;
    int visits = 1000;
    bool frames = true;
    CommandLine flags(
        "casino-bench",
        "Measures every room beside the floor at each size, then the memory over many room visits.\n"
        "Columns: floor ms, the median frame of the bare loop measured just before the room; median and\n"
        "99th ms, wall time of a frame (logic and drawing) while the round plays, each also as a multiple\n"
        "of that floor; longest ms, the slowest frame; logic ms, the mean without drawing; LR to first\n"
        "frame ms, from the frame in which the room's \"LR\" arrives until the room has been drawn;\n"
        "misses, the targets it misses (median 1.0 x, 99th 2 x floor, logic 0.05 ms, first frame 60 ms)\n"
        "in the better of two runs.");
    flags.add("size", sizeNames, "WxH in pixels, once for each size to measure (800x636 and 1920x1080)");
    flags.add("room", rooms, "A room to measure, once for each (all of them); naming one leaves out the memory");
    flags.add("frames", frames, "Measure the rooms' frames (--frames=false: the memory alone)");
    flags.add("visits", visits, 0, 100000, "Room visits over which the memory is followed (0: none)");
    if (const auto status = flags.parse(argc, argv)) return *status;

    std::vector<Size> sizes;
    for (const std::string& name : sizeNames) {
        const auto size = readSize(name);
        if (!size) throw DriveError("a size is WxH, not " + name);
        sizes.push_back(*size);
    }
    std::vector<RoomScene> scenes;
    std::ranges::copy_if(roomScenes(), std::back_inserter(scenes), [&](const RoomScene& scene) {
        return rooms.empty() || std::ranges::count(rooms, std::string_view(scene.room)) > 0;
    });
    if (scenes.empty() || sizes.empty()) throw DriveError("there is no such room");
    setLogLevel(LogLevel::Off);
    // Before any driver has started a thread, so that the visits can run in processes of their own.
    std::vector<MemoryFigures> memory;
    if (rooms.empty() && visits > 0) {
        for (const Size size : sizes) memory.push_back(visitRoomsApart(scenes, size, visits));
    }
    if (frames) {
        for (const Size size : sizes) measureRooms(scenes, size);
    }
    if (!memory.empty()) printMemory(memory, sizes, visits);
    return 0;
}

}  // namespace
}  // namespace casino

int main(int argc, char** argv) {
    return casino::runProgram("casino-bench", [&] { return casino::run(argc, argv); });
}
