#pragma once
// A file system the test serves itself (FUSE), holding one regular file whose reads it does
// not answer until the test lets go: a source that hangs as one on a hung network file system
// does, for exactly as long as the test chooses. Every read reaches the test (direct I/O), so
// none is answered from the page cache. A reader that dies meanwhile is let go with EINTR, as
// the network file systems' killable waits let it go, so that a killed program is reaped; and
// when the test process dies, the kernel aborts the connection with the closing of /dev/fuse,
// so that nothing waits on the folder afterwards.
#include <cstddef>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct fuse_req;
struct fuse_session;

namespace quire::test_support {

class HeldFileSystem {
public:
    /// Mounts the file system on the empty folder, holding one file of that name and bytes.
    HeldFileSystem(const std::string& folder, std::string name, std::string bytes);
    /// Answers the reads still held, stops serving and unmounts.
    ~HeldFileSystem();
    HeldFileSystem(const HeldFileSystem&) = delete;
    HeldFileSystem& operator=(const HeldFileSystem&) = delete;

    /// Why the file system could not be mounted, in one line; empty once it is.
    const std::string& missing() const { return missing_; }
    /// True while a read of the file waits for the test.
    bool holdsARead() const;
    /// Answers the reads held, and every read from now on, with the file's bytes.
    void letGo();

private:
    struct Callbacks;  // the kernel's requests, answered on the server's thread
    struct HeldRead {
        fuse_req* request;
        std::size_t size;
        std::size_t offset;
    };

    /// Serves the kernel's requests until told to stop.
    void serve();
    /// Answers a read with the file's bytes from its offset.
    void answer(const HeldRead& read) const;
    /// Wakes the server's thread, which looks at what the test asked for.
    void wakeServer() const;

    const std::string name_;
    const std::string bytes_;
    std::string missing_;
    fuse_session* session_ = nullptr;
    int wake_[2] = {-1, -1};  ///< a pipe whose byte wakes the server's thread
    std::thread server_;

    mutable std::mutex mutex_;  ///< guards what follows, between the test's thread and the server's
    bool letGo_ = false;
    bool stopping_ = false;
    std::vector<HeldRead> held_;
};

}  // namespace quire::test_support
