/*
 * Plays the win's coins in two stages of routines: one brings up the row of coins, then each coin
 * gets its own routine, which waits, flies it to the target and destroys it there. The coins are
 * children of this component's node, so clearing the children ends a show early. A new start first
 * clears the old one, so two shows never overlap.
 */
#include "games/digit_wheels/scene/coin_flight.h"

#include <array>

#include "games/digit_wheels/art/digit_art.h"
#include "platform/scene/engine.h"
#include "platform/scene/node_tweens.h"
#include "platform/widgets/image.h"
#include "shared/number_wheel/number_wheel_art.h"
#include "shared/sound/sounds.h"

namespace casino::digit_wheels {
namespace {

constexpr double kCoinRadius = 14;
// The row's middle, 1.5 in rise(), is half of this count less one; change the two together.
constexpr int kCoins = 4;
constexpr double kRise = 70;
constexpr double kRiseSeconds = 0.5;
constexpr double kFirstFlight = 0.5;  ///< the coins after it take half a second more each

}  // namespace

CoinFlight::CoinFlight(Node& node, Node& target) : Component(node), target_(target), sound_(engine().device().audio) {}

void CoinFlight::CoinInstantition() {
    stop();
    flight_ = startRoutine(rise());
}

void CoinFlight::stop() {
    // Routines go first, since a waiting MoveTowardsPocket holds a reference to a coin that the
    // next line destroys.
    stopAllRoutines();
    node().destroyChildren();
}

std::size_t CoinFlight::coinsInFlight() const {
    return static_cast<std::size_t>(
        std::ranges::count_if(node().children(), [](const auto& coin) { return !coin->isDestroyed(); }));
}

TimedRoutine CoinFlight::rise() {
    co_await waitSeconds(1);
    const Vec2 size{2 * kCoinRadius, 2 * kCoinRadius};
    const Sprite sprite = centredSprite(
        size, [](Canvas& canvas) { paintCoin(canvas, kCoinRadius); }, 5);
    // Coins are 28 wide and stand 22.4 apart, at x = -33.6, -11.2, 11.2 and 33.6.
    for (int i = 0; i < kCoins; ++i) {
        // Side by side, so that the four are seen to rise together.
        Node& coin = addImage(node(), "coin", Rect::around({(i - 1.5) * size.x * 0.8, 0}, size), sprite).node();
        ownerOf(coin).keep(
            tweenCenter(coin, {coin.center().x, -kRise}, {.seconds = kRiseSeconds, .ease = Ease::OutSine}));
        // All four set out together, but their flights last 0.5, 1, 1.5 and 2 s, so they land in
        // turn.
        startRoutine(MoveTowardsPocket(coin, kFirstFlight * (i + 1)));
        sound_.playOneShot(soundClip(Sound::Chip), 0.6);
    }
}

TimedRoutine CoinFlight::MoveTowardsPocket(Node& coin, double timeDuration) {
    // Longer than kRiseSeconds, so that the rise has ended before a second tween moves the same
    // centre.
    co_await waitSeconds(1);
    // Read once, as the flight begins: a target that moves later is not followed.
    const Vec2 to = node().fromStage(target_.stageCenter());
    Component& owner = ownerOf(coin);
    owner.keep(tweenScale(coin, {0.5, 0.5}, {.seconds = timeDuration}));
    owner.keep(tweenCenter(coin, to, {.seconds = timeDuration, .ease = Ease::OutExpo, .onComplete = [this, &coin] {
                                          coin.destroy();
                                          sound_.playOneShot(soundClip(Sound::Tick), 0.8);
                                      }}));
}

}  // namespace casino::digit_wheels
