#include "platform/qt/qt_colour_dialog.h"

#include "platform/qt/colour_value.h"

#include <QColorDialog>
#include <QWidget>

namespace quire {
namespace {

constexpr int customSlotCount = 16;

// Qt keeps the custom colours application-wide; the record's slots are the only truth, so
// they are laid in before every opening and whatever a cancelled dialog left there is overwritten.
void seedCustomColours(const std::uint32_t* palette)
{
    for (int i = 0; i < customSlotCount; ++i)
        QColorDialog::setCustomColor(i, toQColor(palette[i]));
}

void readBackCustomColours(std::uint32_t* palette)
{
    for (int i = 0; i < customSlotCount; ++i)
        palette[i] = fromQColor(QColorDialog::customColor(i));
}

}  // namespace

std::int32_t QtColourDialog::ChooseColorA(CHOOSECOLOR& record)
{
    seedCustomColours(record.lpCustColors);

    // Always opened on black, never on the field's colour. Qt's own dialog rather than the
    // desktop's: only Qt's shows and hands back the custom colour slots.
    QColorDialog dialog(Qt::black, static_cast<QWidget*>(record.hwndOwner));
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted) return 0;

    record.rgbResult = fromQColor(dialog.selectedColor());
    readBackCustomColours(record.lpCustColors);
    return 1;
}

}  // namespace quire
