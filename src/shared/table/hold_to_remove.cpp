/*
 * Turns the pointer's clicks into a bet place's signals: each click or right click emits exactly
 * one of them, so a removal never counts as a selection too.
 */
#include "shared/table/hold_to_remove.h"

namespace casino {

HoldToRemove::HoldToRemove(Node& node, bool rightClickRemoves) : Component(node) {
    PointerSignals& pointer = node.pointer();
    listen(pointer.clicked, [this](const PointerEvent& event) {
        if (event.isTouchHold()) {
            removeLast.emit();
        } else {
            selected.emit();
        }
    });
    listen(pointer.rightClicked, [this, rightClickRemoves] {
        if (rightClickRemoves) {
            removeLast.emit();
        } else {
            rightClicked.emit();
        }
    });
}

}  // namespace casino
