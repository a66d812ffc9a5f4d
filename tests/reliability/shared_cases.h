#pragma once
// The case tables that the suite runs twice, once on the conversion run with a scripted
// window and once through the real window, so that both levels face the same inputs.
#include "tests/reliability/page_model.h"

#include <ostream>
#include <string>
#include <vector>

namespace quire::reliability {

/// A source or page path that cannot be used. The names are inside a folder laid out by
/// layOutFaultFolder: a source input.txt, a folder "folder", a link "link" to that folder.
struct PathFault {
    const char* name;
    std::string source, output;
    int error;  ///< the error number the run must report
};
/// The faults of sources and pages that are missing, misplaced or folders.
const std::vector<PathFault>& pathFaults();
/// Puts into the folder what every path fault starts from.
void layOutFaultFolder(const std::string& folder, const std::string& sourceBytes);
/// The names layOutFaultFolder leaves, sorted.
std::vector<std::string> faultFolderNames();
/// The message a run shows for the fault, its paths inside the folder.
std::string faultMessage(const PathFault& fault, const std::string& folder);

/// Page fields holding what users may type, with fragments of the page written out by hand.
struct UnusualFields {
    const char* name;
    model::Fields fields;
    std::vector<std::string> pageHolds;  ///< windows-1251 bytes the page must contain
};
/// Markup, quotes, characters outside windows-1251, long texts, empty and control characters.
const std::vector<UnusualFields>& unusualFields();

/// A source and a page with unusual names, in a folder below the test's (none when empty).
struct UnusualPath {
    const char* name;
    std::string folder, source, page;
};
/// Cyrillic letters, spaces, quotes, leading dashes, shell characters and the longest names.
const std::vector<UnusualPath>& unusualPaths();

/// Makes folders below the folder and gives a page path in the deepest of exactly that many bytes.
std::string pagePathOfLength(const std::string& folder, std::size_t bytes);

/// A source of four passes: two paragraphs, an empty line that still counts, a last segment.
inline constexpr const char* FourPassSource = "Первый абзац.\r\n\r\nВторой абзац.\r\nКонец.";
inline constexpr int FourPasses = 4;

/// Stop, or the close box answered No or Yes, at one pass of a run of the four-pass source
/// over yesterday's page. The page is always the old one or the whole new one, never a part.
struct StopOrClose {
    enum Action { Stop, CloseAnsweredNo, CloseAnsweredYes };
    std::string name;
    Action action;
    int pass;  ///< 1 to FourPasses

    /// True when the program ends inside the pass.
    bool endsTheProgram() const { return action == CloseAnsweredYes; }
    /// The answer to the close question.
    int closeAnswer() const;
    /// The last message the run shows.
    std::string lastPrompt() const;
    /// The passes the run pumps before it ends.
    int pumps() const { return action == CloseAnsweredNo ? FourPasses : pass; }
    /// True when the whole new page is written, false when yesterday's stays.
    bool writesTheNewPage() const { return action == CloseAnsweredNo || (action == Stop && pass == FourPasses); }
};
/// Every action at every pass.
const std::vector<StopOrClose>& stopAndCloseScenarios();
/// The scenarios that end the program, or those that do not.
std::vector<StopOrClose> stopAndCloseScenarios(bool endingTheProgram);

void PrintTo(const PathFault& c, std::ostream* out);
void PrintTo(const UnusualFields& c, std::ostream* out);
void PrintTo(const UnusualPath& c, std::ostream* out);
void PrintTo(const StopOrClose& c, std::ostream* out);

}  // namespace quire::reliability
