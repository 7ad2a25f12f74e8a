// rqn-drive-sim --link: it makes its link, removes only that link, and refuses to touch anything
// else at the path.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "TempDir.h"

namespace {

namespace fs = std::filesystem;

// The simulated drive program started with --link `path`.
class SimWithLink {
 public:
  explicit SimWithLink(const fs::path& path) {
    int out[2];
    int err[2];
    if (pipe(out) != 0 || pipe(err) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      dup2(out[1], STDOUT_FILENO);
      dup2(err[1], STDERR_FILENO);
      execl(RQN_DRIVE_SIM, RQN_DRIVE_SIM, "--link", path.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    close(out[1]);
    close(err[1]);
    stdout_ = fdopen(out[0], "r");
    stderr_ = fdopen(err[0], "r");
    char line[512] = {};
    if (std::fgets(line, sizeof line, stdout_) != nullptr) {
      device_ = line;
      if (!device_.empty() && device_.back() == '\n') device_.pop_back();
    }
  }
  ~SimWithLink() {
    Stop();
    if (stdout_ != nullptr) std::fclose(stdout_);
    if (stderr_ != nullptr) std::fclose(stderr_);
  }

  // The device it printed; empty when it stopped without serving.
  const std::string& device() const { return device_; }

  // Stops it (SIGTERM) and returns its exit status and what it wrote on standard error.
  std::pair<int, std::string> Stop() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      int status = 0;
      waitpid(pid_, &status, 0);
      exit_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      pid_ = -1;
      char buf[1024];
      for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, stderr_)) > 0;)
        errors_.append(buf, n);
    }
    return {exit_, errors_};
  }

 private:
  pid_t pid_ = -1;
  FILE* stdout_ = nullptr;
  FILE* stderr_ = nullptr;
  std::string device_;
  int exit_ = -1;
  std::string errors_;
};

class LinkOption : public ::testing::Test {
 protected:
  rqn::testsupport::TempDir dir;
  const fs::path path = dir.path() / "COM1";
};

TEST_F(LinkOption, MakesItsLinkAndRemovesItOnExit) {
  SimWithLink sim(path);
  ASSERT_FALSE(sim.device().empty());
  EXPECT_EQ(fs::read_symlink(path), sim.device());
  EXPECT_EQ(sim.Stop().first, 0);
  EXPECT_FALSE(fs::exists(fs::symlink_status(path)));
}

TEST_F(LinkOption, RefusesAPathThatIsNoLinkAndLeavesItAsItIs) {
  std::ofstream(path) << "a file the engineer needs";
  SimWithLink sim(path);
  const auto [exit, errors] = sim.Stop();
  EXPECT_EQ(exit, 1);
  EXPECT_NE(errors.find("exists and is not a symbolic link"), std::string::npos) << errors;
  std::string kept;
  std::getline(std::ifstream(path), kept);
  EXPECT_EQ(kept, "a file the engineer needs");
}

TEST_F(LinkOption, RefusesAnotherProgramsLink) {
  fs::create_symlink("/etc/hostname", path);
  SimWithLink sim(path);
  EXPECT_EQ(sim.Stop().first, 1);
  EXPECT_EQ(fs::read_symlink(path), "/etc/hostname");
}

TEST_F(LinkOption, ReplacesTheStaleLinkOfAnEarlierSimulatedDrive) {
  fs::create_symlink("/dev/pts/9999", path);
  SimWithLink sim(path);
  ASSERT_FALSE(sim.device().empty());
  EXPECT_EQ(fs::read_symlink(path), sim.device());
  sim.Stop();
  EXPECT_FALSE(fs::exists(fs::symlink_status(path)));
}

TEST_F(LinkOption, LeavesALinkThatIsNoLongerItsOwn) {
  SimWithLink sim(path);
  ASSERT_FALSE(sim.device().empty());
  fs::remove(path);
  fs::create_symlink("/etc/hostname", path);  // someone else's link now stands there
  sim.Stop();
  EXPECT_EQ(fs::read_symlink(path), "/etc/hostname");
}

}  // namespace
