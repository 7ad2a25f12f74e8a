// The real Qt SerialPort adapter on a pseudo-terminal, with Qt's event loop as the event pump.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <QSocketNotifier>
#include <QTemporaryDir>
#include <QTimer>
#include <regex>

#include "FixedPorts.h"
#include "Frames.h"
#include "PortHolder.h"
#include "PseudoTerminal.h"
#include "QtEventPump.h"
#include "QtMSComm.h"
#include "ScriptedLine.h"
#include "SystemErrorText.h"
#include "modComms.h"

namespace rqn {
namespace {

using namespace std::chrono_literals;
using testsupport::DataReply;
using testsupport::EveryPortOn;
using testsupport::FixedPorts;
using testsupport::Hex;
using testsupport::PseudoTerminal;
using testsupport::SystemErrorTextIn;

class QtMSCommOnPty : public ::testing::Test {
 protected:
  PseudoTerminal pty;
  QtMSComm port{EveryPortOn(pty.SlavePath())};
  QtEventPump pump;
  SteadyClock clock;
  modComms comms{port, pump, clock};
};

// Plays the drive on the master end from inside the tool's event loop: answers each frame that
// ends in ENQ or a block check with `reply`.
class EchoDrive {
 public:
  EchoDrive(const PseudoTerminal& pty, std::string reply, std::size_t frameLength)
      : pty_(pty),
        reply_(std::move(reply)),
        frameLength_(frameLength),
        notifier_(pty.MasterFd(), QSocketNotifier::Read) {
    QObject::connect(&notifier_, &QSocketNotifier::activated, [this] {
      received += pty_.Receive(1, 0ms);
      if (received.size() >= frameLength_ * (answered + 1)) {
        ++answered;
        pty_.Send(reply_);
      }
    });
  }
  std::string received;
  std::size_t answered = 0;

 private:
  const PseudoTerminal& pty_;
  std::string reply_;
  std::size_t frameLength_;
  QSocketNotifier notifier_;
};

TEST_F(QtMSCommOnPty, PollOutReplyInWithTheDriveSettings) {
  pty.Send("stale");  // waiting before the port opens: purged, never part of a reply
  comms.OpenComms(1, "19200,E,7,1");
  EchoDrive drive(pty, DataReply("PB", "000000001200"), 8);
  EXPECT_EQ(comms.ReadParameter("PB"), "000000001200");
  EXPECT_EQ(drive.received, Hex("04 30 30 30 30 50 42 05"));
  EXPECT_TRUE(comms.CloseComms());
  EXPECT_FALSE(port.PortOpen());
}

TEST_F(QtMSCommOnPty, OneCharacterReadsLeaveTheRestWaitingInOrder) {
  comms.OpenComms(1, "19200,E,7,1");
  pty.Send("xyz");
  std::string got;
  const auto until = std::chrono::steady_clock::now() + 2s;
  while (got.size() < 3 && std::chrono::steady_clock::now() < until) {
    pump.ProcessPendingEvents(std::chrono::steady_clock::now() + 50ms);
    const std::string one = port.Input();
    EXPECT_LE(one.size(), 1u);
    got += one;
  }
  EXPECT_EQ(got, "xyz");
}

TEST_F(QtMSCommOnPty, SilentLineEndsTheReceptionAfterItsBound) {
  comms.OpenComms(1, "19200,E,7,1");
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(comms.ReadParameter("DB"), "");
  const auto took = std::chrono::steady_clock::now() - start;
  EXPECT_GE(took, modComms::kTick * (modComms::kWaitBound + 1));
  EXPECT_LT(took, 3s);
}

TEST_F(QtMSCommOnPty, HangUpDuringAWaitFailsWithThePortName) {
  comms.OpenComms(1, "19200,E,7,1");
  ASSERT_TRUE(comms.SendPoll(PollBody("II")));
  pty.Send("\x02II");
  pty.HangUp();
  try {
    comms.ReceiveReply();
    FAIL() << "a hung-up line gave a reply";
  } catch (const CommError& e) {
    EXPECT_EQ(e.kind(), CommError::Kind::LineFailed);
    EXPECT_NE(std::string(e.what()).find("COM1 (" + pty.SlavePath() + ")"), std::string::npos)
        << e.what();
    // What happened, not the text of whatever errno the failed read left behind.
    EXPECT_NE(std::string(e.what()).find("went away"), std::string::npos) << e.what();
    EXPECT_EQ(SystemErrorTextIn(e.what()), "") << e.what();
  }
  EXPECT_TRUE(comms.CloseComms());
}

TEST_F(QtMSCommOnPty, HangUpBeforeAFrameFailsTheFrameWithoutASystemText) {
  comms.OpenComms(1, "19200,E,7,1");
  pty.HangUp();
  EXPECT_FALSE(comms.SendPoll(PollBody("II")));
  ASSERT_TRUE(comms.LineFailure().has_value());
  EXPECT_EQ(comms.LineFailure()->kind(), CommError::Kind::LineFailed);
  EXPECT_EQ(SystemErrorTextIn(comms.LineFailure()->what()), "") << comms.LineFailure()->what();
  EXPECT_NE(comms.LineFailure()->fact().find("while the tool was sending"), std::string::npos)
      << comms.LineFailure()->what();
  EXPECT_EQ(comms.FramesSent(), 0);
}

TEST_F(QtMSCommOnPty, ADeviceThatOpenedBeforeAndNoLongerDoesHasLostItsAdapter) {
  comms.OpenComms(1, "19200,E,7,1");
  EXPECT_TRUE(comms.CloseComms());
  pty.HangUp();  // the adapter is pulled out between two commands
  try {
    comms.OpenComms(1, "19200,E,7,1");
    FAIL() << "opened a device that is gone";
  } catch (const CommError& e) {
    EXPECT_NE(std::string(e.what()).find("its adapter has gone since it last opened"),
              std::string::npos)
        << e.what();
    EXPECT_EQ(SystemErrorTextIn(e.what()), "") << e.what();
  }
  EXPECT_FALSE(port.PortOpen());
}

TEST_F(QtMSCommOnPty, NamesAndKeysTheDeviceOfTheOpening) {
  EXPECT_EQ(port.PortLabel(), "COM1");
  EXPECT_EQ(port.DeviceKey(), "") << "nothing opened yet";
  comms.OpenComms(1, "19200,E,7,1");
  EXPECT_EQ(port.PortLabel(), "COM1 (" + pty.SlavePath() + ")");
  // A pseudo-terminal has no by-id name and no sysfs folder: its path stands.
  EXPECT_EQ(port.DeviceKey(), pty.SlavePath());
  EXPECT_TRUE(comms.CloseComms());
  EXPECT_EQ(port.DeviceKey(), pty.SlavePath()) << "still the last opening's";
}

// One port instance that opens two devices in turn keys each by its own device: a key kept from
// the opening before would offer another drive a correction it never had.
TEST_F(QtMSCommOnPty, KeysEachOpeningByItsOwnDevice) {
  PseudoTerminal other;
  QtMSComm two(std::make_unique<FixedPorts>([&](std::int16_t n) -> std::optional<std::string> {
    return n == 1 ? pty.SlavePath() : other.SlavePath();
  }));
  modComms link{two, pump, clock};
  link.OpenComms(1, "19200,E,7,1");
  EXPECT_EQ(two.DeviceKey(), pty.SlavePath());
  EXPECT_TRUE(link.CloseComms());
  link.OpenComms(2, "19200,E,7,1");
  EXPECT_EQ(two.DeviceKey(), other.SlavePath());
  EXPECT_EQ(two.PortLabel(), "COM2 (" + other.SlavePath() + ")");
  EXPECT_TRUE(link.CloseComms());
}

TEST(QtMSComm, MissingDeviceFailsWithItsNameAndReason) {
  QtMSComm port(std::make_unique<FixedPorts>(
      [](std::int16_t n) { return "/dev/ttyRQNmissing" + std::to_string(n); }));
  port.SetCommPort(2);
  port.SetSettings("19200,E,7,1");
  try {
    port.SetPortOpen(true);
    FAIL() << "opened a missing device";
  } catch (const CommError& e) {
    EXPECT_EQ(e.kind(), CommError::Kind::NoSuchPort);
    EXPECT_NE(std::string(e.what()).find("COM2 (/dev/ttyRQNmissing2)"), std::string::npos);
    EXPECT_NE(std::string(e.what()).find("no such serial port"), std::string::npos);
  }
  EXPECT_FALSE(port.PortOpen());
}

// A device that is no serial port (here a folder): nothing opens, and the details carry the
// system's words with its code, for support to look up.
TEST(QtMSComm, ADeviceThatOpensNothingGivesTheSystemsCode) {
  const QTemporaryDir folder;
  const std::string path = folder.path().toStdString();
  QtMSComm port(std::make_unique<FixedPorts>([&](std::int16_t) { return path; }));
  port.SetCommPort(1);
  port.SetSettings("19200,E,7,1");
  try {
    port.SetPortOpen(true);
    FAIL() << "opened a folder";
  } catch (const CommError& e) {
    EXPECT_TRUE(std::regex_search(e.details(), std::regex(R"(^The system says: .+ \(system error [1-9]\d*\)$)")))
        << e.details();
  }
  EXPECT_FALSE(port.PortOpen());
}

TEST_F(QtMSCommOnPty, PortHeldByAnotherProcessIsBusy) {
  testsupport::PortHolder other(pty.SlavePath());
  ASSERT_TRUE(other.holding());
  try {
    comms.OpenComms(1, "19200,E,7,1");
    ADD_FAILURE() << "opened a port that another process holds";
  } catch (const CommError& e) {
    EXPECT_EQ(e.kind(), CommError::Kind::Busy);
    EXPECT_NE(std::string(e.what()).find("COM1 (" + pty.SlavePath() + ")"), std::string::npos);
    EXPECT_NE(std::string(e.what()).find("another program"), std::string::npos);
  }
  EXPECT_FALSE(port.PortOpen());
  other.Release();
  // Once the other program lets go, the port opens.
  EXPECT_NO_THROW(comms.OpenComms(1, "19200,E,7,1"));
}

// Opens COM1 as it would be opened by a user who may not use the device, and returns the
// failure's kind and message: -1 when it opened, -2 when the attempt could not be made, -3 when
// this process cannot become such a user.
std::pair<int, std::string> OpenWithoutPermission(const std::string& device) {
  auto attempt = [&device]() -> std::pair<int, std::string> {
    QtMSComm port(EveryPortOn(device));
    port.SetSettings("19200,E,7,1");
    try {
      port.SetPortOpen(true);
      return {-1, ""};
    } catch (const CommError& e) {
      return {static_cast<int>(e.kind()), e.what()};
    }
  };
  if (geteuid() != 0) {
    chmod(device.c_str(), 0);
    auto result = attempt();
    chmod(device.c_str(), 0600);
    return result;
  }
  // Root may open anything: try as nobody, in a child process, on a device only root may use.
  chmod(device.c_str(), 0600);
  int out[2];
  if (pipe(out) != 0) return {-2, "pipe failed"};
  const pid_t child = fork();
  if (child == 0) {
    if (setgid(65534) != 0 || setuid(65534) != 0) {
      const std::string line = "-3\ncannot drop privileges to the user nobody here";
      (void)!write(out[1], line.data(), line.size());
      _exit(0);
    }
    const auto [kind, message] = attempt();
    const std::string line = std::to_string(kind) + "\n" + message;
    (void)!write(out[1], line.data(), line.size());
    _exit(0);
  }
  close(out[1]);
  std::string got;
  char buf[512];
  for (ssize_t n; (n = read(out[0], buf, sizeof buf)) > 0;)
    got.append(buf, static_cast<std::size_t>(n));
  close(out[0]);
  waitpid(child, nullptr, 0);
  const std::size_t nl = got.find('\n');
  if (nl == std::string::npos) return {-2, "the child could not try"};
  return {std::stoi(got.substr(0, nl)), got.substr(nl + 1)};
}

TEST_F(QtMSCommOnPty, PermissionDeniedSaysWhichGroupTheUserNeeds) {
  const auto [kind, message] = OpenWithoutPermission(pty.SlavePath());
  if (kind == -3) GTEST_SKIP() << message;
  if (kind == -1) GTEST_SKIP() << "this user may open a device it has no permission on";
  EXPECT_EQ(kind, static_cast<int>(CommError::Kind::PermissionDenied)) << message;
  EXPECT_NE(message.find("COM1 (" + pty.SlavePath() + ")"), std::string::npos) << message;
  EXPECT_NE(message.find("permission denied"), std::string::npos) << message;
  EXPECT_NE(message.find("dialout"), std::string::npos) << message;
}

TEST_F(QtMSCommOnPty, CharacterInsideTheBoundIsTakenOutsideIsNot) {
  // The bound passes 201 ticks of 5 ms (1005 ms) after the wait starts. The exact tick is
  // checked on the fake clock; with real timers the margins are wide, for a busy machine.
  comms.OpenComms(1, "19200,E,7,1");
  for (const auto& [delay, expected] :
       {std::pair{std::chrono::milliseconds(500), std::string("\x06")},
        std::pair{std::chrono::milliseconds(1600), std::string()}}) {
    QTimer::singleShot(delay, Qt::PreciseTimer, [this] { pty.Send("\x06"); });
    EXPECT_EQ(comms.ReceiveReply(), expected) << delay.count() << " ms";
    // Let a late character arrive, then start the next case with an empty buffer.
    pump.ProcessPendingEvents(std::chrono::steady_clock::now() + 100ms);
    while (!port.Input().empty()) {
    }
  }
}

TEST_F(QtMSCommOnPty, DescribesThePortByItsDeviceWithoutOpeningIt) {
  // A pseudo-terminal has no adapter behind it to name: the port and its device.
  EXPECT_EQ(port.DescribePort(1), "COM1: " + pty.SlavePath());
  EXPECT_FALSE(port.PortOpen());
  EXPECT_EQ(QtMSComm(EveryPortOn("COM2")).DescribePort(2), "COM2");
}

TEST_F(QtMSCommOnPty, PortTheComputerLacksOpensNothingAndNamesThePortsItHas) {
  // COM1 is the pseudo-terminal; there is no COM2.
  QtMSComm two(std::make_unique<FixedPorts>([this](std::int16_t n) -> std::optional<std::string> {
    if (n == 1) return pty.SlavePath();
    return std::nullopt;
  }));
  two.SetCommPort(2);
  two.SetSettings("19200,E,7,1");
  try {
    two.SetPortOpen(true);
    FAIL() << "opened a port the computer does not have";
  } catch (const CommError& e) {
    const std::string message = e.what();
    EXPECT_EQ(e.kind(), CommError::Kind::NoSuchPort);
    EXPECT_EQ(message.rfind("COM2 cannot be opened: there is no such serial port", 0), 0u)
        << message;
    EXPECT_NE(message.find("COM1: " + pty.SlavePath()), std::string::npos) << message;
  }
  EXPECT_FALSE(two.PortOpen());
  EXPECT_EQ(two.DescribePort(2), "COM2: no such serial port on this computer");
}

TEST(QtMSComm, OperationsOnAClosedPortFail) {
  QtMSComm port;
  EXPECT_THROW(port.Input(), CommError);
  EXPECT_THROW(port.SetOutput("x"), CommError);
  EXPECT_THROW(port.SetCommPort(0), CommError);
  EXPECT_EQ(port.InBufferCount(), 0);
  EXPECT_NO_THROW(port.SetPortOpen(false));
}

}  // namespace
}  // namespace rqn
