#include "tests/support/held_file_system.h"

#define FUSE_USE_VERSION FUSE_MAKE_VERSION(3, 12)
#include <fuse3/fuse_lowlevel.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

namespace quire::test_support {

namespace {

constexpr fuse_ino_t FileNode = FUSE_ROOT_ID + 1;

}  // namespace

// While the server runs, every libfuse call, replies included, is made on its thread, so that
// a reply to a held read and the news of its interrupt never meet; the test's thread only
// asks, through the wake-up pipe.
struct HeldFileSystem::Callbacks {
    static HeldFileSystem& of(fuse_req_t request) { return *static_cast<HeldFileSystem*>(fuse_req_userdata(request)); }

    /// The file's attributes, or the root folder's.
    static struct stat attributesOf(const HeldFileSystem& files, fuse_ino_t node)
    {
        struct stat attributes {};
        attributes.st_ino = node;
        attributes.st_uid = ::getuid();
        attributes.st_gid = ::getgid();
        if (node == FileNode) {
            attributes.st_mode = S_IFREG | 0444;
            attributes.st_nlink = 1;
            attributes.st_size = static_cast<off_t>(files.bytes_.size());
        } else {
            attributes.st_mode = S_IFDIR | 0755;
            attributes.st_nlink = 2;
        }
        return attributes;
    }

    static void lookUp(fuse_req_t request, fuse_ino_t parent, const char* name)
    {
        const HeldFileSystem& files = of(request);
        if (parent != FUSE_ROOT_ID || files.name_ != name) {
            fuse_reply_err(request, ENOENT);
            return;
        }
        fuse_entry_param entry{};
        entry.ino = FileNode;
        entry.attr = attributesOf(files, FileNode);
        fuse_reply_entry(request, &entry);
    }

    static void attributes(fuse_req_t request, fuse_ino_t node, fuse_file_info*)
    {
        const struct stat attributes = attributesOf(of(request), node);
        fuse_reply_attr(request, &attributes, 0);
    }

    static void open(fuse_req_t request, fuse_ino_t node, fuse_file_info* file)
    {
        if (node != FileNode) {
            fuse_reply_err(request, EISDIR);
        } else if ((file->flags & O_ACCMODE) != O_RDONLY) {
            fuse_reply_err(request, EACCES);
        } else {
            file->direct_io = 1;
            fuse_reply_open(request, file);
        }
    }

    static void read(fuse_req_t request, fuse_ino_t, size_t size, off_t offset, fuse_file_info*)
    {
        HeldFileSystem& files = of(request);
        const HeldRead read{request, size, static_cast<std::size_t>(offset)};
        bool held = false;
        {
            const std::lock_guard lock(files.mutex_);
            if (!files.letGo_) files.held_.push_back(read);
            held = !files.letGo_;
        }
        // A reader that had already stopped waiting is let go at once, in interrupted().
        if (held)
            fuse_req_interrupt_func(request, interrupted, &files);
        else
            files.answer(read);
    }

    /// The reader of a held read stopped waiting (it took a signal, or it is dying).
    static void interrupted(fuse_req_t request, void* data)
    {
        HeldFileSystem& files = *static_cast<HeldFileSystem*>(data);
        bool held = false;
        {
            const std::lock_guard lock(files.mutex_);
            const auto found = std::find_if(files.held_.begin(), files.held_.end(),
                                            [&](const HeldRead& read) { return read.request == request; });
            held = found != files.held_.end();
            if (held) files.held_.erase(found);
        }
        if (held) fuse_reply_err(request, EINTR);
    }

    static constexpr fuse_lowlevel_ops operations()
    {
        fuse_lowlevel_ops operations{};
        operations.lookup = lookUp;
        operations.getattr = attributes;
        operations.open = open;
        operations.read = read;
        return operations;
    }
};

HeldFileSystem::HeldFileSystem(const std::string& folder, std::string name, std::string bytes)
    : name_(std::move(name)), bytes_(std::move(bytes))
{
    const int device = ::open("/dev/fuse", O_RDWR | O_CLOEXEC);
    if (device < 0) {
        missing_ = std::string("/dev/fuse cannot be opened (") + std::strerror(errno) + ")";
        return;
    }
    ::close(device);
    if (::pipe2(wake_, O_CLOEXEC | O_NONBLOCK) != 0) throw std::system_error(errno, std::generic_category(), "pipe2");
    static constexpr fuse_lowlevel_ops operations = Callbacks::operations();
    char program[] = "held-file-system";
    char* arguments[] = {program, nullptr};
    fuse_args parsed = FUSE_ARGS_INIT(1, arguments);
    session_ = fuse_session_new(&parsed, &operations, sizeof operations, this);
    fuse_opt_free_args(&parsed);
    if (!session_) {
        missing_ = "libfuse could not start a session";
        return;
    }
    if (fuse_session_mount(session_, folder.c_str()) != 0) {
        fuse_session_destroy(session_);
        session_ = nullptr;
        missing_ = "cannot mount a FUSE file system: that takes CAP_SYS_ADMIN, or fusermount3 (package fuse3)";
        return;
    }
    // Non-blocking, so that a request the kernel takes back between poll() and read() (its
    // reader died before it was sent) cannot keep the server from its wake-up pipe.
    const int requests = fuse_session_fd(session_);
    ::fcntl(requests, F_SETFL, ::fcntl(requests, F_GETFL) | O_NONBLOCK);
    server_ = std::thread(&HeldFileSystem::serve, this);
}

HeldFileSystem::~HeldFileSystem()
{
    if (session_) {
        {
            const std::lock_guard lock(mutex_);
            letGo_ = true;
            stopping_ = true;
        }
        wakeServer();
        server_.join();
        // libfuse closes /dev/fuse first, which aborts the connection, and only then detaches
        // the mount lazily: a program that still has the file open cannot hold this up.
        fuse_session_unmount(session_);
        fuse_session_destroy(session_);
    }
    for (const int end : wake_)
        if (end >= 0) ::close(end);
}

bool HeldFileSystem::holdsARead() const
{
    const std::lock_guard lock(mutex_);
    return !held_.empty();
}

void HeldFileSystem::letGo()
{
    {
        const std::lock_guard lock(mutex_);
        letGo_ = true;
    }
    wakeServer();
}

void HeldFileSystem::serve()
{
    fuse_buf request{};
    pollfd ready[2] = {{.fd = fuse_session_fd(session_), .events = POLLIN, .revents = 0},
                       {.fd = wake_[0], .events = POLLIN, .revents = 0}};
    for (;;) {
        if (::poll(ready, 2, -1) < 0) {
            if (errno == EINTR) continue;
            break;
        }
        if (ready[1].revents) {
            char drained[64];
            while (::read(wake_[0], drained, sizeof drained) > 0) {
            }
            std::vector<HeldRead> answered;
            bool stopping = false;
            {
                const std::lock_guard lock(mutex_);
                if (letGo_) answered.swap(held_);
                stopping = stopping_;
            }
            for (const HeldRead& read : answered) answer(read);
            if (stopping) break;
        }
        // The connection is gone: unmounted, or aborted.
        if (ready[0].revents & (POLLERR | POLLHUP | POLLNVAL)) break;
        if (ready[0].revents & POLLIN) {
            const int got = fuse_session_receive_buf(session_, &request);
            if (got == -EAGAIN || got == -EINTR) continue;
            if (got <= 0) break;
            fuse_session_process_buf(session_, &request);
        }
    }
    std::free(request.mem);
    // Every request is answered once, whatever ended the serving, so libfuse frees each.
    std::vector<HeldRead> left;
    {
        const std::lock_guard lock(mutex_);
        left.swap(held_);
    }
    for (const HeldRead& read : left) answer(read);
}

void HeldFileSystem::answer(const HeldRead& read) const
{
    const std::size_t from = std::min(read.offset, bytes_.size());
    fuse_reply_buf(read.request, bytes_.data() + from, std::min(read.size, bytes_.size() - from));
}

void HeldFileSystem::wakeServer() const
{
    [[maybe_unused]] const ssize_t sent = ::write(wake_[1], "", 1);
}

}  // namespace quire::test_support
