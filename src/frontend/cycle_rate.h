#pragma once
// How fast a front end that shows the shell to a person runs the shell's cycles while
// there is work (a running script): at most a fixed number a second, sleeping between
// them, so that a script that only waits (most poll in a loop) does not keep a core busy.
// Input wakes the loop at once. Headless runs keep their virtual clock and run flat out.
// Kept free of any other include so that every front end (the window, the browser) takes
// the same figure.

namespace verox {

// Cycles a second. At 250 a cycle is 4 ms apart: a running script makes 250 steps a
// second at priority 1 (1 000 at priority 4), so a click reaches a script's answer in a
// few hundredths of a second, and the sample clock costs a few per cent of a core on a
// machine of today.
inline constexpr int kDefaultCycleRate = 250;

// The cycle rate that runs the cycles flat out, as fast as the host allows (--cycle-rate max).
inline constexpr int kFlatOutCycleRate = 0;

}  // namespace verox
