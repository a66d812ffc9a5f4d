#pragma once
// Opens a document or an address with the application the desktop associates with it.
#include "platform/window_handle.h"

#include <cstdint>
#include <string>

namespace quire {

/// What ShellExecuteA returns: above 32 the target was handed over, at most 32 it was not.
namespace shell_result {
inline constexpr std::int32_t FileNotFound = 2;    ///< a local document that does not exist
inline constexpr std::int32_t NoAssociation = 31;  ///< no opener for this operation, or none could start
inline constexpr std::int32_t Opened = 33;         ///< handed to the desktop's opener
inline constexpr std::int32_t Found = 33;          ///< the desktop has an application for the document
}  // namespace shell_result

/// The show command that asks for the opened application's window maximised.
inline constexpr std::int32_t SW_SHOWMAXIMIZED = 3;

class Shell {
public:
    virtual ~Shell() = default;
    /// Opens the file or address (UTF-8, the system's own 8-bit form of a path here); the
    /// result is a success or failure code that callers may ignore.
    virtual std::int32_t ShellExecuteA(HWND owner, const std::string& operation, const std::string& file,
                                       const std::string& parameters, const std::string& directory,
                                       std::int32_t showCommand) = 0;
    /// Asks which application the desktop opens a local document with, by the document's type;
    /// above 32 it has one and `application` names it, at most 32 it has none (or no such file).
    virtual std::int32_t FindExecutableA(const std::string& file, const std::string& directory,
                                         std::string& application) = 0;
};

}  // namespace quire
