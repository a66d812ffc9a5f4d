/*
 * Keeps a caption in two forms: as written in caption_, and with its ampersands resolved as the
 * label's text. Both setCaption and setNameWhileEmpty end in nameForCaption, so they may be called
 * in either order.
 */
#include "ui/label.h"

#include <QAccessible>

namespace quire {

QString captionDisplayText(const QString& caption)
{
    QString shown;
    shown.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] != u'&') {
            shown += caption[i];
        } else if (i + 1 < caption.size() && caption[i + 1] == u'&') {
            shown += u'&';
            // Skips the partner, so a third ampersand in a row is judged afresh against what
            // follows it.
            ++i;
        }
    }
    return shown;
}

Label::Label(QWidget* parent) : ClickableLabel(parent)
{
    // Markup in a caption is shown as typed, not rendered.
    setTextFormat(Qt::PlainText);
    setFocusPolicy(Qt::NoFocus);
}

void Label::setCaption(const QString& caption)
{
    caption_ = caption;
    setText(captionDisplayText(caption));
    adjustSize();
    nameForCaption();
}

void Label::setNameWhileEmpty(const QString& name)
{
    nameWhileEmpty_ = name;
    nameForCaption();
}

void Label::setLink(bool link)
{
    // An unchanged state sends no accessibility event.
    if (link_ == link) return;
    link_ = link;
    // A screen reader asks again what the label can do.
    QAccessibleEvent changed(this, QAccessible::ActionChanged);
    QAccessible::updateAccessibility(&changed);
}

void Label::nameForCaption()
{
    // An empty accessible name lets Qt name the label by its text.
    setAccessibleName(caption_.isEmpty() ? nameWhileEmpty_ : QString());
}

void Label::setCaptionUtf8(const std::string& caption)
{
    setCaption(QString::fromStdString(caption));
}

std::string Label::captionUtf8() const
{
    return caption_.toStdString();
}

}  // namespace quire
