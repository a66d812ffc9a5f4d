// The source file browser: Browse picks the source in the open-file dialog and proposes the
// page path beside it; a file handed over by the desktop is named the same way.
#include "core/page_path.h"
#include "platform/open_file_record.h"
#include "platform/path_parts.h"
#include "ui/form1.h"
#include "ui/module1.h"

#include <string>

namespace quire {
namespace {

using namespace std::string_literals;

const std::string SourceFilter = "Текстовые документы (*.txt)\0*.txt\0\0"s;
constexpr std::uint32_t CustomFilterSize = 256;
// Room for the longest path Linux takes (PATH_MAX), so a chosen file always reaches the fields.
constexpr std::uint32_t FileSize = 4096;
constexpr std::uint32_t FileTitleSize = 256;

}  // namespace

void Form1::Command2_Click()
{
    BrowseSource();
}

void Form1::BrowseSource()
{
    OPENFILENAME& dialog = Module1::SourceDialog;
    dialog.lStructSize = OPENFILENAME_SIZE_VERSION_400;
    dialog.hwndOwner = hWnd();
    dialog.lpstrFilter = SourceFilter;
    dialog.lpstrCustomFilter = std::string(CustomFilterSize, '\0');
    dialog.nMaxCustFilter = CustomFilterSize;
    dialog.lpstrFile = std::string(FileSize, '\0');
    dialog.nMaxFile = FileSize;
    dialog.lpstrFileTitle = std::string(FileTitleSize, '\0');
    dialog.nMaxFileTitle = FileTitleSize;
    dialog.Flags = OFN_FILEMUSTEXIST | OFN_HIDEREADONLY;
    // Where the source named in the field lies; the dialog prefers the folder it last chose
    // from, and passes over one that is not there.
    const std::string source = Text2->textUtf8();
    dialog.lpstrInitialDir = source.empty() ? std::string() : folderOf(source);

    if (toolkit_.openFileDialog.GetOpenFileNameA(dialog) == 0) return;

    dialog.lpstrFile = std::string(textMember(dialog.lpstrFile));
    Text2->setTextUtf8(*dialog.lpstrFile);
    Text3->setTextUtf8(pagePathReplacingExtension(*dialog.lpstrFile));
}

void Form1::openSourceFile(const std::string& path)
{
    Text2->setTextUtf8(path);
    Text3->setTextUtf8(pagePathReplacingExtension(path));
}

}  // namespace quire
