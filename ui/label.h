#pragma once
// A window label: a transparent caption that sizes itself to its text, shows "&&" as one "&"
// and hides the single "&" that marks an access key.
#include "ui/clickable_label.h"

#include <string>

namespace quire {

/// What a caption shows: "&&" becomes "&", a single "&" is dropped.
QString captionDisplayText(const QString& caption);

class Label : public ClickableLabel {
    Q_OBJECT
public:
    explicit Label(QWidget* parent);

    /// Sets the caption as written, with its ampersand rules, and fits the label to it.
    void setCaption(const QString& caption);
    void setCaptionUtf8(const std::string& caption);
    /// The caption as written (ampersands included).
    const QString& caption() const { return caption_; }
    std::string captionUtf8() const;
    /// What a screen reader calls the label while its caption is empty; otherwise the caption
    /// itself names it.
    void setNameWhileEmpty(const QString& name);
    /// Makes the label a link to a screen reader, one it can press, or a plain caption again;
    /// either way it takes no focus.
    void setLink(bool link);
    /// True while the label acts as a link.
    bool isLink() const { return link_; }

private:
    void nameForCaption();

    QString caption_;
    QString nameWhileEmpty_;
    bool link_ = false;
};

}  // namespace quire
