#pragma once
#include <functional>

namespace rt {
// Ends the program at once: every top-level window is closed without its
// fade-out, then the hook runs with the code. The default hook leaves the
// event loop with the code (std::exit when no loop runs). The caller returns
// straight after halt().
void halt(int code = 0);
bool halted();
int haltCode();

// Tests replace the hook to observe the end instead of the process ending;
// an empty function restores the default. Also clears the halted flag.
void setHaltHook(std::function<void(int code)> hook);
}  // namespace rt
