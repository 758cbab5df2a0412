// The sic bo board: its seven kinds of spot, the positions of each, and which spots three dice make winners. The
// room, its art and the house all read these tables, so the cloth cannot disagree with what is paid.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace casino::dice::sicbo {

/// The "bettype" of a spot.
enum class BetType {
    None = -1,  ///< never wins
    OneDice = 0,
    DoubleDice = 1,
    PairCombination = 2,
    TripleDice = 3,
    AnyTripleDice = 4,
    SmallBig = 5,
    Sum = 6,
};

inline constexpr std::array kBetTypes{BetType::OneDice,    BetType::DoubleDice,    BetType::PairCombination,
                                      BetType::TripleDice, BetType::AnyTripleDice, BetType::SmallBig,
                                      BetType::Sum};

/// The name in the limit texts: "SUM", "ONE_DICE".
std::string_view betName(BetType type);

/// The positions of one kind, first to last.
struct Positions {
    int first = 0;
    int last = -1;

    bool has(int position) const { return position >= first && position <= last; }
};
Positions positionsOf(BetType type);

struct Spot {
    BetType type = BetType::None;
    int position = 0;

    bool operator==(const Spot&) const = default;
};

/// Every spot of the board, kind by kind: 50 in all.
const std::vector<Spot>& allSpots();

inline constexpr int kSmall = 0;
inline constexpr int kBig = 1;
/// A `Sum` spot's position is its total less this: 0 is 4, 13 is 17.
inline constexpr int kSumOffset = 4;
inline constexpr int kPairs = 15;

/// The two faces of a `PairCombination` position, the smaller first: 0 is 1 and 2, 14 is 5 and 6.
std::array<int, 2> pairFaces(int position);
/// The position of two different faces, in either order.
int pairPosition(int a, int b);

using Dice = std::array<int, 3>;

bool isFace(int face);
int totalOf(const Dice& dice);
bool isTriple(const Dice& dice);
/// How many of the dice show `face`.
int matches(const Dice& dice, int face);

/// The winning positions of a roll, as "MR" tells them; -1 where none wins.
struct Winners {
    Dice dice{};
    int smallBig = -1;       ///< "smallbigpos"
    int doubleDice = -1;     ///< "pairwinpositions": the face shown twice or more
    int triple = -1;         ///< "tripletpositions": the face shown three times
    int total = -1;          ///< "totalwinpositions"
    std::vector<int> pairs;  ///< "paircombinationwinpositions": entries -1 are skipped

    bool operator==(const Winners&) const = default;
};

/// Nothing unless all three are faces. Each pair of faces is listed once, and the list is filled up with -1 to three.
std::optional<Winners> winnersOf(const Dice& dice);

/// Whether a spot wins on a roll: small and big lose to a triple, and a total wins on one.
bool wins(const Spot& spot, const Dice& dice);

/// The spots that a result lights, in the order the room enters them: each die's face once, then the double, the
/// pairs, the triple and any triple, small or big, the total. A pair listed twice, or a position that names no spot,
/// ends the list there.
std::vector<Spot> litSpots(const Winners& winners);

}  // namespace casino::dice::sicbo
