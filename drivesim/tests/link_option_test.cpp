// rqn-drive-sim --link: it makes its link, removes only that link, and refuses to touch anything
// else at the path.
#include <gtest/gtest.h>
#include <signal.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "SimulatedDriveProcess.h"
#include "TempDir.h"

namespace {

namespace fs = std::filesystem;

// The simulated drive program started with --link `path`; through `shell`, a sh script that
// ends by exec'ing it (so that the script's $$ is the simulated drive's process id).
class SimWithLink : public rqn::testsupport::SimulatedDriveProcess {
 public:
  explicit SimWithLink(const fs::path& path)
      : SimulatedDriveProcess(QStringLiteral(RQN_DRIVE_SIM),
                              {QStringLiteral("--link"), QString::fromStdString(path.string())}) {}
  SimWithLink(const fs::path& path, const char* shell)
      : SimulatedDriveProcess(
            QStringLiteral("/bin/sh"),
            {QStringLiteral("-c"),
             QString::fromLatin1(shell) + QStringLiteral("; exec \"$0\" --link \"$1\""),
             QStringLiteral(RQN_DRIVE_SIM), QString::fromStdString(path.string())}) {}

  // The device it printed; empty when it stopped without serving.
  std::string Device() const { return device().toStdString(); }

  // What it wrote on standard error.
  std::string Errors() { return NewLogLines().join(QLatin1Char('\n')).toStdString(); }
};

class LinkOption : public ::testing::Test {
 protected:
  rqn::testsupport::TempDir dir;
  const fs::path path = dir.path() / "COM1";
};

TEST_F(LinkOption, MakesItsLinkAndRemovesItOnExit) {
  SimWithLink sim(path);
  ASSERT_FALSE(sim.Device().empty());
  EXPECT_EQ(fs::read_symlink(path), sim.Device());
  EXPECT_EQ(sim.Stop(), 0);
  EXPECT_FALSE(fs::exists(fs::symlink_status(path)));
}

TEST_F(LinkOption, RefusesAPathThatIsNoLinkAndLeavesItAsItIs) {
  std::ofstream(path) << "a file the engineer needs";
  SimWithLink sim(path);
  EXPECT_EQ(sim.Stop(), 1);
  const std::string errors = sim.Errors();
  EXPECT_NE(errors.find("exists and is not a symbolic link"), std::string::npos) << errors;
  std::string kept;
  std::getline(std::ifstream(path), kept);
  EXPECT_EQ(kept, "a file the engineer needs");
}

TEST_F(LinkOption, RefusesAnotherProgramsLink) {
  fs::create_symlink("/etc/hostname", path);
  SimWithLink sim(path);
  EXPECT_EQ(sim.Stop(), 1);
  EXPECT_EQ(fs::read_symlink(path), "/etc/hostname");
}

TEST_F(LinkOption, ReplacesTheStaleLinkOfAnEarlierSimulatedDrive) {
  fs::create_symlink("/dev/pts/9999", path);
  SimWithLink sim(path);
  ASSERT_FALSE(sim.Device().empty());
  EXPECT_EQ(fs::read_symlink(path), sim.Device());
  sim.Stop();
  EXPECT_FALSE(fs::exists(fs::symlink_status(path)));
}

TEST_F(LinkOption, LeavesALinkThatIsNoLongerItsOwn) {
  SimWithLink sim(path);
  ASSERT_FALSE(sim.Device().empty());
  fs::remove(path);
  fs::create_symlink("/etc/hostname", path);  // someone else's link now stands there
  sim.Stop();
  EXPECT_EQ(fs::read_symlink(path), "/etc/hostname");
}

TEST_F(LinkOption, LeavesTheLiveLinkOfAnotherSimulatedDrive) {
  SimWithLink first(path);
  ASSERT_FALSE(first.Device().empty());
  SimWithLink second(path);
  EXPECT_EQ(second.Stop(), 1) << "a second drive took over a link that is in use";
  EXPECT_NE(second.Errors().find("still there"), std::string::npos);
  EXPECT_EQ(fs::read_symlink(path), first.Device());
  EXPECT_EQ(first.Stop(), 0);
  EXPECT_FALSE(fs::exists(fs::symlink_status(path)));
}

TEST_F(LinkOption, NeverRemovesANameItDidNotMake) {
  // The stale link would be replaced through a new name beside it; something else stands there.
  fs::create_symlink("/dev/pts/9999", path);
  SimWithLink sim(path, R"(echo "not the drive's" > "$1.rqn-drive-sim-$$")");
  EXPECT_EQ(sim.Stop(), 1);
  int leftAlone = 0;
  for (const fs::directory_entry& e : fs::directory_iterator(dir.path())) {
    if (e.path().filename().string().rfind("COM1.rqn-drive-sim-", 0) != 0) continue;
    std::string kept;
    std::getline(std::ifstream(e.path()), kept);
    EXPECT_EQ(kept, "not the drive's");
    ++leftAlone;
  }
  EXPECT_EQ(leftAlone, 1);
  EXPECT_EQ(fs::read_symlink(path), "/dev/pts/9999");
}

class LinkOptionSignal : public LinkOption, public ::testing::WithParamInterface<int> {};

TEST_P(LinkOptionSignal, RemovesItsLink) {
  SimWithLink sim(path);
  ASSERT_FALSE(sim.Device().empty());
  ASSERT_EQ(kill(static_cast<pid_t>(sim.processId()), GetParam()), 0);
  EXPECT_EQ(sim.WaitForExit(), 0);
  EXPECT_FALSE(fs::exists(fs::symlink_status(path)));
}

INSTANTIATE_TEST_SUITE_P(LinkOption, LinkOptionSignal,
                         ::testing::Values(SIGINT, SIGTERM, SIGHUP, SIGQUIT),
                         [](const auto& row) { return std::string(sigabbrev_np(row.param)); });

}  // namespace
