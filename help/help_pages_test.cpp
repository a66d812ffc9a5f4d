// The help's pages as a reader follows them: links that lead somewhere, a contents that
// lists every page, and the run's messages quoted word for word.
#include "core/window_run.h"
#include "platform/runtime_error.h"
#include "tests/support/help_source.h"
#include "tests/support/scripted/scripted_toolkit.h"
#include "tests/support/scripted_run_window.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <regex>
#include <set>

namespace quire {
namespace {

using ::testing::Contains;
using test_support::helpPages;
using test_support::helpSource;
using test_support::Placeholder;
using test_support::quotedMessages;

/// Every link target of a file: href attributes and the contents' Local parameters.
std::vector<std::string> linksOf(const std::string& html)
{
    static const std::regex link("(?:href=\"|name=\"Local\" value=\")([^\"]*)\"");
    std::vector<std::string> targets;
    for (std::sregex_iterator it(html.begin(), html.end(), link), end; it != end; ++it) targets.push_back((*it)[1]);
    return targets;
}

TEST(HelpPages, EveryLinkLeadsToAPageAndAnAnchorThatExist)
{
    std::vector<std::string> files = helpPages();
    files.insert(files.end(), {"contents.hhc", "keywords.hhk"});
    const std::vector<std::string> pages = helpPages();
    for (const std::string& file : files) {
        for (const std::string& target : linksOf(helpSource(file))) {
            SCOPED_TRACE(file + " -> " + target);
            const auto hash = target.find('#');
            const std::string page = hash == 0 ? file : target.substr(0, hash);
            if (page == "help.css") continue;
            ASSERT_THAT(pages, Contains(page));
            if (hash != std::string::npos) {
                EXPECT_NE(helpSource(page).find("id=\"" + target.substr(hash + 1) + "\""), std::string::npos);
            }
        }
    }
}

TEST(HelpPages, EveryPageIsInTheContentsAndTheProjectAndDeclaresItsTitleAndCode)
{
    const std::vector<std::string> listed = linksOf(helpSource("contents.hhc"));
    const std::string project = helpSource("help.hhp");
    for (const std::string& page : helpPages()) {
        SCOPED_TRACE(page);
        EXPECT_THAT(listed, Contains(page));
        EXPECT_NE(project.find("\n" + page + "\n"), std::string::npos);
        const std::string html = helpSource(page);
        // The build turns this declaration into windows-1251 as it recodes the page.
        EXPECT_NE(html.find("charset=utf-8\">"), std::string::npos);
        EXPECT_TRUE(std::regex_search(html, std::regex("<title>[^<]+</title>")));
    }
}

// Read as HTML in a browser the help has no contents tree: its first page leads to the others.
TEST(HelpPages, TheFirstPageLinksToEveryOtherPage)
{
    const std::vector<std::string> links = linksOf(helpSource("index.html"));
    for (const std::string& page : helpPages()) {
        if (page == "index.html") continue;
        EXPECT_TRUE(std::any_of(links.begin(), links.end(), [&](const std::string& link) { return link.starts_with(page); }))
            << page;
    }
}

/// A conversion run on scripted services, to hear the messages it shows.
struct Run {
    Run() { kit.textFiles.folders.insert("/books"); }
    /// Presses GO with the source in place (none when absent) and returns the last message, its
    /// paths replaced by Placeholder.
    std::string lastMessage(const std::optional<std::string>& source)
    {
        if (source) kit.textFiles.files[window.source] = *source;
        run.Command1_Click();
        if (kit.messageBox.calls.empty()) return "no message";
        std::string message = kit.messageBox.calls.back().prompt;
        for (const std::string& path : {window.source, window.output})
            if (const auto at = message.find(path); at != std::string::npos) message.replace(at, path.size(), Placeholder);
        return message;
    }
    ScriptedToolkit kit;
    ScriptedRunWindow window;
    WindowRun run{window, kit.toolkit()};
};

/// Every message a run can show, one of each kind, as the help would quote it.
std::vector<std::string> messagesOfTheRun()
{
    Run missingSource;
    Run existingPage;
    existingPage.kit.textFiles.files[existingPage.window.output] = "old";
    existingPage.kit.messageBox.answers = {button_code::No};
    Run stopped;
    stopped.kit.eventPump.onPump = [&](int) { stopped.run.Command3_Click(); };
    Run closing;
    closing.kit.messageBox.answers = {button_code::No};
    closing.kit.eventPump.onPump = [&](int pump) {
        bool cancel = false;
        if (pump == 1) closing.run.Form_Unload(cancel);
    };
    Run failing;
    failing.kit.textFiles.openErrors[failing.window.output] = error_number::PathNotFound;
    return {missingSource.lastMessage(std::nullopt), existingPage.lastMessage("A"), stopped.lastMessage("A\r\nB"),
            closing.lastMessage("A\r\nB"), failing.lastMessage("A")};
}

TEST(HelpMessages, QuotesEveryKindOfMessageOfTheRunWordForWord)
{
    const std::vector<std::string> quoted = quotedMessages();
    for (const std::string& message : messagesOfTheRun()) EXPECT_THAT(quoted, Contains(message));
    EXPECT_THAT(quoted, Contains(Placeholder + " Error " + Placeholder));
}

TEST(HelpMessages, QuotesNoMessageTheRunCannotShow)
{
    const std::vector<std::string> ofTheRun = messagesOfTheRun();
    static const std::regex error("(.+) Error ([0-9]+)");
    for (const std::string& message : quotedMessages()) {
        SCOPED_TRACE(message);
        std::smatch parts;
        if (std::regex_match(message, parts, error) && message.find(Placeholder) == std::string::npos) {
            EXPECT_EQ(parts[1].str(), errorDescription(std::stoi(parts[2].str())));
        } else if (message != Placeholder + " Error " + Placeholder) {
            EXPECT_THAT(ofTheRun, Contains(message));
        }
    }
}

}  // namespace
}  // namespace quire
