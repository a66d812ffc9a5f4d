// The Debian package CPack makes of this build, as dpkg and apt see it: its control fields,
// what it holds and how, and whether apt could install it on this machine.
#include "packaging/installed_tree.h"
#include "tests/support/program_run.h"
#include "tests/support/temp_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <filesystem>
#include <set>

namespace quire::packaging {
namespace {

namespace fs = std::filesystem;
using test_support::runProgram;
using ::testing::Contains;
using ::testing::IsSupersetOf;
using ::testing::Not;

// The trim takes off the newline that ends a tool's output, so a one-line answer can be compared
// exactly and a listing splits without an empty last line.
QString text(const test_support::ProgramRun& run) { return QString::fromUtf8(run.output).trimmed(); }

// Each test gets its own fixture, so the package is looked up afresh and unpacked, where needed,
// into a folder of that test's own.
class DebianPackage : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const auto& entry : fs::directory_iterator(QUIRE_PACKAGE_DIR))
            if (entry.path().extension() == ".deb") package_ = QString::fromStdString(entry.path().string());
        // A fatal failure in SetUp keeps the test body from running, so no test goes on with an
        // empty package path.
        ASSERT_FALSE(package_.isEmpty()) << "cpack made no .deb in " QUIRE_PACKAGE_DIR;
    }

    const QString& package() const { return package_; }
    QString field(const char* name) const { return text(runProgram("dpkg-deb", {"--field", package_, name})); }
    /// The package names in a relation field, without versions or alternatives' bars.
    std::set<std::string> namesIn(const char* relationField) const
    {
        std::set<std::string> names;
        // "xchm | kchmviewer, libc6 (>= 2.34)" gives the pieces "xchm ", " kchmviewer" and " libc6
        // (>= 2.34)". They must be trimmed before the cut at the first space, or a leading space
        // would leave an empty name. An absent field yields an empty set.
        for (const QString& relation : field(relationField).split(QRegularExpression("[,|]"), Qt::SkipEmptyParts))
            names.insert(relation.trimmed().section(' ', 0, 0).toStdString());
        return names;
    }
    /// The package unpacked into a scratch folder.
    fs::path unpacked()
    {
        // A repeated call unpacks over the same folder, with the same result.
        const auto run = runProgram("dpkg-deb", {"--extract", package_, QString::fromStdString(scratch_.path())});
        EXPECT_TRUE(run.succeeded()) << run.errors.toStdString();
        return scratch_.path();
    }

private:
    QString package_;
    test_support::TempFolder scratch_;
};

TEST_F(DebianPackage, IsNamedForThisVersionAndThisMachine)
{
    // dpkg is asked because Debian has its own names for machines, such as amd64 where the kernel
    // says x86_64.
    const QString architecture = text(runProgram("dpkg", {"--print-architecture"}));
    EXPECT_EQ(field("Package"), "quire-press");
    EXPECT_EQ(field("Version"), QUIRE_VERSION);
    EXPECT_EQ(field("Architecture"), architecture);
    // Version 1.2.0 on amd64 must give quire-press_1.2.0_amd64.deb.
    EXPECT_EQ(fs::path(package().toStdString()).filename().string(),
              "quire-press_" QUIRE_VERSION "_" + architecture.toStdString() + ".deb");
    EXPECT_THAT(field("Maintainer").toStdString(), ::testing::MatchesRegex(".+ <.+@.+>"));
    EXPECT_EQ(field("Homepage"), QUIRE_HOME_PAGE_SETTING) << "the build's setting, the window's link";
}

TEST_F(DebianPackage, DependsOnTheLibrariesTheProgramLinksAndOnNothingOfTheBuild)
{
    const std::set<std::string> depends = namesIn("Depends");
    // A superset match leaves room for further libraries; the loop below rules out the unwanted
    // ones.
    EXPECT_THAT(depends, IsSupersetOf({"libqt6widgets6", "libqt6gui6", "libqt6core6", "libstdc++6", "libc6"}));
    for (const std::string& name : depends) {
        // "-dev" is matched at the end of a name, the others at its start, so "libasan8" is caught
        // whatever its number.
        EXPECT_FALSE(QString::fromStdString(name).contains(QRegularExpression("-dev$|^libasan|^libubsan|^libgtest|^libgmock")))
            << name << " is the build's, not the program's";
    }
    // The versions come from the libraries' symbols files, not from a guess.
    EXPECT_THAT(field("Depends").toStdString(), ::testing::HasSubstr("libqt6core6 (>= 6."));
}

TEST_F(DebianPackage, RecommendsTheFacesQtsRussianTextsAndAHelpViewer)
{
    EXPECT_THAT(namesIn("Recommends"), IsSupersetOf({"fonts-dejavu-core", "fonts-liberation", "qt6-translations-l10n"}));
    // The raw field is searched here because namesIn drops the bars, and with them the order of
    // the alternatives: apt prefers the first.
    EXPECT_THAT(field("Recommends").toStdString(), ::testing::HasSubstr("xchm | kchmviewer"));
    // The pages, and the help as HTML pages where no CHM viewer is installed, need a browser.
    EXPECT_THAT(field("Recommends").toStdString(), ::testing::HasSubstr("| www-browser"));
    EXPECT_THAT(namesIn("Depends"), Not(Contains("qt6-translations-l10n"))) << "the window works without it";
}

TEST_F(DebianPackage, AptCouldInstallItHere)
{
    // --reinstall: where the package is already installed, in this version or another, apt
    // still plans to install this file, naming the installed version in brackets.
    const auto simulated =
        runProgram("apt-get", {"--simulate", "--reinstall", "--no-install-recommends", "install", package()});
    // A simulation changes nothing on the machine and needs no root. It fails when a dependency
    // cannot be met from the package lists apt has here.
    ASSERT_TRUE(simulated.succeeded()) << simulated.output.toStdString() << simulated.errors.toStdString();
    // Matches both "Inst quire-press (1.2.0 " and "Inst quire-press [1.1.0] (1.2.0 ". The space
    // after the version keeps 1.2 from passing for 1.2.1.
    EXPECT_THAT(simulated.output.toStdString(),
                ::testing::ContainsRegex("Inst quire-press (\\[[^]]+\\] )?\\(" QUIRE_VERSION " "));
}

TEST_F(DebianPackage, HoldsTheInstalledTreeOwnedByRoot)
{
    const std::vector<TreeEntry> expected = expectedTree();
    // Both lists are sorted by path, so one comparison finds a missing or extra entry, a wrong
    // mode and a changed link target.
    EXPECT_EQ(treeUnder(unpacked()), expected);

    // Ownership is read from the archive's listing, since files unpacked by an ordinary user
    // belong to that user.
    const QStringList listing = text(runProgram("dpkg-deb", {"--contents", package()})).split('\n');
    EXPECT_EQ(listing.size(), qsizetype(expected.size()));
    // A line starts like "drwxr-xr-x root/root 0", so section 1, counted from zero, is the owner
    // and group.
    for (const QString& line : listing)
        EXPECT_EQ(line.section(' ', 1, 1, QString::SectionSkipEmpty), "root/root") << line.toStdString();
}

TEST_F(DebianPackage, ProgramsAreStrippedAndFindEveryLibraryTheyNeedOnlyWindowQt)
{
    struct Program {
        const char* file;
        bool linksQt;
    };
    for (const Program& p : {Program{"quire-press", false}, Program{"quire-press-window", true}}) {
        SCOPED_TRACE(p.file);
        const QString program = QString::fromStdString((unpacked() / "usr/lib/quire-press" / p.file).string());

        const auto sections = runProgram("readelf", {"--section-headers", "--wide", program});
        ASSERT_TRUE(sections.succeeded()) << sections.errors.toStdString();
        EXPECT_THAT(sections.output.toStdString(), Not(::testing::HasSubstr(".debug_info")));
        // Stripping removes .symtab; the .dynsym table that the loader needs stays and does not
        // match.
        EXPECT_THAT(sections.output.toStdString(), Not(::testing::HasSubstr(".symtab")));

        const auto libraries = runProgram("ldd", {program});
        ASSERT_TRUE(libraries.succeeded()) << libraries.errors.toStdString();
        // ldd can succeed although a library is missing and only says "not found" in its output,
        // so the exit status alone is not enough.
        EXPECT_THAT(libraries.output.toStdString(), Not(::testing::HasSubstr("not found")));
        // Shows that ldd did list libraries, so the check above cannot pass on empty output.
        EXPECT_THAT(libraries.output.toStdString(), ::testing::HasSubstr("libc.so.6"));
        // Compared both ways: ldd also lists indirect dependencies, so the program without Qt may
        // not pull it in through another library either.
        EXPECT_EQ(libraries.output.contains("libQt6"), p.linksQt) << libraries.output.toStdString();
        if (p.linksQt) {
            EXPECT_THAT(libraries.output.toStdString(), ::testing::HasSubstr("libQt6Widgets.so.6"));
        }
    }
}

}  // namespace
}  // namespace quire::packaging
