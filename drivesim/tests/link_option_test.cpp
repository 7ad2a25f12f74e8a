// rqn-drive-sim --link: it makes its link, removes only that link, and refuses to touch anything
// else at the path.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "SimulatedDriveProcess.h"
#include "TempDir.h"

namespace {

namespace fs = std::filesystem;

// The simulated drive program started with --link `path`.
class SimWithLink : public rqn::testsupport::SimulatedDriveProcess {
 public:
  explicit SimWithLink(const fs::path& path)
      : SimulatedDriveProcess(QStringLiteral(RQN_DRIVE_SIM),
                              {QStringLiteral("--link"), QString::fromStdString(path.string())}) {}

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

}  // namespace
