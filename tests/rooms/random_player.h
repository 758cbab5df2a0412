// A seeded player who does anything that a player can, and writes it down as a script for casino-drive.
#pragma once

#include "drive/any_room.h"

namespace casino {

class RandomPlayer {
public:
    RandomPlayer(Driver& driver, const RoomScene& scene, std::uint64_t seed)
        : driver_(driver), scene_(scene), random_(seed) {}

    bool inRoom() const { return driver_.scene() == scene_.room; }
    /// From the login screen or the lobby, at any second of a round.
    void join();
    /// One thing, whatever the table is doing.
    void act();
    /// Clears away what a player can, and clicks a spot.
    void tryToBet();
    /// One step on the way out.
    void headForTheExit();
    /// Presses one of the table's buttons, as a player does who must finish a round before leaving.
    void playOn() { useButton(); }

    /// Carries out a line of the driver's language, and adds it to the script.
    void run(const std::string& line);
    const std::string& script() const { return script_; }
    int pauses() const { return pauses_; }

private:
    void useSpot(const std::string& verb, const std::string& rest = "");
    void useButton();
    void pickAChip();
    void sitOut();
    void pause();
    void wait(double seconds);
    bool use(const std::string& verb, Node* node, const std::string& rest = "");

    Driver& driver_;
    const RoomScene& scene_;
    Random random_;
    std::string script_;
    std::string lastSpot_;
    int pauses_ = 0;
};

}  // namespace casino
