#pragma once
// Qt's file dialog leaves out every file and folder whose name is no UTF-8 (its folder listing
// cannot give such a name back), so a book with a windows-1251 name from an old disk is simply
// not there. This line under the dialog's controls says how many such names the folder on show
// holds and how such a book gets into the window instead; it is hidden where there are none.
#include <QLabel>

#include <cstddef>
#include <string>

class QFileDialog;

namespace quire {

/// How many entries of the folder Qt leaves out of its listing for a name that is no UTF-8.
std::size_t unlistedNameCount(const std::string& folder);

class UnlistedNamesNote : public QLabel {
public:
    /// Puts the note under the dialog's controls; it follows the dialog from folder to folder.
    explicit UnlistedNamesNote(QFileDialog& dialog);

private:
    /// Shows the count for the folder, or hides the note when it has no such name.
    void showFor(const QString& folder);
};

}  // namespace quire
