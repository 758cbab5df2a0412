// How a card table uses a screen wider than its stage: the pieces at its sides move out, and what lies between them
// gets the room, so that the felt is not bare at the edges.
#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace casino::cards {

/// Past this, a wider screen shows more felt around the table and spreads it no further.
inline constexpr double kMostSpread = 300;

/// The width that the screen shows beyond the stage's, in stage units, from 0 on a 5:4 screen to `kMostSpread`:
/// half of it lies at either side.
double tableSpread(const Engine& engine);

/// The spread a table is laid out for, and the pieces that only move with it.
class TableSpread {
public:
    /// The node moves right by `share` of the spread, or left for a negative share, from where it stands on the stage.
    /// It moves by as much as the spread changes, so that a node that the game moves keeps its own way.
    void follow(Node& node, double share);
    /// Reads the screen's spread; when it is not the one last read, moves the followers and says so.
    bool update(const Engine& engine);
    double spread() const { return spread_; }

private:
    struct Follower {
        Node* node;
        double share;
    };

    std::vector<Follower> followers_;
    double spread_ = 0;
    bool read_ = false;
};

/// For a scene whose spread pieces only follow it: reads the screen once a frame.
class SpreadFollowers : public Component {
public:
    using Component::Component;

    TableSpread spread;

    void onUpdate(double) override { spread.update(engine()); }
};

}  // namespace casino::cards
