#pragma once
// A single-line text box as the window's design knows it: a typing limit that holds the user
// to it but never cuts what the program writes, colours as 0x00BBGGRR values, and a change
// signal for every change of the text (the program's writes too, inside the write), except
// while the design text loads.
#include <QLineEdit>

#include <cstdint>
#include <string>

namespace quire {

class TypingLimitValidator;

class TextBox : public QLineEdit {
    Q_OBJECT
public:
    explicit TextBox(QWidget* parent);

    /// Puts the design text in place without a change signal.
    void loadDesignText(const QString& text);
    /// The text as UTF-8, with the bytes of a path that were no UTF-8 as they were written.
    std::string textUtf8() const;
    /// Writes the text (UTF-8, or a path's bytes); a change fires inside the call.
    void setTextUtf8(const std::string& text);

    /// Limits what the user may type to `characters`; 0 lifts the limit.
    void setTypingLimit(int characters);
    /// The typing limit, 0 when there is none.
    int typingLimit() const;

    /// The background colour (0x00BBGGRR).
    void setBackColour(std::uint32_t value);
    std::uint32_t backColour() const;
    /// The text colour (0x00BBGGRR).
    void setForeColour(std::uint32_t value);
    std::uint32_t foreColour() const;

signals:
    /// The text changed, by the user or by a write.
    void change();

protected:
    bool event(QEvent* event) override;

private:
    TypingLimitValidator* limit_ = nullptr;  ///< owned by the box; events come before it exists
    bool loadingDesign_ = false;
};

}  // namespace quire
