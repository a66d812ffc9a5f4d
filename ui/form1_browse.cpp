// The source file browser: Browse picks the source in the open-file dialog and proposes the
// page path beside it.
#include "platform/counted_text.h"
#include "platform/open_file_record.h"
#include "ui/form1.h"
#include "ui/module1.h"

#include <string>

namespace quire {
namespace {

using namespace std::string_literals;

const std::string SourceFilter = "Текстовые документы (*.txt)\0*.txt\0\0"s;
constexpr std::uint32_t CustomFilterSize = 256;
constexpr std::uint32_t FileSize = 512;
constexpr std::uint32_t FileTitleSize = 256;
// The page path drops this many characters from the source path, whatever they are.
constexpr std::size_t DroppedCharacters = 4;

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

    if (toolkit_.openFileDialog.GetOpenFileNameA(dialog) == 0) return;

    dialog.lpstrFile = std::string(textMember(dialog.lpstrFile));
    const std::string& path = *dialog.lpstrFile;
    Text2->setTextUtf8(path);
    // Counted in characters: a byte count would cut a Cyrillic letter in half.
    Text3->setTextUtf8(std::string(withoutLastCharacters(path, DroppedCharacters)) + ".html");
}

}  // namespace quire
