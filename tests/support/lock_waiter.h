#pragma once
// Whether a process waits for a flock() lock that another holds: the kernel lists each
// waiter in /proc/locks, marked "->", with its process, so a test that holds a lock knows
// when the program has come to it, however long that takes.
#include "tests/support/wait_until.h"

#include <sys/types.h>

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>

namespace quire::test_support {

/// Waits, a minute at most, until the process waits for a flock() lock; false when it never did.
inline bool waitUntilWaitingForALock(std::int64_t process)
{
    return waitUntil([process] {
        std::ifstream locks("/proc/locks");
        for (std::string line; std::getline(locks, line);) {
            std::istringstream words(line);
            std::string number, arrow, kind, mode, access, pid;
            if (words >> number >> arrow >> kind >> mode >> access >> pid && arrow == "->" && kind == "FLOCK" &&
                pid == std::to_string(process))
                return true;
        }
        return false;
    });
}

}  // namespace quire::test_support
