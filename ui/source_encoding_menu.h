#pragma once
// The source field's say in how the source is read: "Кодировка исходного текста" in its
// context menu, with "Авто" and the encodings by name, and the tooltip that tells what the
// last GO read; beside it, whether the book is plain text, its "<" and "&" shown as they
// stand, or markup, as a page always took it. Each choice holds until another is made or the
// program ends; nothing keeps it.
#include "platform/source_decoding.h"

#include <QObject>
#include <QString>

#include <string>

class QLineEdit;
class QPoint;

namespace quire {

namespace encoding_text {
inline constexpr const char* MenuTitle = "Кодировка исходного текста";
inline constexpr const char* Automatic = "Авто";
inline constexpr const char* PlainText = "Исходный текст без разметки HTML";
}  // namespace encoding_text

class SourceEncodingMenu : public QObject {
    Q_OBJECT
public:
    /// Adds the choice to the box's context menu; the box owns it.
    explicit SourceEncodingMenu(QLineEdit& box);

    /// The chosen encoding's name; AutomaticEncoding until one is chosen.
    const std::string& chosen() const { return chosen_; }
    /// True once the book is to be taken as plain text.
    bool plainText() const { return plainText_; }
    /// Says in the box's tooltip what a run read the source as.
    void showReading(const SourceReading& reading);

private:
    void popUp(const QPoint& position);

    QLineEdit& box_;
    std::string chosen_{AutomaticEncoding};
    bool plainText_ = false;
};

/// "Кодировка: KOI8-R (определена)" and its kin: the tooltip for what a run read.
QString readingToolTip(const SourceReading& reading);

}  // namespace quire
