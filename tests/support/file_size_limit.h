// Files may not grow past a few bytes while one of these lives: every write of more
// fails as a full disk would, even for root, whom no permission stops.
#pragma once

#include <csignal>
#include <sys/resource.h>

namespace cuebench::test {

class FileSizeLimit {
public:
  explicit FileSizeLimit(rlim_t bytes) {
    ok_ = getrlimit(RLIMIT_FSIZE, &before_) == 0;
    old_handler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = before_;
    small.rlim_cur = bytes;
    ok_ = ok_ && setrlimit(RLIMIT_FSIZE, &small) == 0;
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &before_);
    std::signal(SIGXFSZ, old_handler_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  // False when the limit could not be set.
  bool ok() const { return ok_; }

private:
  rlimit before_{};
  void (*old_handler_)(int) = SIG_DFL;
  bool ok_ = false;
};

} // namespace cuebench::test
