#include "games/bingo_slot/slot/scene/bonus_text.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/engine.h"

namespace casino::bingo_slot::slot {
namespace {

constexpr double kGrownAt = 0.25;    ///< Of the run: the text has grown past its size.
constexpr double kSettledAt = 0.4;   ///< It stands at its size.
constexpr double kFadingFrom = 0.7;  ///< It fades out from here.
constexpr double kGrownScale = 1.2;
constexpr double kStartScale = 0.3;

}  // namespace

playBonusTextAnim::playBonusTextAnim(Node& node) : Component(node) {
    node.hide();
}

void playBonusTextAnim::onPlay() {
    Node& text = node();
    text.show();
    animnator_ = engine().scheduler().tween(
        {.seconds = kBonusTextSeconds, .onComplete = [&text] { text.hide(); }}, [&text](double t) {
            const double scale = t < kGrownAt     ? std::lerp(kStartScale, kGrownScale, t / kGrownAt)
                                 : t < kSettledAt ? std::lerp(kGrownScale, 1, (t - kGrownAt) / (kSettledAt - kGrownAt))
                                                  : 1;
            text.setScale(scale);
            text.tint.a = std::clamp(std::min(t / kGrownAt, (1 - t) / (1 - kFadingFrom)), 0.0, 1.0);
        });
}

}  // namespace casino::bingo_slot::slot
