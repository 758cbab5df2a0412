/*
 * Lights the covered numbers while a colour or parity spot is hovered, and tints the spot once it
 * is clicked. The child nodes are the only record of the hover: showPressed looks for them, and
 * leaving the spot destroys lights and tint together.
 */
#include "games/roulette/scene/button_script.h"

#include "games/roulette/scene/cloth_art.h"
#include "platform/widgets/image.h"

namespace casino::roulette {
namespace {

constexpr Color kPressedColor = theme::kGold.withAlpha(0.25);

bool isColourOrParity(Spot spot) {
    // Relies on the order of OtherBet: red, black, even and odd are 1 to 4, low and high follow as
    // 5 and 6.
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
    // One frame, sized for the cell of number 1, serves all the lights.
    const Sprite frame = markerSprite(board_.cellOf(1).size());
    for (int number : board_.layout().getnos(spot)) {
        addImage(node(), "light", board_.cellOf(number), frame).color = kWhite.withAlpha(0.5);
    }
}

void ButtonScript::showPressed(Spot spot) {
    // A finger may have left the spot by the time its click arrives.
    const bool hovered = node().find("light") != nullptr;
    if (hovered && !node().find("pressed")) node().add("pressed", board_.areaOf(spot)).attach<Fill>(kPressedColor);
}

}  // namespace casino::roulette
