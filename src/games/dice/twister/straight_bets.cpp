/*
 * Looks the picture up by its tag only once the pointer is over the table, and again each such
 * frame until it is found.
 */
#include "games/dice/twister/straight_bets.h"

#include "platform/input/input.h"
#include "platform/scene/engine.h"

namespace casino::dice::twister {

StraightBetsHighlight::StraightBetsHighlight(Node& node, Node& table, const Rect& area)
    : Component(node), table_(table), area_(area) {}

void StraightBetsHighlight::onUpdate(double /*frameTime*/) {
    if (!pointerOverTable()) return;
    if (!hilightImg_) hilightImg_ = engine().findWithTag(kStraightBetsTag);
    if (hilightImg_) hilightImg_->show();
}

bool StraightBetsHighlight::pointerOverTable() const {
    // `area_` is in the table's units, so the stage position is converted before the test.
    return table_.isShown() && area_.contains(table_.fromStage(engine().input().pointerPosition()));
}

}  // namespace casino::dice::twister
