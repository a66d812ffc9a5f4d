#pragma once
// The font list: a drop-down with an editable box whose text is taken as typed. Its click
// fires when the user picks an entry (from the list or with the arrow keys), never while
// typing: Return in the box neither picks the matching entry nor adds the text to the list.
#include <QComboBox>

namespace quire {

class ComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit ComboBox(QWidget* parent);

signals:
    /// The user picked an entry.
    void click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace quire
