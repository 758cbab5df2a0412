// Many players on real sockets to one house. Each asks something that the house answers at once, at a steady pace,
// and times the replies, while one of them may flood a timed round with stakes.
#pragma once

#include <string>
#include <vector>

namespace casino {

enum class FloodShape {
    None,
    Paced,  ///< Each "MD" goes once the one before has been answered.
    Burst,  ///< All of them at once, as fast as the socket takes them.
};

/// Players beside the measured ones who would hold the house, all at once, from when the measuring starts.
enum class CrowdShape {
    None,
    Flooders,    ///< stream heartbeats as fast as their connections take them, and read nothing
    Unread,      ///< each ask "getrooms" a few thousand times, and read nothing
    Unfinished,  ///< each send all but the last byte of the longest frame a player may send, and hold on
};

struct LoadPlan {
    int port = 0;
    int players = 200;
    double intervalSeconds = 0.1;  ///< between two requests of one player
    double warmUpSeconds = 1;
    double seconds = 10;  ///< measured; a flood starts as the measuring does, which lasts until it has been answered
    FloodShape flood = FloodShape::None;
    int floodMessages = 40;
    int floodRecords = 20000;  ///< in each "MD"
    CrowdShape crowd = CrowdShape::None;
    int crowdSize = 0;  ///< logged in as well as `players`
};

struct Latency {
    std::size_t replies = 0;
    std::size_t unanswered = 0;  ///< asked while measuring, and not answered by the end
    double p50Ms = 0;
    double p99Ms = 0;
    double maxMs = 0;
};

struct LoadFigures {
    Latency others;  ///< every player but the flooder, over the measured time
    int playersAnswered = 0;
    int playersMeasured = 0;
    std::size_t floodBytes = 0;        ///< of one "MD" frame
    double floodReadMs = 0;            ///< to read one such frame into a message, as the house reads it, here
    std::vector<double> floodReplyMs;  ///< each "MD", from its first byte out until the "TIME" asked after it
    int floodRefused = 0;              ///< "INVALID_BET"s that the flooder was sent
    int floodFirstSecond = -1;         ///< of the round, in the first "TIME" that answered the flood
    int floodLastSecond = -1;          ///< and in the last
    double floodSeconds = 0;           ///< from the first "MD" until the last was answered, or the flooder cut off
    bool flooderCutOff = false;        ///< the house ended the flooder's connection
    double houseCpuShare = 0;          ///< of one core, over the measured time
    int crowdClosed = 0;               ///< of the crowd, the connections that the house closed
    std::size_t houseBytesBefore = 0;  ///< its resident memory as the measuring began
    std::size_t houseBytesPeak = 0;    ///< and the most it has held, up to the end
};

class HouseProcess;

/// Logs the players in, seats them across the tables that the house lists (the flooder at TripleWheelTimer), runs the
/// plan against `house` and gathers the figures. Throws if the house refuses a login or a join.
LoadFigures runLoad(const LoadPlan& plan, const HouseProcess& house);

}  // namespace casino
