// casino-house-load: how long the practice house takes to answer many players on loopback, with and without one of
// them flooding a timed round with stakes, as Markdown. docs/bench.md says what each figure means.
#include <fmt/core.h>
#include <unistd.h>

#include <filesystem>
#include <iostream>
#include <map>

#include "bench/house_load/house_process.h"
#include "bench/house_load/load.h"
#include "platform/backend/system/command_line.h"
#include "platform/core/text.h"

namespace casino {
namespace {

const std::map<std::string, FloodShape> kFloods{
    {"none", FloodShape::None}, {"paced", FloodShape::Paced}, {"burst", FloodShape::Burst}};

struct Crowd {
    CrowdShape shape;
    int size;  ///< unless --crowd-size says otherwise
    const char* name;
};
const std::map<std::string, Crowd> kCrowds{
    {"flooders", {CrowdShape::Flooders, 128, "streaming heartbeats, reading nothing"}},
    {"unread", {CrowdShape::Unread, 500, "each asking \"getrooms\" 3 000 times, reading nothing"}},
    {"unfinished", {CrowdShape::Unfinished, 700, "each a byte short of a 128 KiB frame"}},
};

std::string besideThisProgram(const std::string& name) {
    std::error_code error;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? name : (self.parent_path() / name).string();
}

std::string runName(const LoadPlan& plan) {
    for (const auto& [name, crowd] : kCrowds) {
        if (crowd.shape == plan.crowd) return fmt::format("beside {} players {}", plan.crowdSize, crowd.name);
    }
    switch (plan.flood) {
        case FloodShape::None: return "no flood";
        case FloodShape::Paced:
            return fmt::format("{} \"MD\"s of {} records, each once the last is answered", plan.floodMessages,
                               plan.floodRecords);
        case FloodShape::Burst:
            return fmt::format("{} \"MD\"s of {} records at once", plan.floodMessages, plan.floodRecords);
    }
    return "";
}

std::string milliseconds(const Latency& latency, double Latency::*figure) {
    return latency.replies == 0 ? "-" : fmt::format("{:.2f}", latency.*figure);
}

void printRow(const LoadPlan& plan, const LoadFigures& figures) {
    const Latency& all = figures.others;
    fmt::print("| {} | {} | {} | {} | {} | {} | {} | {:.0f} % |\n", runName(plan), figures.playersMeasured, all.replies,
               all.unanswered, milliseconds(all, &Latency::p50Ms), milliseconds(all, &Latency::p99Ms),
               milliseconds(all, &Latency::maxMs), figures.houseCpuShare * 100);
    std::fflush(stdout);
}

void printCrowd(const LoadPlan& plan, const LoadFigures& figures) {
    fmt::print(
        "- {}: {} of them closed by the house; the house {:.0f} MiB as the measuring began, at most {:.0f} MiB\n",
        runName(plan), figures.crowdClosed, static_cast<double>(figures.houseBytesBefore) / (1 << 20),
        static_cast<double>(figures.houseBytesPeak) / (1 << 20));
}

void printFlood(const LoadPlan& plan, const LoadFigures& figures) {
    std::vector<std::string> replies;
    for (const double ms : figures.floodReplyMs) replies.push_back(fmt::format("{:.0f}", ms));
    const std::string seconds =
        figures.floodReplyMs.empty()
            ? ""
            : fmt::format(", from second {} to {} of the round", figures.floodFirstSecond, figures.floodLastSecond);
    fmt::print(
        "- {}: each \"MD\" {:.0f} kB, {:.1f} ms to read here; {} of {} answered, {} refused, in {:.1f} s{}{}.\n"
        "  Each \"MD\" until its answer, ms: {}\n",
        runName(plan), static_cast<double>(figures.floodBytes) / 1000, figures.floodReadMs, figures.floodReplyMs.size(),
        plan.floodMessages, figures.floodRefused, figures.floodSeconds, seconds,
        figures.flooderCutOff ? ", when the house cut the flooder off" : "",
        replies.empty() ? "none" : join(replies, ", "));
}

int run(int argc, char** argv) {
    std::string house = besideThisProgram("casino-house");
    int players = 200;
    int intervalMs = 100;
    int seconds = 10;
    int messages = 40;
    int records = 20000;
    std::uint64_t seed = 1;
    std::vector<std::string> floods{"none", "paced", "burst"};
    std::vector<std::string> crowds{"flooders", "unread", "unfinished"};
    int crowdSize = 0;
    CommandLine flags(
        "casino-house-load",
        "Starts the practice house for each run, seats the players across its tables over loopback sockets, and\n"
        "times the replies to each player's steady requests (\"GET_TIME\" at a timed table, \"getchips\" elsewhere)\n"
        "while the first player, at TripleWheelTimer, floods the round with stakes or not. The figures are of every\n"
        "other player, over the measured seconds or the flood, whichever is longer. Exits with status 1 when a\n"
        "player had no answer at all.");
    flags.add("house", house, "The casino-house program to start (the one beside this program)");
    flags.add("players", players, 2, 1000, "Connections, the flooder among them");
    flags.add("interval-ms", intervalMs, 1, 10000, "Between two requests of one player");
    flags.add("seconds", seconds, 1, 60, "Measured, after a second of warm-up");
    flags.add("flood", floods, "none, paced or burst, once for each run (all three)");
    flags.add("messages", messages, 1, 1000, "\"MD\"s in a flood");
    flags.add("records", records, 1, 100000, "Records in each \"MD\" of the flood");
    flags.add("crowd", crowds,
              "flooders, unread or unfinished: a run of each beside the players, with no flood; or none");
    flags.add("crowd-size", crowdSize, 0, 2000, "Players in each crowd; 0: 128 flooders, 500 unread, 700 unfinished");
    flags.add("seed", seed, "The house's draws");
    if (const auto status = flags.parse(argc, argv)) return *status;

    std::vector<LoadPlan> plans;
    for (const std::string& name : floods) {
        const auto flood = kFloods.find(name);
        if (flood == kFloods.end()) throw std::runtime_error("a flood is none, paced or burst, not " + name);
        plans.push_back({.players = players,
                         .intervalSeconds = intervalMs / 1000.0,
                         .seconds = static_cast<double>(seconds),
                         .flood = flood->second,
                         .floodMessages = messages,
                         .floodRecords = records});
    }

    for (const std::string& name : crowds) {
        if (name == "none") continue;
        const auto crowd = kCrowds.find(name);
        if (crowd == kCrowds.end())
            throw std::runtime_error("a crowd is flooders, unread, unfinished or none, not " + name);
        plans.push_back({.players = players,
                         .intervalSeconds = intervalMs / 1000.0,
                         .seconds = static_cast<double>(seconds),
                         .crowd = crowd->second.shape,
                         .crowdSize = crowdSize > 0 ? crowdSize : crowd->second.size});
    }

    fmt::print(
        "### The house under load\n\n{} players on loopback, each asking every {} ms, measured for {} s after a "
        "second of warm-up, against {}\n\n",
        players, intervalMs, seconds, house);
    fmt::print(
        "| run | players | replies | unanswered | p50 ms | p99 ms | max ms | house CPU |\n"
        "|---|---:|---:|---:|---:|---:|---:|---:|\n");
    std::vector<std::pair<LoadPlan, LoadFigures>> floodsRun;
    std::vector<std::pair<LoadPlan, LoadFigures>> crowdsRun;
    bool everyoneAnswered = true;
    for (LoadPlan& plan : plans) {
        const HouseProcess process(house, seed);
        plan.port = process.port();
        const LoadFigures figures = runLoad(plan, process);
        printRow(plan, figures);
        everyoneAnswered = everyoneAnswered && figures.playersAnswered == figures.playersMeasured;
        if (plan.flood != FloodShape::None) floodsRun.emplace_back(plan, figures);
        if (plan.crowd != CrowdShape::None) crowdsRun.emplace_back(plan, figures);
    }
    if (!floodsRun.empty()) fmt::print("\nThe flooder, at TripleWheelTimer:\n\n");
    for (const auto& [plan, figures] : floodsRun) printFlood(plan, figures);
    if (!crowdsRun.empty()) fmt::print("\nThe crowds:\n\n");
    for (const auto& [plan, figures] : crowdsRun) printCrowd(plan, figures);
    if (!everyoneAnswered) std::cerr << "casino-house-load: a player had no answer at all" << std::endl;
    return everyoneAnswered ? 0 : 1;
}

}  // namespace
}  // namespace casino

int main(int argc, char** argv) {
    return casino::runProgram("casino-house-load", [&] { return casino::run(argc, argv); });
}
