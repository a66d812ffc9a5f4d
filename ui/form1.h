#pragma once
// Form1, the program's one window: its controls, loaded, placed, wired and locked for a run
// from the design table (form1_design.cpp), and the start-up handler. GO, Stop and the close
// guard are the window's run (core/window_run.h); the field tools' handlers live in the
// form1_*.cpp files beside this one.
#include "core/colour_pick.h"
#include "core/run_window.h"
#include "core/window_run.h"
#include "platform/toolkit.h"
#include "platform/window_handle.h"
#include "ui/combo_box.h"
#include "ui/form1_design.h"
#include "ui/image.h"
#include "ui/label.h"
#include "ui/source_encoding_menu.h"
#include "ui/text_box.h"
#include "ui/window_title.h"

#include <QPixmap>
#include <QPushButton>
#include <QWidget>

#include <cstdint>
#include <span>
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
    /// Takes a file handed over by the desktop as the source and names the page beside it, its extension replaced.
    void openSourceFile(const std::string& path);

    // RunWindow
    RunRequest request() const override;
    void setStatusCaption(const std::string& caption) override;
    void setCaption(std::string_view caption) override;
    void setStopEnabled(bool enabled) override;
    void LockControls() override;
    void UnlockControls() override;
    void pageWritten(const std::string& path) override;
    void sourceRead(const SourceReading& reading) override;

    /// The run's variables.
    const RunState& runState() const { return run_.state(); }
    /// BackgroundAttr: the body's background attribute, kept in step with Text11 (UTF-8).
    const std::string& backgroundAttr() const { return BackgroundAttr; }
    /// The texts of the page fields.
    FieldTexts fieldTexts() const;
    /// Text2: the source file path.
    std::string sourcePath() const;
    /// Text3: the page file path.
    std::string outputPath() const;
    /// The caption as last set (the title bar may lag a few milliseconds behind it during a run).
    const std::string& caption() const { return title_.text(); }
    /// The colour dialog's variables.
    const ColourDialogState& colourDialog() const { return colourDialog_; }
    /// The window's handle: the owner of dialogs and shell calls.
    HWND hWnd() { return static_cast<QWidget*>(this); }

    /// The design: a row a control, in the order of their names.
    static std::span<const ControlRow> design();

    /// Splits a 0x00BBGGRR colour value into its red, green and blue parts.
    void ColorSplit(const std::int32_t& RGBMix, std::int16_t& R, std::int16_t& G, std::int16_t& B);

private:
    Toolkit toolkit_;  ///< a bundle of references, kept by value: callers may hand over a temporary
    std::string BackgroundAttr;
    ColourDialogState colourDialog_;
    WindowRun run_;
    WindowTitle title_;
    QPixmap background_;
    SourceEncodingMenu* encodingMenu_ = nullptr;  ///< owned by Text2
    std::size_t strayBytes_ = 0;                  ///< what the last run read of them, for "Готово..."'s tooltip

public:
    // The controls, under their design names; the window owns them and the design table
    // (form1_design.cpp) gives them their looks, places and handlers.
    QPushButton* const Command1 = new QPushButton(this);  ///< GO
    QPushButton* const Command2 = new QPushButton(this);  ///< Browse
    QPushButton* const Command3 = new QPushButton(this);  ///< Stop
    QPushButton* const Command4 = new QPushButton(this);  ///< heading colour
    QPushButton* const Command5 = new QPushButton(this);  ///< text colour
    QPushButton* const Command6 = new QPushButton(this);  ///< indent step
    QPushButton* const Command7 = new QPushButton(this);  ///< author size step
    QPushButton* const Command8 = new QPushButton(this);  ///< title size step
    QPushButton* const Command9 = new QPushButton(this);  ///< body size step
    QPushButton* const Command10 = new QPushButton(this);  ///< picture toggle
    TextBox* const Text1 = new TextBox(this);  ///< indent
    TextBox* const Text2 = new TextBox(this);  ///< source
    TextBox* const Text3 = new TextBox(this);  ///< page
    TextBox* const Text4 = new TextBox(this);  ///< author
    TextBox* const Text5 = new TextBox(this);  ///< title
    TextBox* const Text6 = new TextBox(this);  ///< heading colour
    TextBox* const Text7 = new TextBox(this);  ///< author size
    TextBox* const Text8 = new TextBox(this);  ///< title size
    TextBox* const Text9 = new TextBox(this);  ///< body size
    TextBox* const Text11 = new TextBox(this);  ///< picture
    TextBox* const Text12 = new TextBox(this);  ///< text colour
    ComboBox* const Combo1 = new ComboBox(this);
    Label* const Label1 = new Label(this);
    Label* const Label2 = new Label(this);
    Label* const Label3 = new Label(this);
    Label* const Label4 = new Label(this);
    Label* const Label5 = new Label(this);
    Label* const Label6 = new Label(this);
    Label* const Label7 = new Label(this);
    Label* const Label8 = new Label(this);
    Image* const Image1 = new Image(this);
    Image* const Image2 = new Image(this);

protected:
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void loadDesign();
    void setTabOrder();
    void connectHandlers();
    void Form_Load();

    // Keys and focus (form1_keyboard.cpp).
    void connectKeyboard();
    /// Puts the focus back after a run: where it was when GO was pressed, else on GO.
    void focusAfterRun(QWidget* before);
    /// Parks the focus on the window itself, so that disabling the editing controls for a run
    /// does not pass it from one to the next on its way to Stop.
    void focusForRun();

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
    /// Keeps each stepper's accessible description saying what its next click gives.
    void describeSteppers();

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

    // "Готово..." as a link to the written page (form1_links.cpp).
    void Label3_Click();
    /// Label3 back to a plain status caption, as a new run starts.
    void statusAsPlainCaption();

    std::string writtenPage_;  ///< the page Label3 leads to, empty while it is a plain caption
};

}  // namespace quire
