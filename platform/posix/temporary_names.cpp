#include "platform/posix/temporary_names.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <charconv>
#include <climits>
#include <fstream>
#include <mutex>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <utility>
#include <vector>

namespace quire {
namespace {

constexpr std::string_view Mark = ".quire-";
constexpr std::size_t BootLength = 8;
constexpr std::size_t RandomLength = 6;
// The mark, the boot, the process id, its start in clock ticks and the random part, with
// their dashes and the dot in front, take at most this much of a name.
constexpr std::size_t TagRoom = 64;

/// Who writes: the boot of this machine and a process, by its id and its start.
struct Writer {
    std::string boot;  ///< the start of the kernel's boot id; empty when it cannot be read
    long pid = 0;
    unsigned long long start = 0;
};

std::string readFirstLine(const std::string& path)
{
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    return line;
}

/// The process's start after boot in clock ticks, the 22nd field of its stat; none when the
/// process is gone, or its start cannot be read.
std::optional<unsigned long long> startOf(const std::string& process, bool& gone)
{
    gone = false;
    const std::string line = readFirstLine("/proc/" + process + "/stat");
    if (line.empty()) {
        gone = ::access(("/proc/" + process).c_str(), F_OK) != 0 && ::access("/proc/self", F_OK) == 0;
        return std::nullopt;
    }
    // The command name, in parentheses, may hold spaces: the fields are counted after it.
    std::istringstream fields(line.substr(line.rfind(')') + 1));
    std::string field;
    for (int i = 3; i < 22 && fields >> field; ++i) {}
    unsigned long long start = 0;
    if (!(fields >> start)) return std::nullopt;
    return start;
}

const Writer& thisWriter()
{
    static const Writer writer = [] {
        Writer w;
        bool gone = false;
        const std::optional<unsigned long long> start = startOf("self", gone);
        const std::string boot = readFirstLine("/proc/sys/kernel/random/boot_id");
        if (start && boot.size() >= BootLength) {
            w.boot = boot.substr(0, BootLength);
            w.start = *start;
        }
        w.pid = static_cast<long>(::getpid());
        return w;
    }();
    return writer;
}

template <typename Number>
bool parse(std::string_view text, Number& value)
{
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return !text.empty() && error == std::errc() && end == text.data() + text.size();
}

/// The writer a temporary name tells, when it is one of ours.
std::optional<Writer> writerOf(std::string_view name)
{
    const std::size_t mark = name.rfind(Mark);
    if (name.empty() || name[0] != '.' || mark == std::string_view::npos || mark == 0) return std::nullopt;
    std::vector<std::string_view> parts;
    for (std::string_view rest = name.substr(mark + Mark.size());;) {
        const std::size_t dash = rest.find('-');
        parts.push_back(rest.substr(0, dash));
        if (dash == std::string_view::npos) break;
        rest.remove_prefix(dash + 1);
    }
    Writer writer;
    if (parts.size() != 4 || parts[0].size() != BootLength || parts[3].size() != RandomLength ||
        !parse(parts[1], writer.pid) || !parse(parts[2], writer.start))
        return std::nullopt;
    writer.boot = std::string(parts[0]);
    return writer;
}

bool isGone(const Writer& writer)
{
    const Writer& self = thisWriter();
    if (self.boot.empty()) return false;  // without /proc nothing can be told
    if (writer.boot != self.boot) return true;
    if (writer.pid == self.pid) return writer.start != self.start;
    bool gone = false;
    const std::optional<unsigned long long> start = startOf(std::to_string(writer.pid), gone);
    return gone || (start && *start != writer.start);  // its id now belongs to another process
}

/// True the first time this process asks about the folder.
bool firstVisit(int folder)
{
    struct stat info {};
    if (::fstat(folder, &info) != 0) return false;
    static std::mutex guard;
    static std::set<std::pair<dev_t, ino_t>> visited;
    const std::lock_guard lock(guard);
    return visited.emplace(info.st_dev, info.st_ino).second;
}

}  // namespace

std::string temporaryName(std::string_view page)
{
    constexpr std::string_view Letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    thread_local std::mt19937 generator{std::random_device{}()};  // pages may be written on several threads
    const Writer& self = thisWriter();
    const std::string boot = self.boot.empty() ? std::string(BootLength, '0') : self.boot;
    // The page's own name is cut where needed, so that a page whose name is as long as a
    // folder allows can still be written.
    std::string name = "." + std::string(page.substr(0, NAME_MAX - TagRoom)) + std::string(Mark) + boot + "-" +
                       std::to_string(self.pid) + "-" + std::to_string(self.start) + "-";
    for (std::size_t i = 0; i < RandomLength; ++i) name += Letters[generator() % Letters.size()];
    return name;
}

void removeLeftovers(int folder)
{
    if (!firstVisit(folder)) return;
    const int listing = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listing < 0) return;
    DIR* entries = ::fdopendir(listing);
    if (entries == nullptr) {
        ::close(listing);
        return;
    }
    const uid_t user = ::geteuid();
    while (const dirent* entry = ::readdir(entries)) {
        const std::optional<Writer> writer = writerOf(entry->d_name);
        if (!writer || !isGone(*writer)) continue;
        struct stat info {};
        if (::fstatat(folder, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(info.st_mode) ||
            info.st_uid != user)
            continue;
        ::unlinkat(folder, entry->d_name, 0);
    }
    ::closedir(entries);
}

}  // namespace quire
