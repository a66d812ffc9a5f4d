#include "ui/source_encoding_menu.h"

#include "doors/reading_texts.h"

#include <QActionGroup>
#include <QLineEdit>
#include <QMenu>

namespace quire {

SourceEncodingMenu::SourceEncodingMenu(QLineEdit& box) : QObject(&box), box_(box)
{
    // The box's own menu (undo, cut, copy, paste) stays; the choice comes below it.
    box_.setContextMenuPolicy(Qt::CustomContextMenu);
    connect(&box_, &QWidget::customContextMenuRequested, this, &SourceEncodingMenu::popUp);
}

void SourceEncodingMenu::popUp(const QPoint& position)
{
    // Not exec(): the menu's own loop would hold the caller, and the window's tests
    // answer the menu as a user does, while it shows.
    QMenu* const menu = box_.createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addSeparator();
    QAction* const plainText = menu->addAction(QString::fromUtf8(encoding_text::PlainText));
    plainText->setCheckable(true);
    plainText->setChecked(plainText_);
    connect(plainText, &QAction::toggled, this, [this](bool checked) { plainText_ = checked; });
    QMenu* const encodings = menu->addMenu(QString::fromUtf8(encoding_text::MenuTitle));
    encodings->setAccessibleName(encodings->title());
    auto* const group = new QActionGroup(encodings);
    const auto add = [&](const QString& label, std::string_view name) {
        QAction* const action = encodings->addAction(label);
        action->setCheckable(true);
        action->setChecked(chosen_ == name);
        group->addAction(action);
        connect(action, &QAction::triggered, this, [this, name] { chosen_ = std::string(name); });
    };
    add(QString::fromUtf8(encoding_text::Automatic), AutomaticEncoding);
    encodings->addSeparator();
    for (std::string_view name : ListedEncodings) add(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())), name);
    menu->popup(box_.mapToGlobal(position));
}

void SourceEncodingMenu::showReading(const SourceReading& reading)
{
    box_.setToolTip(readingToolTip(reading));
}

QString readingToolTip(const SourceReading& reading)
{
    // The window speaks Russian whatever the locale.
    return QString::fromStdString(readingText(Language::Russian, reading));
}

}  // namespace quire
