// The draw's six result reels and the bonus plane. A reel is a strip of cells in a clipped window: it is released,
// falls faster and faster, and lands when its top cell, which holds the target, is in view; then the strip jumps back
// and its bottom cell shows the target. The sixth reel lands on "BONUS" or "NORMAL", and blinks a highlight on
// "BONUS". The plane scrolls its faces for 3.1 s and rests on the bonus face or the normal one.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "games/bingo_slot/bingo/rules/patterns.h"
#include "platform/core/random.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"

namespace casino::bingo_slot::bingo {

/// Seconds that reel k (0 to 5) falls; the last lands before the draw's fifth mark at 2.8 s.
double reelFallSeconds(int reel);

/// One reel (`SlotScript`).
class ResultReel : public Component {
public:
    /// `node` is the window; `bonusReel` for the sixth.
    ResultReel(Node& node, bool bonusReel, double fallSeconds, Random& random);

    /// Writes the target into the top cell and releases the strip.
    void SetTargetText(const std::string& text, std::optional<Color> color = std::nullopt);
    bool falling() const { return falling_; }
    /// What the cell in view shows while the strip rests.
    const std::string& shown() const { return firstText_->text(); }
    void StartAnimatingBonusSlot();
    void StopAnimatingBonusSlot();
    /// Holds the strip at once, moves the target into view and puts the strip back.
    void ResetSlot();
    /// What the reel shows before its first draw.
    void showAtRest(const std::string& text, Color color);
    bool highlighted() const { return highlight_.isActive(); }

private:
    void onUpdate(double frameTime) override;
    TimedRoutine HighlightBonusSlot();
    std::string filler();

    bool bonusReel_;
    Random& random_;
    double cell_;
    double fallSeconds_;
    Node& strip_;
    std::vector<Label*> cells_;  ///< top first
    Label* lastText_;            ///< the top cell
    Label* firstText_;           ///< the bottom cell, in view at rest
    Node& highlight_;
    RoutineHandle blink_;
    bool falling_ = false;
    double fallTime_ = 0;
};

/// The six reels (`ResultPlaneAnimation`).
class ResultReels : public Component {
public:
    ResultReels(Node& node, std::array<ResultReel*, kColumns + 1> reels) : Component(node), reels_(reels) {}

    /// Gives every reel its target, unless one is still falling: then the draw is dropped and false returned.
    bool PlayButton(const DrawnNumbers& numbers, bool bonus);
    void stopBonusImageAnim() { reels_.back()->StopAnimatingBonusSlot(); }
    bool anyFalling() const;
    /// Takes a snapshot of which reels are at rest.
    void InitSlotGravity();
    /// Whether the last snapshot found every reel at rest.
    bool isSlotPlayable() const;
    /// Lands every reel at once.
    void ResetAllSlots();
    const std::array<ResultReel*, kColumns + 1>& reels() const { return reels_; }

private:
    std::array<ResultReel*, kColumns + 1> reels_;
    std::array<bool, kColumns + 1> boolArray_{};  ///< at rest, at the last snapshot
};

/// The bonus plane (`Jackpot`): its faces scroll past for 3.1 s, then the bonus face or the normal one rests.
class BonusPlane : public Component {
public:
    BonusPlane(Node& node, Sprite strip, std::array<Sprite, 2> faces);

    void play(bool bonus);
    bool scrolling() const { return spin_.running(); }
    bool showsBonus() const { return face_ == 1; }

private:
    TimedRoutine Spin(bool bonus);

    Image& strip_;
    Image& face_image_;
    std::array<Sprite, 2> faces_;
    RoutineHandle spin_;
    double offset_ = 0;  ///< kept between plays
    int face_ = 0;
};

/// The colours of the column letters.
Color letterColor(int column);

/// Builds the six reels and the plane in `panel`, each reel's window in `windows` (B to O, then the bonus reel).
ResultReels& addResultReels(Node& panel, const std::array<Rect, kColumns + 1>& windows, Random& random);
BonusPlane& addBonusPlane(Node& parent, const Rect& rect);

}  // namespace casino::bingo_slot::bingo
