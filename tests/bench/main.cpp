// casino-bench [ROOM...]: what each room costs, as a Markdown table, and the memory over many visits.
#include <fmt/core.h>

#include <fstream>
#include <map>
#include <set>

#include "bench/floor.h"
#include "drive/any_room.h"
#include "platform/backend/system/command_line.h"
#include "support/stopwatch.h"

namespace casino {
namespace {

constexpr int kVisits = 200;

/// A line of /proc/self/status.
double megabytes(std::string_view key) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(key)) return std::stod(line.substr(key.size() + 1)) / 1024;
    }
    return 0;
}

/// From the frame in which "LR" arrives until the room has been drawn.
double joinAndDraw(Driver& driver, const RoomScene& scene) {
    waitForBetting(driver, scene);
    driver.draw();
    driver.session().JoinGameRoom(scene.room);
    driver.step();
    return millisecondsOf([&] {
        if (!driver.waitUntil([&] { return driver.scene() == scene.room; }, 1))
            throw DriveError("the room did not load");
        driver.draw();
    });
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

void fillTheBoardAndSpin(Driver& driver) {
    bool spins = false;
    driver.wiretap().letThrough = [&](const ParamObject& message) {
        // A card table's round starts with its deal.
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
}

void measureRooms(std::span<const RoomScene> scenes) {
    const FrameTimes floor = measureFloor();
    fmt::print("Floor: median {:.2f} ms, 99th percentile {:.2f} ms\n\n", floor.p50Ms, floor.p99Ms);
    fmt::print("| {:27} | median ms | x floor | 99th ms | x floor | logic ms | first frame ms |\n", "room");
    fmt::print("|{:-<29}|----------:|--------:|--------:|--------:|---------:|---------------:|\n", "");
    for (const RoomScene& scene : scenes) {
        Driver driver;
        driver.login();
        const double firstFrame = joinAndDraw(driver, scene);
        fillTheBoardAndSpin(driver);
        const FrameTimes times = driver.frames(2.5);
        fmt::print("| {:27} | {:9.2f} | {:7.2f} | {:7.2f} | {:7.2f} | {:8.3f} | {:14.0f} |\n", scene.room, times.p50Ms,
                   times.p50Ms / floor.p50Ms, times.p99Ms, times.p99Ms / floor.p50Ms, times.logicMs, firstFrame);
    }
}

void measureMemory(std::span<const RoomScene> scenes) {
    Driver driver({.fps = 20});
    driver.login();
    fmt::print("\nMemory after a number of room visits:");
    for (int visit = 1; visit <= kVisits; ++visit) {
        joinAndDraw(driver, scenes[visit % scenes.size()]);
        roomOf(driver)->exitRoom();
        driver.wait(0.2);
        driver.sent();
        if (visit % 50 == 0) fmt::print(" {}: {:.1f} MB;", visit, megabytes("VmRSS"));
    }
    fmt::print(" peak {:.1f} MB\n", megabytes("VmHWM"));
}

int run(std::span<char*> names) {
    std::vector<RoomScene> scenes;
    std::ranges::copy_if(roomsWithChipRacks(), std::back_inserter(scenes), [&](const RoomScene& scene) {
        return names.empty() || std::ranges::count(names, std::string_view(scene.room)) > 0;
    });
    if (scenes.empty()) throw DriveError("there is no such room");
    setLogLevel(LogLevel::Off);
    measureRooms(scenes);
    if (names.empty()) measureMemory(scenes);
    return 0;
}

}  // namespace
}  // namespace casino

int main(int argc, char** argv) {
    return casino::runProgram("casino-bench", [&] { return casino::run({argv + 1, argv + argc}); });
}
