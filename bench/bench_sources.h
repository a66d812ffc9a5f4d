#pragma once
// The sources the benchmark converts, written into a folder of its own. Each is made from
// a fixed seed, so every run of the benchmark measures the same bytes.
#include <cstdint>
#include <string>
#include <vector>

namespace quire::bench {

struct BenchSource {
    std::string name;        ///< short label for the table
    std::string path;        ///< the file written
    std::uint64_t bytes = 0; ///< its size
    std::int64_t passes = 0; ///< passes a run makes over it: its CR LF pairs and one
};

/// How big the sources are: the full set, or a small one that only shows the benchmark still works.
enum class SourceScale { Full, Smoke };

/// The named sources of the benchmark, in table order, each written into folder.
struct BenchSources {
    BenchSource novel;          ///< windows-1251 prose, Russian and Latin words
    BenchSource novelUtf8;      ///< the same words in UTF-8, which the run decodes
    BenchSource paragraphsTenth;  ///< a tenth of paragraphs, for the linearity budget
    BenchSource paragraphs;     ///< a million short paragraphs
    BenchSource paragraphsUtf8; ///< the same count in UTF-8, for the window's decoding
    BenchSource singleLine;     ///< one line with no CR LF at all
    BenchSource emptyLines;     ///< nothing but CR LF pairs
    BenchSource gigabyte;       ///< a novel of a gigabyte, run once in X for its memory; full runs only

    /// Every source measured in each run, in table order (the gigabyte is not among them).
    std::vector<const BenchSource*> all() const;
};

/// Writes the novel alone into folder (which must exist): 9.4 MB of windows-1251 prose when full.
BenchSource writeNovel(const std::string& folder, SourceScale scale);

/// The sources of the budgets on reading: one novel in UTF-8 and the very same text in
/// windows-1251 and in KOI8-R, and a million short paragraphs in UTF-8.
struct EncodedSources {
    BenchSource novelUtf8;         ///< 20,000 paragraphs of some 500 characters, mostly Russian: 16 MB when full
    BenchSource novelWindows1251;  ///< the same novel, byte for byte its windows-1251 form
    BenchSource novelKoi8r;        ///< the same novel in KOI8-R
    BenchSource paragraphsUtf8;    ///< a million short paragraphs
};
/// Writes them into folder (which must exist).
EncodedSources writeEncodedSources(const std::string& folder, SourceScale scale);
/// Writes a million short UTF-8 paragraphs (5,000 for a smoke run) into folder.
BenchSource writeUtf8Paragraphs(const std::string& folder, SourceScale scale);
/// Writes the benchmark's sources into folder (which must exist) and describes them; the
/// gigabyte only for a full run.
BenchSources writeBenchSources(const std::string& folder, SourceScale scale);

}  // namespace quire::bench
