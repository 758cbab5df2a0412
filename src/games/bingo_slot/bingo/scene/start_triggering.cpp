/*
 * Snaps a ticket to the trigger's origin on entry and restores it on exit, with one saved pose
 * shared by both handlers.
 */
#include "games/bingo_slot/bingo/scene/start_triggering.h"

#include "platform/core/log.h"
#include "platform/scene/node.h"

namespace casino::bingo_slot::bingo {
namespace {

constexpr std::string_view kTicketTag = "Ticket";

}  // namespace

void StartTriggering::OnTriggerEnter(Node& other) {
    if (other.tag != kTicketTag) return;
    // The pose is saved before the lines below overwrite it; width and height are left as they
    // are.
    initialPos_ = other.rect.origin();
    initialRot_ = other.rotation;
    logDebug("I scored : " + other.name);
    other.rect = {0, 0, other.rect.w, other.rect.h};
    other.rotation = 0;
}

void StartTriggering::OnTriggerExit(Node& other) {
    if (other.tag != kTicketTag) return;
    logDebug("Let it go : " + other.name);
    other.rect = {initialPos_.x, initialPos_.y, other.rect.w, other.rect.h};
    other.rotation = initialRot_;
}

}  // namespace casino::bingo_slot::bingo
