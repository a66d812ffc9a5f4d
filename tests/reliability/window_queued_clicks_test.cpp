// Through the real window on a real X server: a click on Stop made while Stop is greyed
// (the run still reading its source) waits in the server's queue until the run first takes
// events, when Stop is enabled. It must not count; a click made once Stop is enabled must.
#include "tests/reliability/page_compare.h"
#include "tests/reliability/page_model.h"
#include "tests/reliability/window_run.h"
#include "tests/support/xvfb_server.h"

#include <QApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

namespace quire::reliability {
namespace {

constexpr const char* Yesterday = "<html>yesterday</html>\r\n";

/// A source of many passes, so that a click made during the run is taken during the run.
std::string longSource()
{
    std::string source;
    for (int i = 0; i < 2000; ++i) source += "Абзац, который долго не кончается.\r\n";
    return source;
}

/// The real files, with something done while the source is read.
class FilesActingOnRead : public PosixTextFiles {
public:
    std::string read(int number, std::int64_t count) override
    {
        if (onRead) onRead();
        return PosixTextFiles::read(number, count);
    }
    std::function<void()> onRead;
};

/// Clicks at the middle of the widget through the X server, as a user's mouse would, and
/// returns once the server has queued the click for the program.
void clickThroughTheServer(QWidget* widget)
{
    const QPoint at = widget->mapToGlobal(widget->rect().center());
    QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QString::number(at.x()),
                                                  QString::number(at.y()), QStringLiteral("click"), QStringLiteral("1")});
}

enum class ClickOnStop { WhileTheSourceIsRead, AtTheSecondPass };

struct QueuedClick {
    const char* name;
    ClickOnStop when;
    bool stops;
};
void PrintTo(const QueuedClick& c, std::ostream* out) { *out << c.name; }

class QueuedClicks : public testing::TestWithParam<QueuedClick> {};

TEST_P(QueuedClicks, CountWhileStopIsEnabled)
{
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        GTEST_SKIP() << "xdotool is not installed (scripts/setup installs it)";
    const test_support::XvfbServer server;
    if (server.display().empty()) GTEST_SKIP() << server.whyNot();
    ::setenv("DISPLAY", server.display().c_str(), 1);
    ::setenv("QT_QPA_PLATFORM", "xcb", 1);
    // No desktop session either: without a session bus Qt keeps no D-Bus connection, whose
    // buffers libdbus would otherwise hold to the end of the process.
    ::setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
    int argc = 1;
    char name[] = "window_queued_clicks_test";
    char* argv[] = {name, nullptr};
    QApplication application(argc, argv);

    FilesActingOnRead files;
    WindowRun w(nullptr, &files);
    const std::string source = longSource();
    writeFile(w.folder / "input.txt", source);
    writeFile(w.folder / "output.html", Yesterday);
    w.form->Text2->setText(QString::fromStdString(w.folder / "input.txt"));
    w.form->Text3->setText(QString::fromStdString(w.folder / "output.html"));
    w.scripted.messageBox.answers = {button_code::Yes};
    if (GetParam().when == ClickOnStop::WhileTheSourceIsRead) {
        files.onRead = [&] {
            ASSERT_FALSE(w.form->Command3->isEnabled());
            clickThroughTheServer(w.form->Command3);
        };
    } else {
        w.pump.atPass(2, [&] { clickThroughTheServer(w.form->Command3); });
    }

    clickThroughTheServer(w.form->Command1);
    for (int waited = 0; waited < 200 && w.form->runState().LinesLeft == 1 && w.prompts().empty(); ++waited)
        QTest::qWait(50);  // the click on GO comes through the server too
    for (int waited = 0; waited < 400 && !w.idle(); ++waited) QTest::qWait(50);

    ASSERT_TRUE(w.idle());
    std::vector<std::string> prompts{"Файл " + (w.folder / "output.html") + " уже существует!\r\nЗаменить его?"};
    if (GetParam().stops) prompts.push_back("Конвертация прервана!");
    EXPECT_EQ(w.prompts(), prompts);
    EXPECT_TRUE(sameBytes(readFile(w.folder / "output.html"), GetParam().stops ? Yesterday : model::pageFile({}, source)));
}

INSTANTIATE_TEST_SUITE_P(
    OnARealServer, QueuedClicks,
    testing::Values(QueuedClick{"MadeWhileStopIsGreyed", ClickOnStop::WhileTheSourceIsRead, false},
                    QueuedClick{"MadeOnceStopIsEnabled", ClickOnStop::AtTheSecondPass, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quire::reliability
