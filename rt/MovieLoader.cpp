#include "rt/MovieLoader.h"

#include <dlfcn.h>
#include <elf.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <openssl/evp.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <exception>
#include <filesystem>
#include <memory>
#include <vector>

#include "rt/EmbeddedMovies.h"
#include "rt/File.h"
#include "rt/Log.h"
#include "rt/Runtime.h"
#include "rt/ScriptError.h"

namespace rt {

namespace {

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

// The reason the movie file open at `fd` is not the one its build made, or empty when its
// SHA-256 digest matches the one the build recorded beside it (name.movie.sha256). A
// module's code runs as soon as it is opened, so a damaged file must never reach the
// system's loader.
std::string digestFault(int fd, const std::filesystem::path& file) {
    std::filesystem::path recordFile = file;
    recordFile += ".sha256";
    auto record = File::readNative(recordFile, 256);
    if (!record) return "no digest was recorded at its build";
    std::string recorded = record->substr(0, record->find_first_of(" \t\r\n"));
    if (recorded.size() != 64) return "its recorded digest is malformed";

    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> sha(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    if (!sha || EVP_DigestInit_ex(sha.get(), EVP_sha256(), nullptr) != 1) return "no digest could be made";
    std::vector<unsigned char> buffer(size_t{1} << 16);
    for (;;) {
        ssize_t n = ::read(fd, buffer.data(), buffer.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return std::strerror(errno);
        if (n == 0) break;
        EVP_DigestUpdate(sha.get(), buffer.data(), static_cast<size_t>(n));
    }
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_DigestFinal_ex(sha.get(), digest, &length) != 1) return "no digest could be made";
    static constexpr char kHex[] = "0123456789abcdef";
    std::string made;
    for (unsigned int i = 0; i < length; ++i) {
        made += kHex[digest[i] >> 4];
        made += kHex[digest[i] & 15];
    }
    for (auto& c : recorded) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (made != recorded) return "its digest does not match the one recorded at its build";
    return {};
}

// Why a file cannot be opened as a movie module, or empty when it can.
std::string movieFault(const std::filesystem::path& file) {
    int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return std::strerror(errno);
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) return "not a regular file";
    if (auto fault = digestFault(fd, file); !fault.empty()) return fault;
    return moduleImageFault(fd, static_cast<uint64_t>(info.st_size));
}

}  // namespace

void MovieLoader::load(std::string path) {
    path_ = std::move(path);
    schedule(&MovieLoader::openFile);
}

void MovieLoader::loadEmbedded(std::string name) {
    path_ = std::move(name);
    schedule(&MovieLoader::openEmbedded);
}

void MovieLoader::schedule(void (MovieLoader::*job)()) {
    auto* runtime = Runtime::current();
    if (!runtime) throw ScriptError("MovieLoader.load: no runtime");
    unload();
    space_.reset();
    error_.clear();
    bytesLoaded_ = bytesTotal_ = 0;
    int generation = ++generation_;
    auto self = std::static_pointer_cast<MovieLoader>(shared_from_this());
    auto key = std::make_shared<int>(0);
    *key = runtime->addWork(Runtime::Phase::Input, [self, generation, key, job, runtime] {
        runtime->removeWork(*key);
        if (self->generation_ == generation) (self.get()->*job)();
    });
}

void MovieLoader::openFile() {
    auto file = File::resolve(path_);
    if (!file) return fail(File::lastError());
    std::error_code ec;
    if (!std::filesystem::is_regular_file(*file, ec)) return fail("cannot open " + path_ + ": no such file");
    auto size = std::filesystem::file_size(*file, ec);
    if (ec) return fail("cannot open " + path_ + ": " + ec.message());
    bytesLoaded_ = bytesTotal_ = static_cast<double>(size);
    auto progress = std::make_shared<Event>(Event::PROGRESS);
    progress->set("bytesLoaded", bytesLoaded_);
    progress->set("bytesTotal", bytesTotal_);
    dispatchEvent(progress);
    if (auto fault = movieFault(*file); !fault.empty()) return fail("not a movie: " + path_ + ": " + fault);
    void* module = ::dlopen(file->c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module) {
        const char* why = ::dlerror();
        return fail("not a movie: " + path_ + ": " + (why ? why : "cannot be opened"));
    }
    auto entry = reinterpret_cast<Movie::Entry>(::dlsym(module, Movie::kEntry));
    if (!entry) return fail("not a movie: " + path_ + " has no entry " + Movie::kEntry);
    MoviePtr movie;
    try {
        movie.reset(entry());
    } catch (const std::exception& e) {
        return fail("movie " + path_ + " failed to start: " + e.what());
    }
    if (!movie) return fail("movie " + path_ + " failed to start: its entry gave none");
    opened(std::move(movie), std::make_shared<ClassSpace>(ClassSpace::application()));
}

void MovieLoader::openEmbedded() {
    auto factory = EmbeddedMovies::find(path_);
    if (!factory) return fail("no embedded movie named " + path_);
    MoviePtr movie;
    try {
        movie = factory();
    } catch (const std::exception& e) {
        return fail("embedded movie " + path_ + " failed to start: " + e.what());
    }
    if (!movie) return fail("embedded movie " + path_ + " failed to start");
    opened(std::move(movie), ClassSpace::application());
}

void MovieLoader::opened(MoviePtr movie, ClassSpacePtr space) {
    try {
        movie->open(path_, space);
    } catch (const std::exception& e) {
        return fail("movie " + path_ + " failed to open: " + e.what());
    }
    movie_ = std::move(movie);
    space_ = std::move(space);
    content_ = movie_->root();
    dispatchEvent(std::make_shared<Event>(Event::COMPLETE));
}

void MovieLoader::fail(std::string text) {
    error_ = std::move(text);
    Log::trace("MovieLoader: " + error_);
    auto e = std::make_shared<Event>(Event::IO_ERROR);
    e->set("text", error_);
    dispatchEvent(e);
}

void MovieLoader::unload() {
    content_.reset();
    movie_.reset();
}

void MovieLoader::unloadAndStop() {
    if (movie_) {
        try {
            movie_->unloadAndStop();
        } catch (const std::exception& e) {
            Log::trace(std::string("MovieLoader.unloadAndStop: ") + e.what());
        }
    }
    unload();
}

}  // namespace rt
