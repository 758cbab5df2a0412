// The card slot's three reels: strips of card pictures behind one clipped window. While the server's answer is
// awaited they loop once a second on random cards; the result cards are put on them 1.5 s after it comes, and the
// strips run out left to right, 1.75, 2.25 and 2.75 s long. A second after the last stop the winning cards are raised
// and later bordered, or all three shake. The game around them learns of each step through `ReelEvents`.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "games/bingo_slot/slot/rules/hands.h"
#include "platform/widgets/image.h"
#include "shared/sound/sounds.h"

namespace casino::bingo_slot::slot {

/// A strip's height, in the units that its motion is told in: at `kRestHeight` the result card (child 1) stands in
/// the window, and each card higher up the strip is `kHeightPerCard` more.
inline constexpr double kRestHeight = 130;
inline constexpr double kHeightPerCard = 100;
/// The stop begins once the first strip has come below this height.
inline constexpr double kStopHeight = 220;
inline constexpr int kCardsPerStrip = 10;
inline constexpr std::array<double, 3> kFinalRunSeconds{1.75, 2.25, 2.75};
inline constexpr double kPlaceDelay = 1.5;
inline constexpr double kAnimateDelay = 1;
inline constexpr double kBorderDelay = 1.26;
inline constexpr double kEffectsEnd = 1.25;
/// A border is drawn this much taller than it stands, and squashed to it by `AdjustBorderEffect`.
inline constexpr Vec2 kBorderScale{1, 0.8};

struct ReelEvents {
    std::function<void(Sound sound, bool loop)> play;
    /// The last reel has stopped: the win may be added.
    std::function<void()> stopped;
    /// A second later, with the winning cards raised or all three shaking.
    std::function<void(bool won)> resultShown;
    /// 2.51 s after a win's animation began: Spin is taken again.
    std::function<void()> effectsEnded;
};

/// Which cards a highlight names, 0 to 2: the raised ones (a win only), and those that get a border.
std::vector<int> raisedCards(std::string_view highlight);
std::vector<int> borderedCards(std::string_view highlight);

class ReelAnimationController : public Component {
public:
    /// `node` is the window; the strips are built in it, one a column, with cards of `cardSize`.
    ReelAnimationController(Node& node, Vec2 cardSize, double gap);

    /// Set by the game before the first spin.
    ReelEvents events;

    /// Every card of the three strips gets a random face.
    void Initialize();
    /// Spin: the strips start again from their first height and loop until the result is placed.
    void startSpin();
    /// 1.5 s later the result cards are placed and the stop begins.
    void SetResult(const Deal& cards, std::string highlight, bool won);
    /// Clear: the result cards back to their size, no borders, no glow. A running wait for the borders goes on.
    void ResetToNoEffect();
    /// The borders of the cards that the highlight names, or none.
    void EffectDisplay(bool show);
    /// Each border squashed to frame its card; the strips side by side, a card and a gap apart.
    void AdjustBorderEffect();
    /// The result is on the strips: they run out once the first has come low enough.
    void StopSpinning();

    bool waitToSpinAgain() const { return waitToSpinAgain_; }
    /// From the loop's start until the result is placed.
    bool isReelSpinning() const { return isReelSpinning_; }
    /// From the last stop of a spin, and before the first.
    bool reelstop() const { return reelstop_; }

    /// The code that a card of a strip shows; child 1 is the one in the window at rest.
    const std::string& face(int reel, int index) const;
    Node& card(int reel, int index) const;
    bool bordered(int reel) const;

private:
    void setHeight(int reel, double height);
    void showCard(Node& card, const CardCode& code);
    void randomCards();
    void ReelScrollCompletion();
    void finalRun(int reel);
    TimedRoutine DelayResultTest(Deal cards);
    TimedRoutine StopReelsRoutine();
    TimedRoutine AnimateResultCards();
    TimedRoutine EffectPosWait();

    Vec2 cardSize_;
    double gap_;
    double pitch_;
    std::array<Node*, 3> strips_{};
    std::array<Node*, 3> borders_{};
    Node& glow_;
    std::array<double, 3> heights_{};
    double initialPos_ = kRestHeight + (kCardsPerStrip - 2) * kHeightPerCard;
    std::array<ValueTween, 3> runs_;
    std::array<ValueTween, 3> raises_;
    std::array<std::array<std::string, kCardsPerStrip>, 3> faces_;
    std::string highlight_;
    bool won_ = false;
    bool waitToSpinAgain_ = false;
    bool isReelSpinning_ = false;
    bool reelstop_ = true;
    RoutineHandle placing_;
    RoutineHandle stopping_;
};

}  // namespace casino::bingo_slot::slot
