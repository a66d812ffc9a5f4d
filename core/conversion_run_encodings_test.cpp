// The same book in every encoding the program reads gives one and the same page, and the
// run tells its window what it read the book as.
#include "core/conversion_run.h"

#include "tests/support/encoded_corpus.h"
#include "tests/support/scripted_run.h"

#include <gtest/gtest.h>

namespace quire {
namespace {

using test_support::CorpusSample;

class EncodedBookTest : public test_support::ScriptedRunTest, public ::testing::WithParamInterface<CorpusSample> {
protected:
    /// The page GO writes for the bytes, on a fresh page path.
    std::string pageOf(const std::string& bytes)
    {
        kit.textFiles.files.erase(window.output);
        go(bytes);
        return page();
    }
};

TEST_P(EncodedBookTest, GivesTheUtf8BooksPageByteForByte)
{
    const CorpusSample& sample = GetParam();
    const std::string utf8Page = pageOf(sample.utf8());
    ASSERT_FALSE(utf8Page.empty());

    EXPECT_EQ(pageOf(sample.bytes()), utf8Page);
    EXPECT_EQ(window.reading, (SourceReading{sample.encoding.iconv, EncodingOrigin::Detected}));
}

TEST_P(EncodedBookTest, NamedEncodingGivesTheSamePage)
{
    const CorpusSample& sample = GetParam();
    const std::string utf8Page = pageOf(sample.utf8());

    window.encoding = sample.encoding.iconv;
    EXPECT_EQ(pageOf(sample.bytes()), utf8Page);
    EXPECT_EQ(window.reading, (SourceReading{sample.encoding.iconv, EncodingOrigin::Chosen}));
}

INSTANTIATE_TEST_SUITE_P(Corpus, EncodedBookTest, ::testing::ValuesIn(test_support::corpusSamples()),
                         [](const auto& info) { return test_support::corpusSampleName(info.param); });

// A windows-1251 book's bytes reach the page exactly as they lie in the file.
TEST(EncodedBookBytesTest, AWindows1251BookPassesUntouchedAtEveryLength)
{
    for (const CorpusSample& sample : test_support::corpusSamples()) {
        if (std::string_view(sample.encoding.iconv) != "windows-1251") continue;
        const std::string bytes = sample.bytes();
        EXPECT_EQ(decodeSource(bytes, AutomaticEncoding).text, bytes) << test_support::corpusSampleName(sample);
    }
}

}  // namespace
}  // namespace quire
