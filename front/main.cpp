// Quire Press: a text file as a page of a book, from a terminal or in its window.
#include "cli/convert_main.h"
#include "front/window_program.h"
#include "platform/posix/file_size_signal.h"

int main(int argc, char* argv[])
{
    quire::ignoreFileSizeSignal();  // a write past the size limit fails instead of ending the program
    if (quire::cli::asksForConversion(argc, argv)) return quire::cli::convertMain(argc, argv);
    return quire::front::becomeWindowProgram(argv);
}
