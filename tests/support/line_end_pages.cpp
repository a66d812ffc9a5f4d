// Writes each case of the line-end table into a folder, NAME.txt the source and NAME.html
// the page it must give, so that the real window under X can be held to the same table.
#include "tests/support/line_end_cases.h"

#include <fstream>
#include <iostream>

namespace {

bool writeFile(const std::string& path, const std::string& bytes)
{
    std::ofstream file(path, std::ios::binary);
    file << bytes;
    return static_cast<bool>(file.flush());
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: line_end_pages FOLDER\n";
        return 2;
    }
    const std::string folder = argv[1];
    for (const auto& c : quire::test_support::lineEndCases()) {
        const std::string stem = folder + "/" + c.name;
        if (!writeFile(stem + ".txt", c.source) || !writeFile(stem + ".html", quire::test_support::lineEndPage(c))) {
            std::cerr << "cannot write " << stem << "\n";
            return 1;
        }
    }
    return 0;
}
