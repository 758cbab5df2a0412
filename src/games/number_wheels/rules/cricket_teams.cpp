/*
 * Holds the names and colours of the two cricket teams and picks one by a stored choice; the
 * table's order must match teamIndia and teamAustralia.
 */
#include "games/number_wheels/rules/cricket_teams.h"

namespace casino::number_wheels {

// Names of our own making, in batting order.
const std::array<TeamData, 2> kTeams{{
    {.teamName = "India",
     .playerNames = {"Arjun Mehra", "Kiran Valsan", "Dev Rathore", "Sameer Joshi", "Rohan Pillai", "Vikram Sethi",
                     "Anil Bhaduri", "Manav Khanna", "Tarun Iyer", "Jatin Sood", "Pranav Dey"},
     .shirt = rgb(0x1E63B5),
     .stripe = rgb(0xF28C28),
     .cap = rgb(0x0F2F66),
     .accent = rgb(0xF28C28)},
    {.teamName = "Australia",
     .playerNames = {"Liam Hartley", "Noah Pennick", "Jack Brennan", "Oscar Walsh", "Harry Coombe", "Mason Treloar",
                     "Cooper Lindqvist", "Riley Fanning", "Ethan Marsfield", "Flynn Carrow", "Toby Ashdown"},
     .shirt = rgb(0xE8B923),
     .stripe = rgb(0x1C6B3A),
     .cap = rgb(0x145A30),
     .accent = rgb(0xE8B923)},
}};

const TeamData& teamOf(int selected) {
    // Anything but 1 becomes 0 before the lookup, so a stored 7 or -1 gives the first team and
    // never an index out of range.
    return kTeams.at(selected == teamAustralia ? teamAustralia : teamIndia);
}

}  // namespace casino::number_wheels
