/*
 * Places a marker with the logic's chipamt where its button stands. A click runs through OnClick
 * to placeBet1, which first asks CheckForOverrideBet whether to go on. The logic is looked up by
 * tag on each call, so it may join the scene after the button.
 */
#include "games/cards/offline_war/make_bets.h"

#include "platform/core/numbers.h"
#include "platform/scene/engine.h"
#include "platform/widgets/label.h"

namespace casino::cards::offline_war {
namespace {

CasinoWarLogic* logicOf(Engine& engine) {
    Node* controller = engine.findWithTag("GameController");
    return controller ? controller->component<CasinoWarLogic>() : nullptr;
}

}  // namespace

MakeBets::MakeBets(Node& node, BetType type, ObjectTemplate marker)
    : Component(node), betType(type), chipPlacedTemplate_(std::move(marker)) {
    listen(node.pointer().clicked, [this](const PointerEvent&) { OnClick(); });
}

void MakeBets::onStart() {
    betPos = node().name;
    logDebug("calling in start");
}

void MakeBets::OnClick() {
    placeBet1(node().bounds());
}

// The test reads chipamt from the logic, so it is the same for every button: 5 stops the click,
// while 1, or no logic at all, lets it through.
bool MakeBets::CheckForOverrideBet() const {
    const CasinoWarLogic* logic = logicOf(engine());
    return logic && logic->chipamt > 1;
}

void MakeBets::placeBet1(const Rect& contact) {
    if (CheckForOverrideBet()) return;
    Node* regions = engine().root().find("BetRegion");
    if (!regions) return;
    const double chipamt = logicOf(engine()) ? logicOf(engine())->chipamt : 0;
    Node& marker = chipPlacedTemplate_(*regions);
    // The button and the markers' parent may have different origins, so the centre goes through
    // stage units.
    marker.setCenter(regions->fromStage(node().toStage().apply(contact.center())));
    marker.setScale(1.5);
    marker.rotation = 0;
    logDebug("betamt is:" + formatPlain(chipamt));
    if (Node* amount = marker.find("amount")) amount->component<Label>()->setText(formatPlain(chipamt));
}

}  // namespace casino::cards::offline_war
