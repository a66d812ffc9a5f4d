#pragma once
// Form1, the program's one window: every control of the design in its place, the start-up
// handler, the busy-state locking, and the wiring of each control to its handler. GO, Stop
// and the close guard belong to the conversion run; the field tools' handlers live in the
// form1_*.cpp files beside this one.
#include "core/colour_pick.h"
#include "core/conversion_run.h"
#include "core/run_window.h"
#include "core/window_state.h"
#include "platform/toolkit.h"
#include "platform/window_handle.h"
#include "ui/combo_box.h"
#include "ui/image.h"
#include "ui/label.h"
#include "ui/text_box.h"
#include "ui/window_title.h"

#include <QPixmap>
#include <QPushButton>
#include <QWidget>

#include <cstdint>
#include <string>

namespace quire {

/// The colour dialog's variables, which only the window's colour buttons use.
struct ColourDialogState {
    CustomColourBytes CustomColors{};  ///< the dialog's 16 custom slots
    std::int16_t PickR = 0;            ///< red of the last chosen colour
    std::int16_t PickG = 0;            ///< green of the last chosen colour
    std::int16_t PickB = 0;            ///< blue of the last chosen colour
};

class Form1 : public QWidget, public RunWindow {
    Q_OBJECT
public:
    explicit Form1(const Toolkit& toolkit);

    /// Shows the window centred on the screen.
    void showCentred();
    /// Takes a file handed over by the desktop as the source and names the page beside it, as Browse does.
    void openSourceFile(const std::string& path);

    // RunWindow
    WindowState& state() override { return state_; }
    FieldTexts fieldTexts() const override;
    std::string sourcePath() const override;
    std::string outputPath() const override;
    void setStatusCaption(const std::string& caption) override;
    void setCaption(std::string_view caption) override;
    void setStopEnabled(bool enabled) override;
    void LockControls() override;
    void UnlockControls() override;

    /// The caption as last set (the title bar may lag a few milliseconds behind it during a run).
    const std::string& caption() const { return title_.text(); }
    /// The colour dialog's variables.
    const ColourDialogState& colourDialog() const { return colourDialog_; }
    /// The window's handle: the owner of dialogs and shell calls.
    HWND hWnd() { return static_cast<QWidget*>(this); }

    /// Splits a 0x00BBGGRR colour value into its red, green and blue parts.
    void ColorSplit(const std::int32_t& RGBMix, std::int16_t& R, std::int16_t& G, std::int16_t& B);

private:
    Toolkit toolkit_;  ///< a bundle of references, kept by value: callers may hand over a temporary
    WindowState state_;
    ColourDialogState colourDialog_;
    ConversionRun run_;
    WindowTitle title_;
    QPixmap background_;

public:
    // The controls, under their design names; the window owns them.
    QPushButton* const Command1;
    QPushButton* const Command2;
    QPushButton* const Command3;
    QPushButton* const Command4;
    QPushButton* const Command5;
    QPushButton* const Command6;
    QPushButton* const Command7;
    QPushButton* const Command8;
    QPushButton* const Command9;
    QPushButton* const Command10;
    TextBox* const Text1;
    TextBox* const Text2;
    TextBox* const Text3;
    TextBox* const Text4;
    TextBox* const Text5;
    TextBox* const Text6;
    TextBox* const Text7;
    TextBox* const Text8;
    TextBox* const Text9;
    TextBox* const Text11;
    TextBox* const Text12;
    ComboBox* const Combo1;
    Label* const Label1;
    Label* const Label2;
    Label* const Label3;
    Label* const Label4;
    Label* const Label5;
    Label* const Label6;
    Label* const Label7;
    Label* const Label8;
    Image* const Image1;
    Image* const Image2;

protected:
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void loadDesign();
    void placeControls();
    void setTabOrder();
    void connectHandlers();
    void Form_Load();

    // GO and Stop: the conversion run.
    void Command1_Click();
    void Command3_Click();

    // Field adjusters (form1_adjusters.cpp).
    void Command7_Click();
    void Command8_Click();
    void Command9_Click();
    void Command6_Click();
    void Text1_Change();
    void Command10_Click();
    void Text11_Change();
    void Combo1_Click();

    // Colour chooser (form1_colours.cpp).
    void Command4_Click();
    void Command5_Click();
    void PickColor(TextBox& target);

    // Source file browser (form1_browse.cpp).
    void Command2_Click();
    void BrowseSource();

    // Files dropped from a file manager (form1_drop.cpp).
    void acceptFileDrops();

    // Help and home page (form1_links.cpp).
    void Image2_Click();
    void Label4_Click();
    void Image1_Click();
    void ShellOpen(QWidget& owner, std::string target);
};

}  // namespace quire
