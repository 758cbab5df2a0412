// Hands the house's replies to the client as a bad server would: dropped, repeated, late or garbled.
#pragma once

#include "rooms/random_player.h"

namespace casino {

class FaultyLine {
public:
    /// From now on replies reach the client only through `deliver`.
    FaultyLine(Driver& driver, RandomPlayer& player, std::uint64_t seed);

    /// Passes on what the house has said since the last call. Now and then it cuts the connection instead.
    void deliver();
    /// Whether the last `deliver` dropped a reply.
    bool lostOne() const { return lostOne_; }
    /// Whether it dropped, garbled or held back one.
    bool spoiledOne() const { return spoiledOne_; }

private:
    void push(const ParamObject& reply);
    ParamObject garbled(ParamObject reply);

    Driver& driver_;
    RandomPlayer& player_;  ///< Its script takes the pushes too.
    Random random_;
    std::vector<ParamObject> late_;
    bool lostOne_ = false;
    bool spoiledOne_ = false;
};

}  // namespace casino
