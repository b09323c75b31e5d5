#pragma once
// While it lives, no file this process writes grows past `bytes`: a write beyond fails (the
// signal it raises is ignored), as on a disk that fills up part-way. The old limit comes
// back when it goes.
//
//   { testsupport::FileSizeLimit full(64); save(); }   // the save runs out of room
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>

namespace testsupport {

class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        std::signal(SIGXFSZ, SIG_IGN);
        EXPECT_EQ(::getrlimit(RLIMIT_FSIZE, &old_), 0);
        rlimit small = old_;
        small.rlim_cur = bytes;
        EXPECT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    ~FileSizeLimit() { EXPECT_EQ(::setrlimit(RLIMIT_FSIZE, &old_), 0); }

private:
    rlimit old_{};
};

}  // namespace testsupport
