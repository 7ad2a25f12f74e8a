// The tool on the kernel Debian 12 ships, in a virtual machine: the port rule on real sysfs, the
// readout and the correction through the real 8250 and ftdi_sio drivers, an adapter pulled out
// mid-command and plugged in between commands, a second instance, and low latency on USB.
//
// One guest serves the whole suite (a boot costs seconds under software emulation); each test
// puts the adapters it needs in place first.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QString>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "GuestMachine.h"

namespace rqn::vmtest {
namespace {

using Action = DriveEnd::Action;

std::string Text(const QJsonObject& o, const char* key) {
  return o[QLatin1String(key)].toString().toStdString();
}

std::vector<std::string> Devices(const QJsonObject& ports) {
  std::vector<std::string> devices;
  for (const auto& p : ports[QLatin1String("ports")].toArray()) {
    devices.push_back(p.toObject()[QLatin1String("device")].toString().toStdString());
  }
  return devices;
}

QJsonObject PortOf(const QJsonObject& ports, const std::string& device) {
  for (const auto& p : ports[QLatin1String("ports")].toArray()) {
    if (p.toObject()[QLatin1String("device")].toString().toStdString() == device) {
      return p.toObject();
    }
  }
  return {};
}

std::vector<std::string> TerminalsHeld(const QJsonObject& o) {
  std::vector<std::string> held;
  for (const auto& t : o[QLatin1String("terminalsHeld")].toArray()) {
    held.push_back(t.toString().toStdString());
  }
  return held;
}

class OnTheRealKernel : public ::testing::Test {
 public:
  static void SetUpTestSuite() {
    work_ = std::filesystem::temp_directory_path() / ("rqn-vm-test." + std::to_string(getpid()));
    std::filesystem::create_directories(work_);
    try {
      guest_ = new GuestMachine(RQN_VM_RUN, RQN_VM_AGENT, work_.string());
      guest_->Ask("ports", 180s);  // the boot
    } catch (const std::exception& e) {
      bootFailure_ = e.what();
    }
  }
  static void TearDownTestSuite() {
    delete guest_;
    guest_ = nullptr;
    std::filesystem::remove_all(work_);
  }

 protected:
  void SetUp() override {
    if (!bootFailure_.empty()) {
      std::ifstream console(work_ / "console.log");
      std::stringstream text;
      text << console.rdbuf();
      FAIL() << "The guest did not start: " << bootFailure_ << "\nIts console:\n" << text.str();
    }
    for (auto* group : {&guest_->uart, &guest_->usb}) {
      for (DriveEnd& end : *group) {
        end.onFrame = nullptr;
        end.drive = sim::DriveModel();
        end.heard.clear();
      }
    }
  }

  // Adapter 0 plugged (COM4, ttyUSB0) and adapter 1 not, as at the start.
  void OnlyFirstAdapter() {
    if (guest_->Plugged(1)) guest_->Pull(1);
    if (!guest_->Plugged(0)) guest_->Plug(0);
    const QJsonObject ports = guest_->Ask("wait-ports 4");
    ASSERT_EQ(Devices(ports).size(), 4U);
  }

  GuestMachine& Guest() { return *guest_; }

  static inline GuestMachine* guest_ = nullptr;
  static inline std::string bootFailure_;
  static inline std::filesystem::path work_;
};

TEST_F(OnTheRealKernel, PortRuleCountsUartsWithAChipThenTheAdapterWithoutOpeningAny) {
  OnlyFirstAdapter();
  const QJsonObject ports = Guest().Ask("ports");
  // ttyS3 is the placeholder that 8250.nr_uarts adds: sysfs type 0, no chip behind it.
  EXPECT_EQ(Devices(ports), (std::vector<std::string>{"/dev/ttyS0", "/dev/ttyS1", "/dev/ttyS2",
                                                      "/dev/ttyUSB0"}));
  const QJsonObject adapter = PortOf(ports, "/dev/ttyUSB0");
  EXPECT_NE(Text(adapter, "description").find("QEMU USB SERIAL"), std::string::npos)
      << Text(adapter, "description");
  EXPECT_NE(Text(adapter, "description").find("RQNA1"), std::string::npos)
      << Text(adapter, "description");
  // udev's link by the adapter's serial number: what stays with it when it is numbered afresh.
  EXPECT_EQ(Text(adapter, "key").rfind("/dev/serial/by-id/", 0), 0U) << Text(adapter, "key");
  EXPECT_NE(Text(adapter, "key").find("RQNA1"), std::string::npos);
  EXPECT_EQ(Text(PortOf(ports, "/dev/ttyS0"), "key").find("/dev/serial/by-id/"),
            std::string::npos);
  EXPECT_TRUE(TerminalsHeld(ports).empty());

  // Describing it, as a button's tooltip does once the port is chosen, opens nothing either.
  const QJsonObject chosen = Guest().Ask("choose 0 4");
  const QJsonObject button = chosen[QLatin1String("buttons")].toArray()[0].toObject();
  EXPECT_EQ(Text(button, "caption"), "COM4");
  EXPECT_NE(Text(button, "tooltip").find("QEMU USB SERIAL"), std::string::npos)
      << Text(button, "tooltip");
  EXPECT_TRUE(TerminalsHeld(chosen).empty());
  EXPECT_TRUE(Guest().usb[0].heard.empty());
}

class ThroughEachDriver : public OnTheRealKernel, public ::testing::WithParamInterface<int> {
 protected:
  DriveEnd& Drive() { return GetParam() == 1 ? Guest().uart[0] : Guest().usb[0]; }
};

TEST_P(ThroughEachDriver, ReadsTheDriveAndCorrectsItAt19200_7E1) {
  OnlyFirstAdapter();
  const int port = GetParam();
  Guest().Ask("choose 0 " + std::to_string(port));

  const QJsonObject held = Guest().Ask("hold " + std::to_string(port));
  ASSERT_TRUE(held[QLatin1String("held")].toBool()) << Text(held, "error");
  EXPECT_EQ(Text(held, "lineSettings"), "19200,E,7,1");
  Guest().Ask("release");

  QJsonObject shown = Guest().Ask("refresh");
  EXPECT_EQ(Text(shown, "message"), "");
  EXPECT_EQ(Text(shown, "frame"), "RQN+ Frame B");
  EXPECT_EQ(Text(shown, "brakeSwitch"), "Not Fitted");
  ASSERT_TRUE(shown[QLatin1String("fixOffered")].toBool());
  EXPECT_FALSE(shown[QLatin1String("portOpen")].toBool());

  shown = Guest().Ask("fix");
  // Confirmed in full and read back as fitted: the readout says it all.
  EXPECT_EQ(Text(shown, "message"), "");
  EXPECT_EQ(Text(shown, "brakeSwitch"), "Fitted");
  EXPECT_FALSE(shown[QLatin1String("fixOffered")].toBool());
  EXPECT_EQ(Drive().heard, (std::vector<std::string>{"II", "PB", "DL", "DF", "DB", "II", "PB",
                                                     "DB", "!1>1111", "DB>00", "!3>3333",
                                                     "!1>0000", "II", "PB", "DL", "DF", "DB"}));
  EXPECT_TRUE(TerminalsHeld(shown).empty());
}

INSTANTIATE_TEST_SUITE_P(Drivers, ThroughEachDriver, ::testing::Values(1, 4),
                         [](const auto& row) {
                           return std::string(row.param == 1 ? "Uart8250" : "FtdiSio");
                         });

TEST_F(OnTheRealKernel, ADriveGoneSilentIsNoAnswerNotAFailedLine) {
  OnlyFirstAdapter();
  Guest().uart[1].present = false;
  Guest().Ask("choose 0 2");
  const QJsonObject shown = Guest().Ask("refresh");
  EXPECT_NE(Text(shown, "message").find("No drive answered"), std::string::npos)
      << Text(shown, "message");
  EXPECT_EQ(Text(shown, "message").find("stopped working"), std::string::npos);
  Guest().uart[1].present = true;
}

TEST_F(OnTheRealKernel, AnAdapterPulledDuringARefreshIsAFailedLineAndThePortIsClosed) {
  OnlyFirstAdapter();
  Guest().Ask("choose 0 4");
  Guest().usb[0].onFrame = [](const sim::Frame& f) {
    return f.mnemonic == "II" ? Action::PullAdapter : Action::Answer;
  };
  const QJsonObject shown = Guest().Ask("refresh", 30s);
  EXPECT_NE(Text(shown, "message").find("stopped working"), std::string::npos)
      << Text(shown, "message");
  EXPECT_EQ(Text(shown, "frame"), "");
  EXPECT_FALSE(shown[QLatin1String("portOpen")].toBool());
  EXPECT_TRUE(TerminalsHeld(shown).empty());
}

struct PullCase {
  const char* write;
  const char* told;  // what the message says of the write the line failed at
};

class PulledDuringAWrite : public OnTheRealKernel,
                           public ::testing::WithParamInterface<PullCase> {};

TEST_P(PulledDuringAWrite, IsToldWriteByWriteAndThePortIsClosed) {
  OnlyFirstAdapter();
  Guest().Ask("choose 0 4");
  ASSERT_TRUE(Guest().Ask("refresh")[QLatin1String("fixOffered")].toBool());
  const std::string write = GetParam().write;
  Guest().usb[0].onFrame = [write](const sim::Frame& f) {
    return f.writeText == write ? Action::PullAdapter : Action::Answer;
  };
  const QJsonObject shown = Guest().Ask("fix", 30s);
  const std::string message = Text(shown, "message");
  EXPECT_NE(message.find("may be left unlocked"), std::string::npos) << message;
  EXPECT_NE(message.find(std::string("The line failed before the drive answered ") +
                         GetParam().told),
            std::string::npos)
      << message;
  EXPECT_FALSE(shown[QLatin1String("portOpen")].toBool());
  EXPECT_TRUE(TerminalsHeld(shown).empty());
  EXPECT_EQ(Guest().usb[0].heard.back(), write);
}

INSTANTIATE_TEST_SUITE_P(
    EachWrite, PulledDuringAWrite,
    ::testing::Values(PullCase{"!1>1111", "unlocking its parameters"},
                      PullCase{"DB>00", "setting its brake switch to Fitted"},
                      PullCase{"!3>3333", "saving the new setting"},
                      PullCase{"!1>0000", "locking its parameters again"}),
    [](const auto& row) { return std::to_string(row.index + 1) + "Of4"; });

TEST_F(OnTheRealKernel, AnAdapterPluggedBetweenRefreshesIsFollowedByItsSerialNotItsNumber) {
  OnlyFirstAdapter();
  // A correction through adapter 0 that the drive never confirmed: the line went at the lock.
  Guest().Ask("choose 0 4");
  ASSERT_TRUE(Guest().Ask("refresh")[QLatin1String("fixOffered")].toBool());
  Guest().usb[0].onFrame = [](const sim::Frame& f) {
    return f.writeText == "!1>0000" ? Action::PullAdapter : Action::Answer;
  };
  Guest().Ask("fix", 30s);
  Guest().usb[0].onFrame = nullptr;

  // Adapter 1 comes first and takes ttyUSB0 (COM4); adapter 0 comes back as ttyUSB1 (COM5).
  Guest().usb[1].drive.values().brakeSwitch = 0;  // its drive reads Fitted: nothing to offer
  Guest().Plug(1);
  ASSERT_EQ(Devices(Guest().Ask("wait-ports 4")).back(), "/dev/ttyUSB0");
  Guest().Plug(0);
  const QJsonObject ports = Guest().Ask("wait-ports 5");
  ASSERT_EQ(Devices(ports).size(), 5U);
  EXPECT_NE(Text(PortOf(ports, "/dev/ttyUSB1"), "key").find("RQNA1"), std::string::npos);

  // The button still stands for adapter 0, now COM5; the drive behind it reads Fitted (the
  // brake switch write went through), yet the correction is offered again, as it was not
  // confirmed.
  QJsonObject shown = Guest().Ask("refresh");
  const QJsonObject button = shown[QLatin1String("buttons")].toArray()[0].toObject();
  EXPECT_EQ(Text(button, "caption"), "COM5");
  EXPECT_NE(Text(button, "tooltip").find("ttyUSB1"), std::string::npos) << Text(button, "tooltip");
  EXPECT_EQ(Text(shown, "brakeSwitch"), "Fitted");
  EXPECT_TRUE(shown[QLatin1String("fixOffered")].toBool());
  EXPECT_FALSE(Guest().usb[0].heard.empty());

  // COM4 is now adapter 1, whose drive was never part of that correction.
  Guest().Ask("choose 0 4");
  shown = Guest().Ask("refresh");
  EXPECT_EQ(Text(shown, "brakeSwitch"), "Fitted");
  EXPECT_FALSE(shown[QLatin1String("fixOffered")].toBool());
  EXPECT_EQ(Guest().usb[1].heard.front(), "II");
}

TEST_F(OnTheRealKernel, ASecondInstanceOnTheSamePortIsRefusedWithTheLockMessage) {
  OnlyFirstAdapter();
  ASSERT_TRUE(Guest().Ask("hold 4")[QLatin1String("held")].toBool());
  const QJsonObject other = Guest().Ask("second 4");
  EXPECT_NE(Text(other, "message").find("another program is using it"), std::string::npos)
      << Text(other, "message");
  EXPECT_TRUE(Guest().usb[0].heard.empty());
  Guest().Ask("release");
}

TEST_F(OnTheRealKernel, AnFtdiAdapterRunsAtLowLatencyWhileTheToolHoldsIt) {
  OnlyFirstAdapter();
  const QJsonObject before = Guest().Ask("driver 4");
  const QJsonObject held = Guest().Ask("hold 4");
  ASSERT_TRUE(held[QLatin1String("held")].toBool()) << Text(held, "error");
  EXPECT_EQ(Text(held, "latencyTimer"), "1");
  const QJsonObject after = Guest().Ask("release");
  // QEMU's FTDI chip reports 0 where a real one starts at 16: what counts is that it is back.
  EXPECT_NE(Text(before, "latencyTimer"), "1");
  EXPECT_EQ(Text(after, "latencyTimer"), Text(before, "latencyTimer"));
}

TEST_F(OnTheRealKernel, ABuiltInPortTakesOrLeavesTheLowLatencyFlagWithoutAnError) {
  OnlyFirstAdapter();
  const QJsonObject held = Guest().Ask("hold 1");
  EXPECT_TRUE(held[QLatin1String("held")].toBool()) << Text(held, "error");
  Guest().Ask("release");
}

}  // namespace
}  // namespace rqn::vmtest

// Skipped (77) where this machine cannot run the guest.
int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // The runner says what is missing.
  const int status = std::system(RQN_VM_RUN " --check");
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return 77;
  return RUN_ALL_TESTS();
}
