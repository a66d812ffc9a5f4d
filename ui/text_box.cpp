#include "ui/text_box.h"

#include "platform/qt/colour_value.h"
#include "platform/qt/path_text.h"
#include "ui/palette_colour.h"
#include "ui/typing_limit.h"

#include <QEvent>

#include <algorithm>
#include <limits>

namespace quire {
namespace {

// The events through which the user edits a text box; a write by the program is none of them.
bool isUserEdit(QEvent::Type type)
{
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::InputMethod:
    case QEvent::Drop:
    case QEvent::MouseButtonRelease:  // the X11 selection is pasted on a middle-button release
    case QEvent::ContextMenu:         // its Paste entry runs inside the menu's event
        return true;
    default:
        return false;
    }
}

}  // namespace

TextBox::TextBox(QWidget* parent) : QLineEdit(parent)
{
    limit_ = new TypingLimitValidator(this);
    setValidator(limit_);
    // QLineEdit cuts even setText at its maximum length; only the typing limit may hold a box back.
    setMaxLength(std::numeric_limits<int>::max());
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (!loadingDesign_) emit change();
    });
}

void TextBox::loadDesignText(const QString& text)
{
    loadingDesign_ = true;
    setText(text);
    loadingDesign_ = false;
}

// The boxes hold paths too: bytes that are no UTF-8 survive the box as they came.
std::string TextBox::textUtf8() const
{
    return pathBytes(text());
}

void TextBox::setTextUtf8(const std::string& text)
{
    setText(pathText(text));
}

void TextBox::setTypingLimit(int characters)
{
    limit_->setLimit(std::max(characters, 0));
}

int TextBox::typingLimit() const
{
    return limit_->limit();
}

void TextBox::setBackColour(std::uint32_t value)
{
    setPaletteColour(*this, QPalette::Base, value);
}

std::uint32_t TextBox::backColour() const
{
    return fromQColor(palette().color(QPalette::Base));
}

void TextBox::setForeColour(std::uint32_t value)
{
    setPaletteColour(*this, QPalette::Text, value);
}

std::uint32_t TextBox::foreColour() const
{
    return fromQColor(palette().color(QPalette::Text));
}

bool TextBox::event(QEvent* event)
{
    if (!limit_ || limit_->limit() == 0 || !isUserEdit(event->type())) return QLineEdit::event(event);
    limit_->beginUserEdit(text());
    const bool handled = QLineEdit::event(event);
    limit_->endUserEdit();
    return handled;
}

}  // namespace quire
