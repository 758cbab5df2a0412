// What the client asks of the system for its own process.
#pragma once

namespace casino {

/// Leaves the process out of core files, and out of reach of the user's other programs (tracing, reading its memory):
/// it holds the password and the session ticket. False when the system refuses.
bool makeUndumpable();

}  // namespace casino
