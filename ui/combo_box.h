#pragma once
// The font list: a drop-down with an editable box whose text is taken as typed. Its click
// fires when the user picks an entry (from the list or with the arrow keys), never for typing:
// neither Return nor leaving the box turns typed text into the entry it happens to match.
#include <QComboBox>

namespace quire {

class ComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit ComboBox(QWidget* parent);

signals:
    /// The user picked an entry.
    void click();
};

}  // namespace quire
