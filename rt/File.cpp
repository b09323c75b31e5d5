/*
 * Reads files from the application and storage folders and replaces files whole. Application paths
 * go through resolve and storage names through plainName; both kinds of read then end in
 * readWhole, which enforces a byte limit. writeStorage checks the name and hands over to
 * writeNative, which also takes a path directly. The two folders and the text of the latest
 * failure live in one process-wide State. A success does not clear that text, so lastError means
 * something only after a call that failed.
 */
#include "rt/File.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include "rt/Log.h"

namespace fs = std::filesystem;

namespace rt {

namespace {

// An empty `app` or `storage` means the folder has not been worked out or set yet.
struct State {
    std::optional<fs::path> app;
    std::optional<fs::path> storage;
    std::string lastError;
};

State& state() {
    static State s;
    return s;
}

fs::path programFolder() {
    std::error_code ec;
    auto exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::current_path() : exe.parent_path();
}

// Looks at whole path parts: "a..b/c" passes, while "a/../b" is refused although it would stay
// inside the folder.
bool safeRelative(const fs::path& p) {
    if (p.empty() || p.is_absolute()) return false;
    for (auto& part : p)
        if (part == "..") return false;
    return true;
}

bool plainName(std::string_view name) {
    // A zero byte would end the name early in the system calls, so that another file than the one
    // named would be opened.
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
           name.find('\0') == std::string_view::npos;
}

// Reads a regular file of at most `limit` bytes into text or bytes. Opening does not
// block (a FIFO or a device in a file's place is refused, not waited on), and the size is
// checked on the opened file itself before anything is read.
template <class Buffer>
std::optional<Buffer> readWhole(const fs::path& p, size_t limit) {
    auto fail = [&](std::string reason) -> std::optional<Buffer> {
        state().lastError = std::move(reason);
        return std::nullopt;
    };
    int fd = ::open(p.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return fail("cannot open " + p.string() + ": " + std::strerror(errno));
    // Closes the descriptor on each way out below, failures included.
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat info {};
    if (::fstat(fd, &info) != 0) return fail("cannot read " + p.string() + ": " + std::strerror(errno));
    if (!S_ISREG(info.st_mode)) return fail("not a regular file: " + p.string());
    if (static_cast<uint64_t>(info.st_size) > limit)
        return fail("file too large: " + p.string() + " (" + std::to_string(info.st_size) + " bytes)");
    Buffer out;
    out.reserve(static_cast<size_t>(info.st_size));
    char buffer[65536];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return fail("cannot read " + p.string() + ": " + std::strerror(errno));
        if (n == 0) break;
        // Checked again while reading, because the file can grow after fstat gave its size.
        if (out.size() + static_cast<size_t>(n) > limit) return fail("file too large: " + p.string());
        out.insert(out.end(), buffer, buffer + n);
    }
    return out;
}

// A write puts the whole text in a temporary file beside its target before that takes the
// target's place: "<name>.tmp.XXXXXX", a name of its own made and opened by mkostemp, so
// that nothing already there (a link, a folder, someone else's file) is followed,
// truncated or in the way. Older builds used "<name>.tmp".
constexpr std::string_view kUnfinished = ".tmp";
// mkostemp replaces the six X's and keeps the length, which unfinishedName relies on.
constexpr std::string_view kUnique = ".XXXXXX";

// Whether `entry` is a name a write to `target` gives its temporary file.
bool unfinishedName(const std::string& entry, const std::string& target) {
    const std::string stem = target + std::string(kUnfinished);
    if (entry.compare(0, stem.size(), stem) != 0) return false;
    const std::string_view rest = std::string_view(entry).substr(stem.size());
    // For target "a.txt", both "a.txt.tmp" and "a.txt.tmp.x1Y2z3" match; "a.txt.tmp.bak" does not,
    // as its rest is 4 characters long and not 7.
    return rest.empty() || (rest.size() == kUnique.size() && rest[0] == '.');
}

std::optional<std::string> withoutByteOrderMark(std::optional<std::string> text) {
    if (text && text->size() >= 3 && text->compare(0, 3, "\xEF\xBB\xBF") == 0) text->erase(0, 3);
    return text;
}

}  // namespace

fs::path File::appFolder() {
    auto& s = state();
    if (!s.app) {
        const char* env = std::getenv("QARN_APP_DIR");
        // An empty variable counts as unset. The result is kept, so later changes to the
        // environment have no effect.
        s.app = env && *env ? fs::path(env) : programFolder();
    }
    return *s.app;
}

void File::setAppFolder(fs::path folder) { state().app = std::move(folder); }

std::optional<fs::path> File::resolve(std::string_view relative) {
    // Anything from the first '?' on is dropped: "img/a.png?v=2" reads "img/a.png". Without one, q
    // is npos and substr takes the whole text.
    auto q = relative.find('?');
    fs::path p(std::string(relative.substr(0, q)));
    if (!safeRelative(p)) {
        state().lastError = "path outside the application folder: " + std::string(relative);
        return std::nullopt;
    }
    return appFolder() / p;
}

std::optional<std::string> File::readText(std::string_view relative) {
    auto p = resolve(relative);
    if (!p) return std::nullopt;
    return withoutByteOrderMark(readWhole<std::string>(*p, kMaxContentBytes));
}

// The path is used as given, without the checks that resolve makes.
std::optional<std::string> File::readNative(const fs::path& path, size_t limit) {
    return withoutByteOrderMark(readWhole<std::string>(path, limit));
}

std::optional<std::vector<uint8_t>> File::readBytes(std::string_view relative, size_t limit) {
    auto p = resolve(relative);
    if (!p) return std::nullopt;
    return readWhole<std::vector<uint8_t>>(*p, limit);
}

const std::string& File::lastError() { return state().lastError; }

fs::path File::storageFolder() {
    auto& s = state();
    if (!s.storage) {
        const char* env = std::getenv("QARN_STORAGE");
        const char* xdg = std::getenv("XDG_DATA_HOME");
        const char* home = std::getenv("HOME");
        if (env && *env)
            s.storage = fs::path(env);
        else if (xdg && *xdg)
            s.storage = fs::path(xdg) / "qarn";
        else
            s.storage = fs::path(home && *home ? home : ".") / ".local/share/qarn";
    }
    std::error_code ec;
    // Runs on each call, so a folder deleted in the meantime is made again. An error is ignored
    // here and shows up when the file itself is opened.
    fs::create_directories(*s.storage, ec);
    return *s.storage;
}

void File::setStorageFolder(fs::path folder) { state().storage = std::move(folder); }

std::optional<std::string> File::readStorage(std::string_view name) {
    if (!plainName(name)) return std::nullopt;
    // Gives the text as stored: unlike readText, it keeps a byte order mark.
    return readWhole<std::string>(storageFolder() / std::string(name), kMaxStorageBytes);
}

bool File::writeStorage(std::string_view name, std::string_view text) {
    if (!plainName(name)) {
        state().lastError = "not a plain file name: " + std::string(name);
        return false;
    }
    bool ok = writeNative(storageFolder() / std::string(name), text);
    if (!ok) Log::trace(state().lastError);
    return ok;
}

bool File::writeNative(const fs::path& target, std::string_view text) {
    std::string name = target.string() + std::string(kUnfinished) + std::string(kUnique);
    // mkostemp writes the name it chose into `name`. The file lies in the target's own folder
    // because rename cannot move a file to another file system.
    int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) {
        state().lastError = "cannot write " + target.string() + ": " + std::strerror(errno);
        return false;
    }
    const fs::path temp = name;
    const char* at = text.data();
    size_t left = text.size();
    bool ok = true;
    // One write may take only part of the text: if 4 of 10 bytes are taken, the next round starts
    // at the fifth with 6 left. An empty text skips the loop and leaves an empty file.
    while (left > 0) {
        ssize_t n = ::write(fd, at, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ok = false;
            break;
        }
        at += n;
        left -= static_cast<size_t>(n);
    }
    // The data must reach the disk before the rename; otherwise a power cut could leave the
    // target's name on an incomplete file.
    ok = ok && ::fsync(fd) == 0;
    // close stands first so that it runs even after a failed write.
    ok = (::close(fd) == 0) && ok;
    // rename replaces the target in one step: a reader opens either the old file or the complete
    // new one.
    if (ok) ok = ::rename(temp.c_str(), target.c_str()) == 0;
    if (!ok) {
        state().lastError = "cannot write " + target.string() + ": " + std::strerror(errno);
        ::unlink(temp.c_str());
    }
    return ok;
}

// Call it only while no write to `path` is under way: the temporary file of a running write has a
// matching name and would be removed, and its rename would then fail.
void File::discardUnfinishedWrite(const fs::path& path) {
    std::error_code ec;
    const std::string target = path.filename().string();
    // A bare file name has no parent path, and an empty path cannot be listed.
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path temp = it->path();
        // A folder of that name is no write of ours: it is left alone.
        std::error_code removing;
        // symlink_status looks at the link itself, so a link to a folder does not count as a
        // folder and is removed without touching what it points to.
        if (!unfinishedName(temp.filename().string(), target) || fs::is_directory(it->symlink_status(removing)))
            continue;
        if (fs::remove(temp, removing))
            Log::trace("removed the unfinished write " + temp.string());
        else if (removing)
            Log::trace("cannot remove the unfinished write " + temp.string() + ": " + removing.message());
    }
}

bool File::deleteStorage(std::string_view name) {
    if (!plainName(name)) return false;
    std::error_code ec;
    // A missing file gives false with no error set, so nothing is logged for it.
    bool removed = fs::remove(storageFolder() / std::string(name), ec);
    if (ec) Log::trace("cannot delete " + std::string(name) + ": " + ec.message());
    return removed;
}

}  // namespace rt
