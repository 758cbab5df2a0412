// A line of text that pops up over the reels and fades: the bonus text's animation. The slot never plays it yet.
#pragma once

#include <string_view>

#include "platform/scene/component.h"
#include "platform/time/scheduler.h"

namespace casino::bingo_slot::slot {

inline constexpr std::string_view kBonusTextAnimation = "bonusTextAnimation";
inline constexpr double kBonusTextSeconds = 1.6;

/// On the text's node, which it keeps hidden while nothing plays.
class playBonusTextAnim : public Component {
public:
    explicit playBonusTextAnim(Node& node);

    /// Plays "bonusTextAnimation" from its start: the text grows in past its size, settles, and fades out.
    void onPlay();
    /// The state that plays, or nothing.
    std::string_view state() const { return animnator_.active() ? kBonusTextAnimation : std::string_view{}; }

private:
    ValueTween animnator_;
};

}  // namespace casino::bingo_slot::slot
