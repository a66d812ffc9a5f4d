#pragma once
// Ctrl-C and SIGTERM, caught once for the whole process. They stand for the window's Stop:
// every run in progress stops at its next paragraph and no further book starts.
namespace quire::cli {

/// Catches SIGINT and SIGTERM from now on; a blocked read returns early (no SA_RESTART).
void catchInterrupts();
/// True once either signal came; safe on any thread.
bool interrupted();
/// Returns once an interrupt has come, or wakeInterruptWait() was called, since it last
/// returned; at once when one is pending. For one thread at a time.
void waitForInterruptOrWake();
/// Ends the waitForInterruptOrWake() in progress, or the next one; safe on any thread.
void wakeInterruptWait();

}  // namespace quire::cli
