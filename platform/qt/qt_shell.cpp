#include "platform/qt/qt_shell.h"

namespace quire {

std::int32_t QtShell::ShellExecuteA(HWND, const std::string&, const std::string&, const std::string&,
                                    const std::string&, std::int32_t)
{
    return 0;  // the opener comes with the help and home page
}

}  // namespace quire
