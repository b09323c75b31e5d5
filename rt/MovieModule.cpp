#include "rt/MovieModule.h"

#include <dlfcn.h>
#include <elf.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <sodium.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "rt/File.h"

namespace rt {

namespace {

class Descriptor {
public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    int get() const { return fd_; }
    // Keeps the descriptor open for the life of the process.
    int keep() { return std::exchange(fd_, -1); }

private:
    int fd_;
};

// The modules loaded so far, by the digest of their bytes.
std::map<std::string, void*>& loaded() {
    static std::map<std::string, void*> modules;
    return modules;
}

bool lowerHex(std::string_view s) {
    return s.size() == 64 && s.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

// The digest the build's list records for `listed`, or the reason there is none. The
// build writes the list whole, one line a movie: a line of any other shape (capitals,
// a carriage return, text after the path), a path listed twice or a last line without
// its end means the list is not the build's.
std::optional<std::string> recordedDigest(const std::string& listed, std::string& error) {
    auto text = File::readNative(File::appFolder() / MovieModule::kDigestList, MovieModule::kMaxDigestListBytes);
    if (!text) {
        error = "no digest was recorded at its build (" + File::lastError() + ")";
        return std::nullopt;
    }
    std::map<std::string_view, std::string_view, std::less<>> entries;
    std::string_view rest = *text;
    for (int line = 1; !rest.empty(); ++line) {
        const auto end = rest.find('\n');
        const std::string_view entry = rest.substr(0, end);
        const bool wellFormed = end != std::string_view::npos && entry.size() > 66 && lowerHex(entry.substr(0, 64)) &&
                                entry.substr(64, 2) == "  " && entry.find('\r') == std::string_view::npos;
        if (!wellFormed || !entries.emplace(entry.substr(66), entry.substr(0, 64)).second) {
            error = "its recorded digest is malformed (line " + std::to_string(line) + " of the build's list)";
            return std::nullopt;
        }
        rest.remove_prefix(end + 1);
    }
    auto found = entries.find(listed);
    if (found == entries.end()) {
        error = "no digest was recorded at its build";
        return std::nullopt;
    }
    return std::string(found->second);
}

// The reason a movie of `size` bytes is refused for its size alone, or empty.
std::string sizeFault(uint64_t size) {
    if (size <= MovieModule::kMaxMovieBytes) return {};
    return "larger than a movie may be (" + std::to_string(size) + " bytes, at most " +
           std::to_string(MovieModule::kMaxMovieBytes) + ")";
}

// Reads the whole file at `fd` into a digest, copying each block to `copy` as well when
// that is open; the digest in lower-case hex and the bytes read, or none with the reason.
// A file that grows past kMaxMovieBytes while it is read is refused there.
std::optional<std::string> digestOf(int fd, int copy, uint64_t& size, std::string& error) {
    crypto_hash_sha256_state sha;
    if (crypto_hash_sha256_init(&sha) != 0) {
        error = "no digest could be made";
        return std::nullopt;
    }
    std::vector<unsigned char> buffer(size_t{1} << 16);
    size = 0;
    for (;;) {
        ssize_t n = ::pread(fd, buffer.data(), buffer.size(), static_cast<off_t>(size));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            error = std::strerror(errno);
            return std::nullopt;
        }
        if (n == 0) break;
        if (auto fault = sizeFault(size + static_cast<uint64_t>(n)); !fault.empty()) {
            error = fault;
            return std::nullopt;
        }
        crypto_hash_sha256_update(&sha, buffer.data(), static_cast<unsigned long long>(n));
        for (ssize_t done = 0; copy >= 0 && done < n;) {
            ssize_t w = ::write(copy, buffer.data() + done, static_cast<size_t>(n - done));
            if (w < 0 && errno == EINTR) continue;
            if (w <= 0) {
                error = std::string("cannot copy it: ") + std::strerror(errno);
                return std::nullopt;
            }
            done += w;
        }
        size += static_cast<uint64_t>(n);
    }
    unsigned char digest[crypto_hash_sha256_BYTES];
    const unsigned int length = crypto_hash_sha256_BYTES;
    if (crypto_hash_sha256_final(&sha, digest) != 0) {
        error = "no digest could be made";
        return std::nullopt;
    }
    static constexpr char kHex[] = "0123456789abcdef";
    std::string made;
    for (unsigned int i = 0; i < length; ++i) {
        made += kHex[digest[i] >> 4];
        made += kHex[digest[i] & 15];
    }
    return made;
}

bool within(uint64_t offset, uint64_t length, uint64_t size) { return offset <= size && length <= size - offset; }

// The reason a file cannot be a movie module of this program, or empty when its headers
// hold together: the system's loader trusts them and would read past the end of a file
// cut short.
std::string moduleImageFault(int fd, uint64_t size) {
    auto readAt = [fd](uint64_t offset, void* to, size_t length) {
        return ::pread(fd, to, length, static_cast<off_t>(offset)) == static_cast<ssize_t>(length);
    };
    Elf64_Ehdr header{};
    if (size < sizeof header || !readAt(0, &header, sizeof header)) return "shorter than a module header";
    if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 || header.e_ident[EI_CLASS] != ELFCLASS64 ||
        header.e_ident[EI_DATA] != ELFDATA2LSB || header.e_type != ET_DYN)
        return "not a shared module";
    if (header.e_phentsize != sizeof(Elf64_Phdr) || header.e_phnum == 0 ||
        !within(header.e_phoff, uint64_t{header.e_phnum} * sizeof(Elf64_Phdr), size))
        return "program headers outside the file";
    std::vector<Elf64_Phdr> segments(header.e_phnum);
    if (!readAt(header.e_phoff, segments.data(), segments.size() * sizeof(Elf64_Phdr)))
        return "program headers unreadable";
    for (auto& seg : segments)
        if (seg.p_type != PT_NULL && !within(seg.p_offset, seg.p_filesz, size)) return "a segment outside the file";
    if (header.e_shnum > 0) {
        if (header.e_shentsize != sizeof(Elf64_Shdr) ||
            !within(header.e_shoff, uint64_t{header.e_shnum} * sizeof(Elf64_Shdr), size))
            return "section headers outside the file";
        std::vector<Elf64_Shdr> sections(header.e_shnum);
        if (!readAt(header.e_shoff, sections.data(), sections.size() * sizeof(Elf64_Shdr)))
            return "section headers unreadable";
        for (auto& sec : sections)
            if (sec.sh_type != SHT_NOBITS && sec.sh_type != SHT_NULL && !within(sec.sh_offset, sec.sh_size, size))
                return "a section outside the file";
    }
    return {};
}

// A read lease on the open file: until it is let go, an open for writing or a cut waits.
// Its break is announced by a signal; SIGURG, ignored unless handled, so that a writer
// who tries meanwhile only waits.
bool leaseForReading(int fd) {
    return ::fcntl(fd, F_SETSIG, SIGURG) == 0 && ::fcntl(fd, F_SETLEASE, F_RDLCK) == 0;
}

}  // namespace

MovieModule::MovieModule(const std::filesystem::path& file, const std::string& listed) {
    file_ = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (file_ < 0) {
        error_ = std::strerror(errno);
        return;
    }
    leased_ = leaseForReading(file_);
    struct stat info {};
    if (::fstat(file_, &info) != 0 || !S_ISREG(info.st_mode)) {
        error_ = "not a regular file";
        return;
    }
    error_ = sizeFault(static_cast<uint64_t>(info.st_size));
    if (!error_.empty()) return;
    auto recorded = recordedDigest(listed, error_);
    if (!recorded) return;

    // Without a lease the bytes could change between the digest and the load: the load
    // takes a sealed copy of the bytes the digest was made of.
    Descriptor copy(leased_ ? -1 : ::memfd_create("qarn-movie", MFD_CLOEXEC | MFD_ALLOW_SEALING));
    if (!leased_ && copy.get() < 0) {
        error_ = std::string("cannot hold a copy of it: ") + std::strerror(errno);
        return;
    }
    uint64_t size = 0;
    auto digest = digestOf(file_, copy.get(), size, error_);
    if (!digest) return;
    if (*digest != *recorded) {
        error_ = "its digest does not match the one recorded at its build";
        return;
    }
    if (auto it = loaded().find(*digest); it != loaded().end()) {
        module_ = it->second;
        return;
    }
    if (!leased_ && ::fcntl(copy.get(), F_ADD_SEALS, F_SEAL_SEAL | F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_WRITE) != 0) {
        error_ = std::string("cannot seal its copy: ") + std::strerror(errno);
        return;
    }
    const int image = leased_ ? file_ : copy.get();
    if (auto fault = moduleImageFault(image, size); !fault.empty()) {
        error_ = fault;
        return;
    }
    const std::string through = "/proc/" + std::to_string(::getpid()) + "/fd/" + std::to_string(image);
    module_ = ::dlopen(through.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module_) {
        const char* why = ::dlerror();
        error_ = why ? why : "cannot be opened";
        return;
    }
    // The descriptor the module came through stays open: its path names the module.
    if (leased_)
        fileServesModule_ = true;
    else
        copy.keep();
    loaded().emplace(*digest, module_);
}

MovieModule::~MovieModule() {
    if (file_ < 0) return;
    if (!fileServesModule_)
        ::close(file_);
    else if (leased_)
        ::fcntl(file_, F_SETLEASE, F_UNLCK);
}

}  // namespace rt
