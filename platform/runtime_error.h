#pragma once
// The error a toolkit service raises: a number and a Russian description, the pair
// that the conversion run's failure message shows.
#include <stdexcept>
#include <string>
#include <string_view>

namespace quire {

namespace error_number {
inline constexpr int OutOfMemory = 7;
inline constexpr int BadFileName = 52;
inline constexpr int FileNotFound = 53;
inline constexpr int FileAlreadyOpen = 55;
inline constexpr int DeviceIoError = 57;
inline constexpr int FileAlreadyExists = 58;
inline constexpr int DiskFull = 61;
inline constexpr int TooManyFiles = 67;
inline constexpr int PermissionDenied = 70;
inline constexpr int PathFileAccessError = 75;
inline constexpr int PathNotFound = 76;
}  // namespace error_number

/// Russian description of a run-time error number (UTF-8), in static storage.
std::string_view errorDescription(int number);
/// The failure message of an error as the run shows it: its description, " Error " and its number.
std::string errorMessage(int number);
/// The failure message of error 7, made once before any run, so that telling of too little
/// memory asks for none.
const std::string& outOfMemoryMessage();

class RuntimeError : public std::runtime_error {
public:
    /// An error with the given number and its standard description.
    explicit RuntimeError(int number);
    /// The error number, as the failure message shows it.
    int number() const { return number_; }
    /// The description text (UTF-8), in static storage.
    std::string_view description() const { return description_; }

private:
    int number_;
    std::string_view description_;
};

}  // namespace quire
