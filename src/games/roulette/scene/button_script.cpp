#include "games/roulette/scene/button_script.h"

#include "platform/widgets/image.h"

namespace casino::roulette {
namespace {

constexpr Color kHighlight = theme::kGold.withAlpha(0.5);
constexpr Color kPressedColor = theme::kGold.withAlpha(0.25);

bool isColourOrParity(Spot spot) {
    return spot.type == BetType::OTHER && spot.pos <= kOnOdd;
}

}  // namespace

ButtonScript::ButtonScript(Node& node, const BoardGeometry& board, SpotEvents& events)
    : Component(node), board_(board) {
    listen(events.entered, [this](Spot spot) { HoverEnter(spot); });
    listen(events.exited, [this] { HoverExit(); });
    listen(events.clicked, [this](Spot spot, bool) { showPressed(spot); });
}

void ButtonScript::HoverEnter(Spot spot) {
    if (!isColourOrParity(spot)) return;
    for (int number : board_.layout().getnos(spot)) light("light", board_.cellOf(number), kHighlight);
}

void ButtonScript::showPressed(Spot spot) {
    // A finger may have left the spot by the time its click arrives.
    const bool hovered = node().find("light") != nullptr;
    if (hovered && !node().find("pressed")) light("pressed", board_.areaOf(spot), kPressedColor);
}

void ButtonScript::light(std::string name, const Rect& area, Color color) {
    node().add(std::move(name), area.inset(2)).attach<Fill>(color);
}

}  // namespace casino::roulette
