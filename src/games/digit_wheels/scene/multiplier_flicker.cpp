/*
 * Prepares one sprite for each multiplier name and swaps them on a single image from a timed
 * routine. The public calls steer that routine: starting replaces it, stopping only leaves the
 * drawn index and a cleared flag for it to find, and hiding ends it outright. `pictures_` and
 * `names_` run in parallel, so one index serves both.
 */
#include "games/digit_wheels/scene/multiplier_flicker.h"

#include "games/digit_wheels/art/digit_art.h"

namespace casino::digit_wheels {
namespace {

constexpr double kBeatSeconds = 0.1;

}  // namespace

const std::vector<std::string>& doubleChanceBonusNames() {
    static const std::vector<std::string> names{"N", "2X", "3X"};
    return names;
}

const std::vector<std::string>& tripleWheelBonusNames() {
    static const std::vector<std::string> names{"N", "2X"};
    return names;
}

MultiplierFlicker::MultiplierFlicker(Node& node, std::vector<std::string> names)
    : Component(node), names_(std::move(names)), image_(node.attach<Image>(nullptr)) {
    const Vec2 size = node.rect.size();
    for (const std::string& name : names_) {
        pictures_.push_back(
            makeSprite(size, [=](Canvas& canvas) { paintMultiplier(canvas, Rect::ofSize(size), name); }));
    }
    node.hide();
}

void MultiplierFlicker::StartBonusUpdating() {
    routine_.stop();
    flickering_ = true;
    node().show();
    routine_ = startRoutine(flicker());
}

void MultiplierFlicker::StopUpdatingBonus(int bonus) {
    bonus_ = bonus;
    flickering_ = false;
}

void MultiplierFlicker::hide() {
    routine_.stop();
    flickering_ = false;
    shownName_.clear();
    node().hide();
}

TimedRoutine MultiplierFlicker::flicker() {
    for (std::size_t index = 0; flickering_; index = (index + 1) % pictures_.size()) {
        showPicture(index);
        co_await waitSeconds(kBeatSeconds);
    }
    // The sign is tested before the cast, since a negative number would become a huge unsigned
    // one. With three pictures, 2 shows "3X", while 3 or -1 falls back to picture 0.
    const bool known = bonus_ >= 0 && static_cast<std::size_t>(bonus_) < pictures_.size();
    showPicture(known ? static_cast<std::size_t>(bonus_) : 0);
}

void MultiplierFlicker::showPicture(std::size_t index) {
    image_.sprite = pictures_.at(index);
    shownName_ = names_.at(index);
}

}  // namespace casino::digit_wheels
