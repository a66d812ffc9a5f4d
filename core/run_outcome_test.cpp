// Each way a run ends, seen through the run alone: what it returns, what its listener hears,
// and that it is idle again whatever the end.
#include "core/conversion_run.h"

#include "core/design_fields.h"
#include "tests/support/scripted/scripted_message_box.h"
#include "tests/support/scripted/scripted_services.h"
#include "tests/support/scripted/scripted_text_files.h"

#include <gmock/gmock.h>

#include <functional>
#include <vector>

namespace quire {
namespace {

using ::testing::ElementsAre;

/// Records what the run reports, in order.
struct RecordingListener : RunListener {
    void started(std::int64_t bytes, std::int64_t lines) override
    {
        events.push_back("started " + std::to_string(bytes) + " " + std::to_string(lines));
    }
    void advanced(std::int64_t linesLeft) override
    {
        events.push_back("advanced " + std::to_string(linesLeft));
        // Called after the event is recorded, so a stop asked from here cannot change the order of
        // the list.
        if (onAdvanced) onAdvanced(linesLeft);
    }
    void finished(const RunOutcome& outcome) override
    {
        events.push_back("finished");
        // A copy, so it can be compared after the run. Its end is Failed before anything is heard,
        // so the "finished" event is what proves the call was made.
        heard = outcome;
    }

    std::vector<std::string> events;
    RunOutcome heard;
    std::function<void(std::int64_t linesLeft)> onAdvanced;
};

struct EndCase {
    const char* name;
    std::function<void(ScriptedTextFiles&, ScriptedMessageBox&)> arrange;
    int stopAtPump;  ///< the pump that asks for a stop; 0 for none
    RunEnd end;
    int errorNumber;
    std::vector<std::string> events;
    bool pageIsNew;  ///< the page at the path is the run's
};

void PrintTo(const EndCase& c, std::ostream* out) { *out << c.name; }

const std::string Source = "/books/input.txt";
const std::string Page = "/books/output.html";

class RunEndTest : public ::testing::TestWithParam<EndCase> {
protected:
    // Paths under this folder can be opened; "/nowhere" is left out, which gives the path error in
    // the last test.
    RunEndTest() { files.folders.insert("/books"); }

    ScriptedTextFiles files;
    ScriptedMessageBox messageBox;
    ScriptedEventPump pump;
    // Holds references to the three services, so it is declared after them: built later and
    // destroyed earlier.
    ConversionRun run{RunServices(messageBox, pump, files)};
    RecordingListener listener;
    RunRequest request{.sourcePath = Source,
                       .pagePath = Page,
                       .fields = designFieldTexts(),
                       .backgroundAttr = backgroundAttribute(DesignPictureName)};
};

TEST_P(RunEndTest, ReturnsHowItEndedAndTellsTheListener)
{
    const EndCase& c = GetParam();
    files.files[Source] = "A\r\nB\r\nC";
    // Runs after the source is put in place, so that a case can take it away again.
    c.arrange(files, messageBox);
    pump.onPump = [&](int number) {
        // A pass that has pumped still finishes and reports. A stop at pump 2 is thus followed by
        // "advanced 1" and ends the run before pass 3, while one at pump 3 comes in the last pass
        // and the page is written.
        if (number == c.stopAtPump) run.requestStop();
    };

    const RunOutcome outcome = run.convert(request, listener);

    EXPECT_EQ(outcome.end, c.end);
    EXPECT_EQ(outcome.pagePath, Page);
    EXPECT_EQ(outcome.errorNumber, c.errorNumber);
    EXPECT_EQ(outcome.errorText, c.errorNumber ? RuntimeError(c.errorNumber).description() : "");
    EXPECT_EQ(listener.events, c.events);
    EXPECT_EQ(listener.heard.end, outcome.end);
    // count comes first because operator[] would add an empty page when there is none. An "old
    // page" left in place counts as not new.
    EXPECT_EQ(files.files.count(Page) && files.files[Page] != "old page", c.pageIsNew);

    // The idle values have to be back whatever the end, as the same run object is used again.
    const RunState& s = run.state();
    EXPECT_TRUE(s.Stopped);
    EXPECT_EQ(s.LinesLeft, 1);
    EXPECT_TRUE(s.SourceText.empty());
    EXPECT_TRUE(s.PageHtml.empty());
}

const auto nothing = [](ScriptedTextFiles&, ScriptedMessageBox&) {};
const auto oldPage = [](ScriptedTextFiles& f, ScriptedMessageBox& box) {
    f.files[Page] = "old page";
    box.answers = {button_code::No};
};

// The source "A\r\nB\r\nC" has 3 letters and two line ends of 2 bytes, hence "started 7 3". A
// declined overwrite, a missing source and a missing page folder end the run before it reports a
// start, so the listener hears "finished" alone.
INSTANTIATE_TEST_SUITE_P(
    Ends, RunEndTest,
    ::testing::Values(
        EndCase{"Written", nothing, 0, RunEnd::Written, 0,
                {"started 7 3", "advanced 2", "advanced 1", "advanced 0", "finished"}, true},
        EndCase{"StopInLastPass", nothing, 3, RunEnd::Written, 0,
                {"started 7 3", "advanced 2", "advanced 1", "advanced 0", "finished"}, true},
        EndCase{"Stopped", nothing, 2, RunEnd::Stopped, 0, {"started 7 3", "advanced 2", "advanced 1", "finished"},
                false},
        EndCase{"Declined", oldPage, 0, RunEnd::Declined, 0, {"finished"}, false},
        EndCase{"SourceMissing", [](ScriptedTextFiles& f, ScriptedMessageBox&) { f.files.erase(Source); }, 0,
                RunEnd::Failed, error_number::FileNotFound, {"finished"}, false},
        EndCase{"PageFolderMissing", [](ScriptedTextFiles& f, ScriptedMessageBox&) { f.openErrors[Page] = error_number::PathNotFound; }, 0,
                RunEnd::Failed, error_number::PathNotFound, {"finished"}, false}),
    [](const auto& info) { return std::string(info.param.name); });

// TEST_F may share the parameterised fixture as long as it does not call GetParam.
TEST_F(RunEndTest, AStopAskedFromTheListenerEndsTheRunAtTheNextPass)
{
    files.files[Source] = "A\r\nB\r\nC";
    listener.onAdvanced = [&](std::int64_t linesLeft) {
        if (linesLeft == 2) run.requestStop();
    };

    EXPECT_EQ(run.convert(request, listener).end, RunEnd::Stopped);
    // One pump shows that no second pass began, though two paragraphs were left.
    EXPECT_EQ(pump.count, 1);
    EXPECT_FALSE(files.files.count(Page));
}

TEST_F(RunEndTest, AFailureIsReportedOnceAndTheNextRunStartsAfresh)
{
    files.files[Source] = "A\r\nB";
    request.pagePath = "/nowhere/output.html";
    EXPECT_EQ(run.convert(request, listener).end, RunEnd::Failed);
    // ElementsAre also fixes the number of messages: a second report of the same error would fail.
    EXPECT_THAT(messageBox.prompts(), ElementsAre("Путь не найден Error 76"));

    request.pagePath = Page;
    // The listener keeps the failed run's events, so they are dropped before the same run object
    // converts again.
    listener.events.clear();
    EXPECT_EQ(run.convert(request, listener).end, RunEnd::Written);
    EXPECT_THAT(listener.events, ElementsAre("started 4 2", "advanced 1", "advanced 0", "finished"));
}

}  // namespace
}  // namespace quire
