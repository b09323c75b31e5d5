#pragma once
// The module of a movie file, loaded from the very bytes that were checked. A movie file
// is a shared library that this build made: its SHA-256 digest must be the one the build
// recorded for its path in the application folder's digest list (kDigestList: a line
// "<digest in lower-case hex>  <path>" a movie, written by qarn_movie), and its headers
// must hold together, before the system's loader reads it and runs its code. A movie
// that carries a digest of its own beside it proves nothing: the list is the program's.
//
// A file larger than kMaxMovieBytes is refused at once, and no more than that is ever
// read. The file is opened once, and the descriptor that was hashed is the one the module is
// loaded through (its /proc/<pid>/fd path): a file renamed or replaced meanwhile changes
// nothing. While the load goes on (this object lives: the caller keeps it until the
// movie has started) the file holds a read lease, under which nobody can open it for
// writing or cut it: a writer waits until the load is over. Where no lease can be had
// (the file already open for writing, another owner's file, a file system without
// leases), its bytes are copied into a sealed memory file as they are hashed, and the copy
// is what loads. (A file written over in place after its module loaded changes the
// module's code under the running program, as with any shared library.)
//
// Modules are never closed (see MovieLoader), and each is loaded once a process: a file
// whose bytes are those of a module already loaded gives that module. The descriptor a
// module was loaded through stays open with it, so that its path keeps naming it.
//
//   rt::MovieModule module(app / "assets/test/sample.movie", "assets/test/sample.movie");
//   if (!module.handle()) fail(module.error());
//   start(dlsym(module.handle(), "qarn_movie_new"));  // while `module` still holds the file
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

namespace rt {

class MovieModule {
public:
    static constexpr const char* kDigestList = "movies.sha256";
    // The list is small: a line for each movie the build made.
    static constexpr size_t kMaxDigestListBytes = size_t{1} << 20;
    // No movie the build makes comes near this (the largest is a few megabytes): a larger
    // file is refused before a byte of it is hashed or copied.
    static constexpr uint64_t kMaxMovieBytes = uint64_t{64} << 20;

    // Loads the module of the movie at native path `file`, which the digest list names
    // `listed` (its path relative to the application folder).
    MovieModule(const std::filesystem::path& file, const std::string& listed);
    MovieModule(const MovieModule&) = delete;
    MovieModule& operator=(const MovieModule&) = delete;
    // Lets the file go (its lease ends).
    ~MovieModule();

    // The module, or none with the reason in error().
    void* handle() const { return module_; }
    const std::string& error() const { return error_; }

private:
    void* module_ = nullptr;
    std::string error_;
    int file_ = -1;
    bool leased_ = false;
    bool fileServesModule_ = false;
};

}  // namespace rt
