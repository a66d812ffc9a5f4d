#pragma once
// Text files by number on the real file system. A page is written where it cannot harm the
// page that was there: into an unnamed temporary file in its folder where the file system
// allows one (a named hidden one elsewhere), which takes the page's place by a rename once
// it is complete and on disk. Where a rename cannot serve, because the folder takes no new
// names or the page has several names, the new page is still built whole in an unnamed file
// (in the folder, else in the temporary folder, else in memory), then checked to fit and
// copied over the old one in place and synced, under a lock that a second writer waits
// for. Only the page that stood at the name when exists() last looked at it (the overwrite
// question's page) gives way, and only while it stands there: one that another writer put
// there meanwhile, or one that came where none was, stays. Links to the page and to the
// source are followed only where the kernel's protected_symlinks would follow them; a
// replaced page keeps its mode bits and owner. A hidden file that a killed writer left in a
// folder is removed by the first write of a later run into that folder.
#include "platform/text_files.h"

#include <sys/stat.h>
#include <sys/types.h>

#include <map>
#include <utility>
#include <string>

namespace quire {

class PosixTextFiles : public TextFiles {
public:
    PosixTextFiles() = default;
    ~PosixTextFiles() override;
    PosixTextFiles(const PosixTextFiles&) = delete;
    PosixTextFiles& operator=(const PosixTextFiles&) = delete;

    void openInput(int number, const std::string& path) override;
    std::int64_t length(int number) override;
    std::string read(int number, std::int64_t count) override;
    void openOutput(int number, const std::string& path) override;
    void openNewOutput(int number, const std::string& path) override;
    void reserve(int number, std::int64_t bytes) override;
    void write(int number, std::string_view text) override;
    void writeLine(int number, std::string_view text) override;
    void close(int number) override;
    void discard(int number) override;
    bool exists(const std::string& path) override;
    bool sameFile(const std::string& first, const std::string& second) override;
    std::string linkTarget(const std::string& path) override;

private:
    struct Open {
        int fd = -1;            ///< the source, or the file the new page is built in
        int page = -1;          ///< in place: the page itself, which the new one is copied over
        bool output = false;
        bool failed = false;    ///< a write failed: the page must not replace the old one
        bool inPlace = false;   ///< written over the page itself
        bool unnamed = false;   ///< an O_TMPFILE file, named only at the end
        bool replaces = false;  ///< a page was there when the user agreed: this one, and no other, gives way
        dev_t agreedDevice = 0;
        ino_t agreedInode = 0;
        bool mustBeNew = false; ///< a page found at the path is kept and the write fails
        mode_t mode = 0;        ///< the page's mode, set once its last byte is written
        bool ownerKept = false; ///< root gives the new page the old one's owner
        uid_t owner = 0;
        gid_t group = 0;
        int folder = -1;        ///< the page's folder, which every name below is relative to
        std::string name;       ///< the page's name in its folder
        std::string temporary;  ///< the temporary file's name in the folder, once it has one
        std::string target;     ///< the page's whole path, links followed, for messages
        off_t written = 0;      ///< bytes of the new page so far
    };
    Open& opened(int number);
    void openPage(int number, const std::string& path, bool mustBeNew);
    void openTemporary(Open& file, const struct stat* existing);
    void openInPlace(Open& file, const struct stat& existing);
    void send(Open& file, std::string_view text, bool lineEnd);
    void writePieces(Open& file, std::string_view bytes);
    /// Closes the file; an output's page takes its name only when kept and whole.
    void end(int number, bool keepPage);
    void drop(Open& file);
    void commit(Open& file);
    void finishInPlace(Open& file);
    /// True while the page's name still holds the page that stood there when it was opened.
    static bool holdsAgreedPage(const Open& file);
    void setMode(Open& file);
    std::map<int, Open> open_;
    /// The file each path named when exists() last looked: what the overwrite question, asked
    /// right after, agrees to replace.
    std::map<std::string, std::pair<dev_t, ino_t>> lookedAt_;
};

}  // namespace quire
