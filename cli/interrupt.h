#pragma once
// Ctrl-C and SIGTERM, caught once for the whole process. They stand for the window's Stop:
// every run in progress stops at its next paragraph and no further book starts.
namespace quire::cli {

/// Catches SIGINT and SIGTERM from now on; a blocked read returns early (no SA_RESTART).
void catchInterrupts();
/// True once either signal came; safe on any thread.
bool interrupted();

}  // namespace quire::cli
