// A trigger that holds a ticket while it is inside: a node tagged "Ticket" that enters is moved to the trigger's
// origin, unturned, and one that leaves is put back where the last to enter stood.
#pragma once

#include "platform/scene/component.h"

namespace casino::bingo_slot::bingo {

class StartTriggering : public Component {
public:
    using Component::Component;

    void OnTriggerEnter(Node& other);
    void OnTriggerExit(Node& other);

private:
    Vec2 initialPos_;
    double initialRot_ = 0;
};

}  // namespace casino::bingo_slot::bingo
