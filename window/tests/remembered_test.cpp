// What the window remembers from one start to the next, and when it takes it up: a correction
// the drive did not confirm, kept before its first write went out, and offered again after a
// restart with when and where it was left; an adapter remembered for a button that is plugged in
// after the start.
#include "Remembered.h"

#include <QLabel>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "BrakeSwitchCorrection.h"
#include "WindowFixture.h"

namespace rqn {
namespace {

using namespace std::chrono_literals;

class AcrossStarts : public testsupport::WindowFixture {
 public:
  void SetUp() override { Start(); }
  // A start of the program with the settings of the starts before.
  void Start(std::optional<std::vector<PortEntry>> listed = std::nullopt) {
    Build(std::move(listed), std::make_shared<rqn::Remembered>(File()));
  }
  QString File() const { return dir.filePath(QStringLiteral("settings.ini")); }
  // What a fresh look at the settings finds kept for COM1's device, as a later start would.
  std::optional<UnconfirmedCorrection> KeptForCom1() const {
    return rqn::Remembered(File()).Find(port->keyOf("/dev/ttyS0"));
  }
  // The drive does not answer the lock.
  void LockUnanswered() {
    scriptedAnswer = [](const sim::Frame& f) -> std::optional<std::string> {
      if (f.kind == sim::Frame::Kind::Write && f.writeText == CorrectionWrites()[3]) return "";
      return std::nullopt;
    };
  }

  QTemporaryDir dir;
};

TEST_F(AcrossStarts, AnUnconfirmedCorrectionIsOfferedAgainAfterARestartUntilItIsConfirmed) {
  Refresh();
  LockUnanswered();
  Fix();
  ASSERT_NE(MessageText().find("may be left unlocked"), std::string::npos) << MessageText();

  // The next start, with a drive that reads Fitted: the DB write went through, the lock did not.
  scriptedAnswer = nullptr;
  drive.values().brakeSwitch = 0;
  Start();
  Refresh();
  EXPECT_EQ(Shown().brakeSwitch, QStringLiteral("Fitted"));
  EXPECT_TRUE(Shown().fixShown) << "the drive may be left unlocked";
  const QString tooltip = window->CommandFix->toolTip();
  EXPECT_TRUE(QRegularExpression(QStringLiteral("through COM1 \\(/dev/ttyS0\\) on "
                                                "\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d"))
                  .match(tooltip)
                  .hasMatch())
      << tooltip.toStdString();
  EXPECT_TRUE(window->CommandFix->accessibleDescription().startsWith(tooltip));
  // Said on the window itself, between the brake switch and the fix button, whose caption stays.
  const QLabel* note = window->UnconfirmedNote;
  EXPECT_TRUE(note->isVisibleTo(window.get()));
  EXPECT_EQ(note->text(), tooltip);
  EXPECT_NE(note->text().indexOf(QStringLiteral("may be left unlocked")), -1);
  EXPECT_EQ(window->CommandFix->text(),
            QStringLiteral("Brake Switch Always Fitted on Frame B. Press to Fix"));
  EXPECT_GE(note->geometry().top(), window->BrakeSwitch->geometry().bottom());
  EXPECT_LE(note->geometry().bottom(), window->CommandFix->geometry().top());
  EXPECT_TRUE(window->rect().contains(window->CommandFix->geometry())) << "the window grew for it";
  EXPECT_TRUE(window->rect().contains(note->geometry()));
  EXPECT_GE(note->height(), note->heightForWidth(note->width())) << "every line of it shows";

  // Confirmed in full: forgotten, this run and the next.
  Fix();
  EXPECT_EQ(Message(), nullptr) << MessageText();
  EXPECT_FALSE(Shown().fixShown);
  EXPECT_FALSE(window->UnconfirmedNote->isVisibleTo(window.get()));
  EXPECT_FALSE(KeptForCom1());
  Start();
  Refresh();
  EXPECT_FALSE(Shown().fixShown);
}

// Kept the moment the writes begin: a crash or a flat battery during them loses nothing.
TEST_F(AcrossStarts, AnUnconfirmedCorrectionIsKeptBeforeItsFirstWriteGoesOut) {
  Refresh();
  std::optional<UnconfirmedCorrection> keptAtFirstWrite;
  bool looked = false;
  scriptedAnswer = [&](const sim::Frame& f) -> std::optional<std::string> {
    if (f.kind == sim::Frame::Kind::Write && !looked) {
      looked = true;
      keptAtFirstWrite = KeptForCom1();
    }
    return std::nullopt;
  };
  Fix();
  ASSERT_TRUE(looked);
  ASSERT_TRUE(keptAtFirstWrite) << "nothing was kept when the first write went out";
  EXPECT_EQ(keptAtFirstWrite->through, "COM1 (/dev/ttyS0)");
  EXPECT_FALSE(KeptForCom1()) << "the drive confirmed all four";
}

// A remembered adapter that is not plugged in at the start leaves its button on its default; once
// plugged in, the next command goes to it, and the caption and tooltip follow.
TEST_F(AcrossStarts, AnAdapterPluggedInAfterTheStartIsUsedFromTheNextCommandOn) {
  const PortEntry adapter{3, "/dev/ttyUSB1", "FT232R USB UART (FTDI), serial A10K3Z9",
                          "/dev/serial/by-id/usb-FTDI-A10K3Z9"};
  const std::vector<PortEntry> builtIn = {{1, "/dev/ttyS0", {}, "by-id:/dev/ttyS0"},
                                          {2, "/dev/ttyS1", {}, "by-id:/dev/ttyS1"}};
  Start(std::vector<PortEntry>{builtIn[0], builtIn[1], adapter});
  window->session().GivePort(0, adapter);

  Start(builtIn);  // the next start, without it
  EXPECT_EQ(window->OptionCom1->text(), QStringLiteral("COM1"));
  EXPECT_TRUE(window->OptionCom1->toolTip().contains(QStringLiteral("is not plugged in")))
      << window->OptionCom1->toolTip().toStdString();

  port->listed = std::vector<PortEntry>{builtIn[0], builtIn[1], adapter};  // plugged in now
  port->deviceOf = [](std::int16_t n) {
    return n == 3 ? std::string("/dev/ttyUSB1") : "/dev/ttyS" + std::to_string(n - 1);
  };
  port->keyOf = [adapter](const std::string& device) {
    return device == adapter.device ? adapter.key : "by-id:" + device;
  };
  port->log.clear();
  Refresh();
  EXPECT_EQ(port->log.front(), "CommPort=3");
  EXPECT_EQ(Shown(), testsupport::SimulatedDriveReadout());
  EXPECT_EQ(window->OptionCom1->text(), QStringLiteral("COM3"));
  EXPECT_EQ(window->OptionCom1->toolTip().toStdString(),
            "COM3: /dev/ttyUSB1, FT232R USB UART (FTDI), serial A10K3Z9");
}

}  // namespace
}  // namespace rqn
