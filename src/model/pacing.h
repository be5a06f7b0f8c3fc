#pragma once

// Fixed device delays and sleeps go through here so that tests can shrink them.
// Production uses factor 1; the environment variable TELLAMO_PACING (a positive
// number) or set_factor() changes it. Timers that the user sees keep their values.
namespace pacing {

double factor();
void set_factor(double f);
// ms scaled by the factor, at least 1 ms when ms > 0
int scaled(int ms);
// sleeps the calling thread for scaled(ms) without an event loop
void sleep_ms(int ms);

} // namespace pacing
