#pragma once
// The exit statuses of both doors.
namespace quire::exit_status {

inline constexpr int AllWritten = 0;      ///< every page written; help and version too
inline constexpr int SomeNotWritten = 1;  ///< a book failed or was skipped
inline constexpr int UsageError = 2;      ///< a command line the program could not take
inline constexpr int Interrupted = 130;   ///< Ctrl-C or SIGTERM, as a shell reports SIGINT

}  // namespace quire::exit_status
