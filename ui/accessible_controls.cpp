#include "ui/accessible_controls.h"

#include "ui/combo_box.h"
#include "ui/image.h"
#include "ui/label.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLineEdit>

namespace quire {
namespace {

// The main window: a frame, named by its caption.
class WindowAccessible : public QAccessibleWidget {
public:
    explicit WindowAccessible(QWidget* window) : QAccessibleWidget(window, QAccessible::Window) {}
};

// A label: its caption, and while it acts as a link, a link with a press action.
class LabelAccessible : public QAccessibleWidget {
public:
    explicit LabelAccessible(Label* label) : QAccessibleWidget(label, QAccessible::StaticText), label_(label) {}

    QAccessible::Role role() const override { return label_->isLink() ? QAccessible::Link : QAccessible::StaticText; }
    QString text(QAccessible::Text kind) const override
    {
        // The accessible name stands in only while the caption is empty (see Label).
        if (kind == QAccessible::Name && label_->accessibleName().isEmpty()) return label_->text();
        return QAccessibleWidget::text(kind);
    }
    QStringList actionNames() const override
    {
        return label_->isLink() ? QStringList{pressAction()} : QStringList();
    }
    void doAction(const QString& action) override
    {
        if (action == pressAction() && label_->isLink()) label_->click();
    }

private:
    Label* label_;
};

// A picture that opens something (the help, the home page): a graphic a screen reader can press.
class ImageAccessible : public QAccessibleWidget {
public:
    explicit ImageAccessible(Image* image) : QAccessibleWidget(image, QAccessible::Graphic), image_(image) {}

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override
    {
        if (action == pressAction()) image_->click();
    }

private:
    Image* image_;
};

// The font list: named by its accessible name, its value the face it holds, and an action
// that opens its list; its edit box stays its child.
class ComboBoxAccessible : public QAccessibleWidget {
public:
    explicit ComboBoxAccessible(ComboBox* list) : QAccessibleWidget(list, QAccessible::ComboBox), list_(list) {}

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value) return list_->currentText();
        return QAccessibleWidget::text(kind);
    }
    QStringList actionNames() const override { return {showMenuAction()}; }
    void doAction(const QString& action) override
    {
        if (action == showMenuAction() && list_->isEnabled()) list_->showPopup();
    }

private:
    ComboBox* list_;
};

QAccessibleInterface* accessibleControl(const QString& className, QObject* object)
{
    if (className == QLatin1String("quire::Form1")) return new WindowAccessible(static_cast<QWidget*>(object));
    if (className == QLatin1String("quire::Label")) return new LabelAccessible(static_cast<Label*>(object));
    if (className == QLatin1String("quire::Image")) return new ImageAccessible(static_cast<Image*>(object));
    if (className == QLatin1String("quire::ComboBox")) return new ComboBoxAccessible(static_cast<ComboBox*>(object));
    return nullptr;
}

}  // namespace

void installAccessibleControls()
{
    static const bool installed = [] {
        QAccessible::installFactory(accessibleControl);
        return true;
    }();
    static_cast<void>(installed);
}

}  // namespace quire
