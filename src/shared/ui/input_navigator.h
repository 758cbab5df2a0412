#pragma once

#include "platform/input/selectable.h"
#include "platform/scene/engine.h"

namespace casino {

/// Tab moves the focus to the control below, Shift+Tab to the one above; where there is none, to the first.
class InputNavigator : public Component {
public:
    using Component::Component;

private:
    void onUpdate(double) override {
        Input& input = engine().input();
        if (!input.keyDown(Key::Tab)) return;
        Selectable* next =
            input.selected() ? input.selected()->neighbour({0, input.shiftHeld() ? -1.0 : 1.0}) : nullptr;
        if (next) {
            input.select(next);
        } else if (const auto all = Selectable::usable(engine()); !all.empty()) {
            input.select(all.front());
        }
    }
};

}  // namespace casino
