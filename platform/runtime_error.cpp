/*
 * Turns an error number into its Russian description and builds from that both the failure message
 * and the exception. The descriptions are string literals, so views of them stay valid for the
 * whole run. The message for error 7 is built during static initialisation, so outOfMemoryMessage
 * is to be called only after that.
 */
#include "platform/runtime_error.h"

namespace quire {
namespace {

// Made before any run: a run that found too little memory tells so without asking for more.
const std::string OutOfMemoryMessage = errorMessage(error_number::OutOfMemory);

}  // namespace

std::string_view errorDescription(int number)
{
    switch (number) {
    case error_number::OutOfMemory: return "Недостаточно памяти";
    case error_number::BadFileName: return "Неверное имя или номер файла";
    case error_number::FileNotFound: return "Файл не найден";
    case error_number::FileAlreadyOpen: return "Файл уже открыт";
    case error_number::DeviceIoError: return "Ошибка ввода-вывода устройства";
    case error_number::FileAlreadyExists: return "Файл уже существует";
    case error_number::DiskFull: return "Диск заполнен";
    case error_number::TooManyFiles: return "Слишком много файлов";
    case error_number::PermissionDenied: return "Отказано в разрешении";
    case error_number::PathFileAccessError: return "Ошибка доступа к пути или файлу";
    case error_number::PathNotFound: return "Путь не найден";
    default: return "Ошибка приложения";
    }
}

// Number 53 gives "Файл не найден Error 53"; an unlisted number keeps its own digits behind the
// general description.
std::string errorMessage(int number)
{
    return std::string(errorDescription(number)) + " Error " + std::to_string(number);
}

const std::string& outOfMemoryMessage()
{
    return OutOfMemoryMessage;
}

// The base class keeps its own copy for what(), while description_ views the literal itself and so
// stays valid in copies of the exception.
RuntimeError::RuntimeError(int number)
    : std::runtime_error(std::string(errorDescription(number))), number_(number), description_(errorDescription(number))
{
}

}  // namespace quire
