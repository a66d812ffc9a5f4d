#pragma once
// A text box's typing limit: what the user types, pastes or drops is cut to the room the
// limit leaves, while a program's write is taken whole, however long.
#include <QString>
#include <QValidator>

#include <optional>

namespace quire {

struct ClippedEdit {
    QString text;
    int cursor = 0;
};

/// The user's edit that turned `before` into `after`, its inserted part cut so the text keeps
/// to `limit` characters; nothing when no inserted character fits. A deletion is kept as it is.
std::optional<ClippedEdit> clipTyping(const QString& before, const QString& after, int limit);

/// Applies clipTyping to the user's edits only: the text box marks them with begin/endUserEdit.
class TypingLimitValidator : public QValidator {
public:
    explicit TypingLimitValidator(QObject* parent);
    /// The limit in characters, 0 for none.
    int limit() const { return limit_; }
    /// Sets the limit; 0 lifts it.
    void setLimit(int characters) { limit_ = characters; }
    /// Marks the start of a user's edit of a box that holds `before`.
    void beginUserEdit(const QString& before);
    /// Marks its end; later writes are the program's.
    void endUserEdit();
    State validate(QString& text, int& cursor) const override;

private:
    int limit_ = 0;
    std::optional<QString> editedText_;  ///< the text before the user's edit under way
};

}  // namespace quire
