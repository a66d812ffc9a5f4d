// Replays kept fuzz inputs through the fuzzer's own check without libFuzzer, so that every
// input that once made the fuzzer fail is tested by the ordinary suite: corpus_replay FILE...
// Each disagreement is reported with the input in hex; the status is 1 if any input failed.
#include "fuzz/page_run_check.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

namespace {

/// The file's bytes, or nothing when it cannot be read.
std::optional<std::string> readBytes(const char* path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    if (file.bad()) return std::nullopt;
    return bytes;
}

/// The bytes sixteen to a line, offset first, as od -A x -t x1 shows them.
void printHex(const std::string& bytes)
{
    for (std::size_t line = 0; line < bytes.size(); line += 16) {
        std::printf("%06zx", line);
        for (std::size_t i = line; i < bytes.size() && i < line + 16; ++i)
            std::printf(" %02x", static_cast<unsigned char>(bytes[i]));
        std::printf("\n");
    }
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: corpus_replay FILE...\n");
        return 2;
    }
    int status = 0;
    for (int i = 1; i < argc; ++i) {
        const auto bytes = readBytes(argv[i]);
        if (!bytes) {
            std::printf("%s: cannot be read\n", argv[i]);
            status = 1;
            continue;
        }
        const auto what = quire::fuzz::pageRunDisagreement(*bytes);
        if (!what) continue;
        std::printf("%s (%zu bytes): the run disagrees with the model: %.*s\n", argv[i], bytes->size(),
                    static_cast<int>(what->size()), what->data());
        printHex(*bytes);
        status = 1;
    }
    return status;
}
