#include "ui/combo_box.h"

#include <QLineEdit>

namespace quire {

ComboBox::ComboBox(QWidget* parent) : QComboBox(parent)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
    // QComboBox picks the entry that matches the typed text on Return and when the box loses
    // the focus, and reports that as a pick; here only a real pick is one.
    disconnect(lineEdit(), &QLineEdit::returnPressed, this, nullptr);
    disconnect(lineEdit(), &QLineEdit::editingFinished, this, nullptr);
    connect(this, &QComboBox::activated, this, &ComboBox::click);
}

}  // namespace quire
