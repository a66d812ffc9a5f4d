// The caption of the real window during a run: it takes every value of the countdown, while
// the title bar, which only has to keep up with a screen, changes far less often and still
// comes to show the last caption however the run ends.
#include "ui/form1.h"

#include "tests/support/scripted/scripted_toolkit.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace quire {
namespace {

// Form1 as the run drives it, noting the caption the window reports after each change.
class CaptionRecordingForm1 : public Form1 {
public:
    using Form1::Form1;
    void setCaption(std::string_view caption) override
    {
        Form1::setCaption(caption);
        reported.push_back(this->caption());
    }
    std::vector<std::string> reported;
};

class TitleChangeCounter : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::WindowTitleChange) ++count;
        return QObject::eventFilter(watched, event);
    }
    int count = 0;
};

std::vector<std::string> countdownFrom(int first)
{
    std::vector<std::string> captions;
    for (int left = first; left >= 0; --left) captions.push_back("0 - " + std::to_string(left));
    return captions;
}

std::vector<std::string> operator+(std::vector<std::string> captions, const std::string& last)
{
    captions.push_back(last);
    return captions;
}

// Waits, handling events, until the title bar shows the text or a second has passed.
void waitForTitle(const QWidget& window, const std::string& text)
{
    QElapsedTimer waited;
    waited.start();
    while (window.windowTitle().toStdString() != text && waited.elapsed() < 1000)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
}

// Three thousand paragraphs, blank lines among them, and a last line without CR LF.
std::string longSource()
{
    std::string source;
    for (int i = 0; i < 3000; ++i) source += (i % 7 == 3 ? "" : "Paragraph " + std::to_string(i)) + "\r\n";
    return source + "The end.";
}

struct Case {
    const char* name;
    std::string source;
    std::optional<std::size_t> diskSpace;  ///< a page larger than this fails to write
    int stopAtPump;                         ///< the pump inside which Stop is clicked, 0 for none
    std::vector<std::string> captions;      ///< every caption the window reports, in order
    std::string title;                      ///< what the title bar comes to show
};

// No screen shows a hundred titles a second; a run here makes thousands of passes in that time.
constexpr qint64 FastestTitlesPerSecond = 100;

TEST(Form1CaptionTest, TakesEveryCountdownValueWhileTheTitleKeepsAScreensPace)
{
    const Case cases[] = {
        {"a finished run", longSource(), std::nullopt, 0, countdownFrom(3000) + "Quire™", "Quire™"},
        {"a run stopped in its second pass", "a\r\nb\r\nc\r\nd", std::nullopt, 2, {"0 - 3", "0 - 2", "Quire™"},
         "Quire™"},
        {"a run whose page cannot be written shows no count", "A\r\nB", std::size_t{0}, 0, {}, "Quire™"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedToolkit services;
        services.textFiles.folders.insert(services.programFolder.folder);
        services.textFiles.files["/opt/quire/input.txt"] = c.source;
        services.textFiles.diskSpace = c.diskSpace;
        const Toolkit toolkit = services.toolkit();
        CaptionRecordingForm1 form(toolkit);
        services.eventPump.onPump = [&](int pump) {
            if (pump == c.stopAtPump) form.Command3->click();
        };
        form.show();
        QApplication::processEvents();
        TitleChangeCounter titleChanges;
        form.installEventFilter(&titleChanges);
        QElapsedTimer elapsed;
        elapsed.start();

        form.Command1->click();
        const qint64 runMs = elapsed.elapsed();

        EXPECT_EQ(form.reported, c.captions);
        // One change for the first caption and one to catch up at the end, besides the pace.
        EXPECT_LE(titleChanges.count, runMs * FastestTitlesPerSecond / 1000 + 2);
        waitForTitle(form, c.title);
        EXPECT_EQ(form.windowTitle().toStdString(), c.title);
    }
}

}  // namespace
}  // namespace quire
