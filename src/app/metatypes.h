#pragma once

// Registers every type that crosses a thread in a queued call. Called once at
// start-up (and by tests that queue cross-thread calls).
void register_metatypes();
