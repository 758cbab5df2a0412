// The few marks of a room that the session and the table's frame read by the room's name, beyond its scene. They are
// fields of the room's row in the app's table of scenes, which hands them over: `engine.shared<RoomTraitsByName>()`.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace casino {

/// How far a one-finger drag moves a table's second camera (`PinchZoomNew`).
enum class CameraDrag {
    None,
    Board,      ///< a little either way, and up and down by half a unit
    TallBoard,  ///< as far across, and from 2 to 2.75 units up
};

struct RoomTraits {
    /// Its join state carries the balance in "userinfo".
    bool balanceInUserInfo = false;
    /// It counts its first round itself, from `timeValue` and its stopwatch: the session's countdown on top would
    /// count that round twice as fast.
    bool countsOwnFirstRound = false;
    /// A zoomed table pans up and down by no more than its zoom's depth, where another pans 1.3 times as far.
    bool shortPan = false;
    CameraDrag cameraDrag = CameraDrag::None;
};

class RoomTraitsByName {
public:
    void add(std::string_view room, RoomTraits traits) { rooms_.insert_or_assign(std::string(room), traits); }
    /// A room that was never added has none of them.
    RoomTraits of(std::string_view room) const {
        const auto found = rooms_.find(room);
        return found == rooms_.end() ? RoomTraits{} : found->second;
    }

private:
    std::map<std::string, RoomTraits, std::less<>> rooms_;
};

}  // namespace casino
