#pragma once
// A QLabel that reports a click: the left button pressed and released over it, or Return,
// Enter or Space while it has the focus (which it takes only where its owner lets it).
#include <QLabel>

namespace quire {

class ClickableLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickableLabel(QWidget* parent);
    /// Acts as a click on it: a screen reader's press.
    void click() { emit clicked(); }

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool pressed_ = false;
};

}  // namespace quire
