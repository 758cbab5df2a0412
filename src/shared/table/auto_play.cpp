/*
 * Lays out a minus button, a count label and a plus button around a centre; the count starts
 * blank, and its text and the clicks are the caller's.
 */
#include "shared/table/auto_play.h"

#include "shared/ui/controls.h"

namespace casino {

AutoPlayStepper addAutoPlayStepper(Node& parent, Vec2 center) {
    return {addIconButton(parent, "autoDecreaseButton", center - Vec2{50, 0}, Icon::Minus),
            addLabel(parent, "autospinvalue", Rect::around(center, {52, 44}), "", {.size = 20, .color = theme::kIvory}),
            addIconButton(parent, "autoIncreaseButton", center + Vec2{50, 0}, Icon::Plus)};
}

}  // namespace casino
