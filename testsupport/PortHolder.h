#pragma once
// Another program holding a serial device: a child process that opens the device and takes the
// advisory lock on it, as terminal programs do, until this object goes away.

#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

namespace rqn::testsupport {

class PortHolder {
 public:
  explicit PortHolder(const std::string& device) {
    int ready[2];
    if (pipe(ready) != 0 || pipe(release_) != 0) return;
    child_ = fork();
    if (child_ == 0) {
      const int fd = open(device.c_str(), O_RDWR | O_NOCTTY);
      const bool locked = fd >= 0 && flock(fd, LOCK_EX | LOCK_NB) == 0;
      (void)!write(ready[1], locked ? "1" : "0", 1);
      char c;
      (void)!read(release_[0], &c, 1);
      _exit(0);
    }
    char flag = 0;
    holding_ = child_ > 0 && read(ready[0], &flag, 1) == 1 && flag == '1';
    close(ready[0]);
    close(ready[1]);
  }
  ~PortHolder() { Release(); }
  PortHolder(const PortHolder&) = delete;
  PortHolder& operator=(const PortHolder&) = delete;

  // True once the child has the device open and locked.
  bool holding() const { return holding_; }

  // The other program lets go of the device and ends.
  void Release() {
    if (child_ <= 0) return;
    (void)!write(release_[1], "x", 1);
    waitpid(child_, nullptr, 0);
    close(release_[0]);
    close(release_[1]);
    child_ = -1;
    holding_ = false;
  }

 private:
  pid_t child_ = -1;
  int release_[2] = {-1, -1};
  bool holding_ = false;
};

}  // namespace rqn::testsupport
