// What the dice twister rooms read from the server, each reply whole before the room acts on it. Where the room keeps
// what a reply told before a bad key, the reader says so: the dice read before the first that is no integer, the
// flags as they came, the hand only when its amounts are money.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "games/dice/board/board_wire.h"
#include "games/dice/twister/rules/twister_game.h"
#include "platform/net/params.h"

namespace casino::dice::twister {

/// "BETDETAILS". A missing key reads 0: without "MAXSTRAIGHTPLAYS" no face spot takes a first chip.
struct TwisterLimits {
    double minBet = 0;
    double maxBet = 0;
    int maxStraightPlays = 0;

    bool operator==(const TwisterLimits&) const = default;
};

/// Nothing when a key holds another type, or a limit is no amount of 0 or more.
std::optional<TwisterLimits> readLimits(const ParamObject& params);

/// "PAYOUTDETAILS", in the order the rules window lists them.
struct TwisterPayouts {
    double oneOfAKind = 0, twoOfAKind = 0, threeOfAKind = 0;
    double high = 0, mid = 0, low = 0;
    double allEven = 0, allOdd = 0, mix = 0;
    /// One a total spot; none when the reply had no readable list, and the total spots keep theirs.
    std::optional<std::vector<double>> total;

    /// What the spot of this type at this position is paid; nothing for a total past the list.
    std::optional<double> of(SpotKey spot) const;
    /// The rules window's list: the nine, then each of "total".
    std::vector<double> listed() const;
};

/// Nothing when one of the nine keys holds another type than a double.
std::optional<TwisterPayouts> readPayouts(const ParamObject& params);

/// The four result flags of "MR", as texts; each is none when it is missing or no text.
struct TwisterFlags {
    std::optional<std::string>
        faces;                       ///< "facesflag": parts split at ','; "none" or one whose last character is a face
    std::optional<std::string> hml;  ///< "hmlflag": "hi", "mid", "low" in any case
    std::optional<std::string> eom;  ///< "eomflag": "even", "odd", "mix" in any case
    std::optional<std::string> total;  ///< "totalflag": "none" or the position of the total spot
};

/// "MR". Every part is read on its own, so a bad die still lets the hand through.
struct TwisterRound {
    std::string comment = "0";  ///< trimmed; "0", or missing, is a round played
    std::vector<int> dice;      ///< those read, in die order, before the first that is no integer text
    TwisterFlags flags;
    std::optional<RoundWin> roundWin;  ///< none when "handid" is no text or "winamount" or "realchips" no money
};

TwisterRound readRound(const ParamObject& params);

/// "dice1result" to "dice3result" of "PMR" (and of "MR"): those read before the first that is no integer text.
std::vector<int> readDiceResults(const ParamObject& params);

/// A spot entered for the round's highlight.
struct Mark {
    enum class Won { Listed, NotListed, IfStaked };

    SpotKey spot;
    Won won = Won::IfStaked;  ///< a face spot lights when the server listed its face, any other when it holds a stake

    bool operator==(const Mark&) const = default;
};

/// The spots that the dice and the flags enter, each once, in the order the flags are read: the faces of the dice,
/// then high/mid/low, even/odd/mix and the total. The first flag that cannot be read, or a die or position with no
/// spot, ends the list there.
std::vector<Mark> marksOf(const Dice& dice, const TwisterFlags& flags);

/// "INVALID_BET": whether its "comment" says the stakes came too late, in any case.
bool arrivedTooLate(const ParamObject& params);

}  // namespace casino::dice::twister
