/*
 * Pairs refusals with the step that met them, and strips the step off again.
 */
#include "shared/seat/verdict.h"

namespace casino {

Refusals Verdict::refusals() const {
    Refusals reasons;
    for (const Notice& notice : notices) reasons.push_back(notice.refusal);
    return reasons;
}

// Stamps `action` as it stands now.
void Verdict::refuse(const Refusals& refusals) {
    for (const Refusal& refusal : refusals) notices.push_back({action, refusal});
}

}  // namespace casino
