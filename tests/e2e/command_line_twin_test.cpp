// The command line's twin as a bench script meets it: each command, run as the program with no
// display, against simulated devices on pseudo-terminals in a private /dev (command-line-twin):
// COM1 a frame-B drive reading Not Fitted, COM2 silence, COM3 a drive that refuses the lock,
// COM4 a drive reading Fitted, COM5 a drive to correct, COM6 a drive to correct that is slow to
// answer. Skipped anywhere else.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QDeadlineTimer>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>

namespace {

struct TwinRun {
  int status = -1;
  QString out, err;
};

// The user's folders for one run or more: settings, the service log, a runtime folder.
class UserFolders {
 public:
  QString Data() const { return dir_.filePath(QStringLiteral("data")); }
  QProcessEnvironment Environment(const QString& language) const {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANGUAGE"}) {
      env.remove(QString::fromLatin1(name));
    }
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir_.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), Data());
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir_.path());
    env.insert(QStringLiteral("LC_ALL"), language);
    return env;
  }

 private:
  QTemporaryDir dir_;
};

TwinRun RunTwin(const QStringList& args, const UserFolders& folders,
            const QString& language = QStringLiteral("C.UTF-8")) {
  QProcess program;
  program.setProcessEnvironment(folders.Environment(language));
  program.start(QStringLiteral(RQN_PROGRAM), args);
  TwinRun run;
  // A search gives each port a few seconds; nothing here takes longer.
  if (program.waitForFinished(60000) && program.exitStatus() == QProcess::NormalExit) {
    run.status = program.exitCode();
  } else {
    program.kill();
    program.waitForFinished();
  }
  run.out = QString::fromUtf8(program.readAllStandardOutput());
  run.err = QString::fromUtf8(program.readAllStandardError());
  return run;
}

// The frames a simulated device received, as it logged them: all, or those that hold `text`.
int FramesReceived(const QString& device, const QString& text = {}) {
  QFile log(qEnvironmentVariable("RQN_TWIN_WORK") + QLatin1Char('/') + device +
            QStringLiteral(".log"));
  if (!log.open(QIODevice::ReadOnly)) return -1;
  int count = 0;
  for (const QString& line : QString::fromUtf8(log.readAll()).split(QLatin1Char('\n'))) {
    if (line.contains(QStringLiteral(" <- ")) && line.contains(text)) ++count;
  }
  return count;
}

// Until `device` has received more frames holding `text` than `before`.
bool WaitForFrame(const QString& device, const QString& text, int before) {
  QDeadlineTimer deadline(std::chrono::seconds(30));
  while (FramesReceived(device, text) <= before) {
    if (deadline.hasExpired()) return false;
    QThread::msleep(10);
  }
  return true;
}

class Twin : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!qEnvironmentVariableIsSet("RQN_TWIN_WORK")) {
      GTEST_SKIP() << "runs only inside the command-line-twin test's private /dev";
    }
  }
  UserFolders folders;
};

struct TwinCase {
  const char* name;
  QStringList args;
  int status;
  QStringList out;  // lines standard output holds, in this order
  QString err;      // what standard error says; empty: nothing
};

void PrintTo(const TwinCase& c, std::ostream* os) { *os << c.name; }

class TwinCommand : public Twin, public ::testing::WithParamInterface<TwinCase> {};

TEST_P(TwinCommand, SaysWhatItFoundAndEndsWithItsStatus) {
  const TwinCase& c = GetParam();
  const TwinRun run = RunTwin(c.args, folders);
  EXPECT_EQ(run.status, c.status) << run.err.toStdString();
  const QStringList lines = run.out.split(QLatin1Char('\n'));
  qsizetype from = 0;
  for (const QString& wanted : c.out) {
    const qsizetype at = lines.indexOf(wanted, from);
    EXPECT_GE(at, 0) << "no line \"" << wanted.toStdString() << "\" in:\n" << run.out.toStdString();
    if (at >= 0) from = at + 1;
  }
  if (c.err.isEmpty()) {
    EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
  } else {
    EXPECT_TRUE(run.err.contains(c.err)) << run.err.toStdString();
  }
  if (c.out.isEmpty()) {
    EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
  }
}

QStringList Args(std::initializer_list<const char*> args) {
  QStringList list;
  for (const char* arg : args) list << QString::fromUtf8(arg);
  return list;
}

INSTANTIATE_TEST_SUITE_P(
    CommandLine, TwinCommand,
    ::testing::Values(
        TwinCase{"ReadsThePortOfCom1sButton",
                 Args({"--read"}),
                 0,
                 {QStringLiteral("Frame: RQN+ Frame B"), QStringLiteral("Power rating: 4.0kW 400V"),
                  QStringLiteral("Brake Switch: Not Fitted")},
                 {}},
        TwinCase{"ReadsADeviceByItsPath",
                 Args({"--read", "/dev/ttyS3"}),
                 0,
                 {QStringLiteral("Brake Switch: Fitted")},
                 {}},
        TwinCase{"SilenceIsNoDrive", Args({"--read", "COM2"}), 2, {}, QStringLiteral("COM2")},
        TwinCase{"APortTheComputerHasNotCannotBeOpened",
                 Args({"--read", "COM9"}),
                 3,
                 {},
                 QStringLiteral("COM9 is not a serial port of this computer.")},
        TwinCase{"TheCorrectionWithoutYesIsAMistake", Args({"--fix", "COM5"}), 1, {},
                 QStringLiteral("--yes")},
        TwinCase{"ADriveReadingFittedHasNothingToCorrect",
                 Args({"--fix", "COM4", "--yes"}),
                 5,
                 {QStringLiteral("Brake Switch: Fitted")},
                 QStringLiteral("Nothing was written")},
        TwinCase{"ARefusedLockIsAnUnconfirmedCorrection",
                 Args({"--fix", "COM3", "--yes"}),
                 4,
                 {QStringLiteral("1. !1>1111: ACK"), QStringLiteral("4. !1>0000: NAK")},
                 QStringLiteral("unlocked")},
        TwinCase{"TheSearchListsThePortsWhereADriveAnswered",
                 Args({"--search"}),
                 0,
                 {QStringLiteral("COM1 \u2013 /dev/ttyS0"), QStringLiteral("COM3 \u2013 /dev/ttyS2"),
                  QStringLiteral("COM4 \u2013 /dev/ttyS3"), QStringLiteral("COM5 \u2013 /dev/ttyS4")},
                 {}}),
    [](const auto& row) { return std::string(row.param.name); });

// Messages go to standard error in the user's language, in the window's words.
TEST_F(Twin, SaysWhatWentWrongInTheUsersLanguage) {
  const TwinRun run = RunTwin(Args({"--read", "COM9"}), folders, QStringLiteral("de_DE.UTF-8"));
  EXPECT_EQ(run.status, 3);
  EXPECT_TRUE(run.err.startsWith(QStringLiteral("COM9 ist keine serielle Schnittstelle dieses "
                                                "Computers.")))
      << run.err.toStdString();
  EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
}

TEST_F(Twin, TheCorrectionWithoutYesSendsNothing) {
  const int before = FramesReceived(QStringLiteral("fix"));
  ASSERT_GE(before, 0);
  EXPECT_EQ(RunTwin(Args({"--fix", "COM5", "--json"}), folders).status, 1);
  EXPECT_EQ(FramesReceived(QStringLiteral("fix")), before);
}

TEST_F(Twin, TheReadoutAsJson) {
  const TwinRun run = RunTwin(Args({"--read", "--json", "--note", "Hall 3, SN 4711"}), folders);
  ASSERT_EQ(run.status, 0) << run.err.toStdString();
  QJsonParseError error;
  const QJsonObject json = QJsonDocument::fromJson(run.out.toUtf8(), &error).object();
  ASSERT_EQ(error.error, QJsonParseError::NoError) << run.out.toStdString();
  EXPECT_EQ(run.out.count(QLatin1Char('\n')), 1) << "one object, one line";
  EXPECT_EQ(json[QStringLiteral("command")].toString(), QStringLiteral("read"));
  EXPECT_EQ(json[QStringLiteral("status")].toInt(-1), 0);
  EXPECT_EQ(json[QStringLiteral("port")].toString(), QStringLiteral("COM1"));
  EXPECT_EQ(json[QStringLiteral("device")].toString(), QStringLiteral("/dev/ttyS0"));
  EXPECT_EQ(json[QStringLiteral("note")].toString(), QStringLiteral("Hall 3, SN 4711"));
  const QDateTime at = QDateTime::fromString(json[QStringLiteral("time")].toString(), Qt::ISODate);
  ASSERT_TRUE(at.isValid()) << json[QStringLiteral("time")].toString().toStdString();
  EXPECT_LT(std::abs(at.secsTo(QDateTime::currentDateTimeUtc())), 600);
  const QJsonObject values = json[QStringLiteral("values")].toObject();
  EXPECT_EQ(values[QStringLiteral("frame")].toString(), QStringLiteral("RQN+ Frame B"));
  EXPECT_EQ(values[QStringLiteral("rating")].toString(), QStringLiteral("4.0kW 400V"));
  EXPECT_EQ(values[QStringLiteral("language")].toString(), QStringLiteral("English"));
  EXPECT_EQ(values[QStringLiteral("frequency")].toString(), QStringLiteral("50Hz"));
  EXPECT_EQ(values[QStringLiteral("brakeSwitch")].toString(), QStringLiteral("Not Fitted"));
}

// Silence: every value null, the reason told on standard error, not in the object alone.
TEST_F(Twin, ValuesNotReadAreNullInTheJson) {
  const TwinRun run = RunTwin(Args({"--read", "COM2", "--json"}), folders);
  EXPECT_EQ(run.status, 2);
  const QJsonObject json = QJsonDocument::fromJson(run.out.toUtf8()).object();
  EXPECT_EQ(json[QStringLiteral("status")].toInt(-1), 2);
  const QJsonObject values = json[QStringLiteral("values")].toObject();
  for (const char* name : {"frame", "rating", "language", "frequency", "brakeSwitch"}) {
    ASSERT_TRUE(values.contains(QLatin1String(name))) << name;
    EXPECT_TRUE(values[QLatin1String(name)].isNull()) << name;
  }
  EXPECT_FALSE(run.err.isEmpty());
}

// Ctrl+C (SIGINT) from the bench's terminal, SIGTERM from a service manager.
class TwinInterrupted : public Twin {
 protected:
  // Starts the program with `args`, sends `signal` once `device` has received a frame holding
  // `text`, and returns how it ended.
  TwinRun Interrupt(const QStringList& args, const QString& device, const QString& text,
                    int signal) {
    const int before = FramesReceived(device, text);
    QProcess program;
    program.setProcessEnvironment(folders.Environment(QStringLiteral("C.UTF-8")));
    program.start(QStringLiteral(RQN_PROGRAM), args);
    TwinRun run;
    if (!program.waitForStarted() || !WaitForFrame(device, text, before)) {
      ADD_FAILURE() << "the program did not reach " << device.toStdString();
      program.kill();
    } else {
      ::kill(static_cast<pid_t>(program.processId()), signal);
    }
    if (program.waitForFinished(60000) && program.exitStatus() == QProcess::NormalExit) {
      run.status = program.exitCode();
    }
    run.out = QString::fromUtf8(program.readAllStandardOutput());
    run.err = QString::fromUtf8(program.readAllStandardError());
    return run;
  }
};

// Interrupted once its first write has gone: the four writes run to their end, and the drive's
// answers are told and kept, as the window's close does.
TEST_F(TwinInterrupted, DuringTheWritesRunsThemToTheirEnd) {
  const TwinRun run = Interrupt(Args({"--fix", "COM6", "--yes", "--json"}),
                                QStringLiteral("slowfix"), QStringLiteral("<STX>!1>1111"), SIGINT);
  ASSERT_EQ(run.status, 0) << "killed halfway, or not confirmed: " << run.err.toStdString();
  EXPECT_TRUE(run.err.contains(QStringLiteral("run to their end"))) << run.err.toStdString();
  const QJsonObject json = QJsonDocument::fromJson(run.out.toUtf8()).object();
  EXPECT_TRUE(json[QStringLiteral("confirmed")].toBool()) << run.out.toStdString();
  EXPECT_EQ(json[QStringLiteral("steps")].toArray().size(), 4);
  EXPECT_EQ(FramesReceived(QStringLiteral("slowfix"), QStringLiteral("<STX>!1>0000")), 1)
      << "the lock, the last write, reached the drive";
}

// Interrupted while it waits for a drive that does not answer: it stops at once, says so, and
// says it wrote nothing, in its own status.
TEST_F(TwinInterrupted, DuringAWaitStopsAndSaysNothingWasWritten) {
  const TwinRun run = Interrupt(Args({"--read", "COM2", "--json"}), QStringLiteral("silent"),
                                QString(), SIGTERM);
  EXPECT_EQ(run.status, 130) << run.err.toStdString();
  EXPECT_TRUE(run.err.contains(QStringLiteral("nothing was written"))) << run.err.toStdString();
  const QJsonObject json = QJsonDocument::fromJson(run.out.toUtf8()).object();
  EXPECT_EQ(json[QStringLiteral("status")].toInt(-1), 130) << run.out.toStdString();
}

// A script's reader gone before the output comes (a pipe into a program that Ctrl+C ended):
// the command ends with its own status, and its entry is in the log all the same.
TEST_F(Twin, AReaderGoneFromItsOutputLosesNoEntry) {
  // `true` has ended long before the readout is printed; the shell exits with the program's
  // own status, 128 + 13 where SIGPIPE ended it.
  QProcess shell;
  shell.setProcessEnvironment(folders.Environment(QStringLiteral("C.UTF-8")));
  shell.start(QStringLiteral("bash"),
              {QStringLiteral("-c"), QStringLiteral("\"$0\" \"$@\" | true; exit ${PIPESTATUS[0]}"),
               QStringLiteral(RQN_PROGRAM), QStringLiteral("--read"), QStringLiteral("--json"),
               QStringLiteral("--note"), QStringLiteral("reader gone")});
  ASSERT_TRUE(shell.waitForFinished(60000));
  EXPECT_EQ(shell.exitCode(), 0) << "141: ended by SIGPIPE";
  const QString csv = folders.Data() + QStringLiteral("/gone.csv");
  ASSERT_EQ(RunTwin({QStringLiteral("--export-log"), csv}, folders).status, 0);
  QFile file(csv);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_TRUE(QString::fromUtf8(file.readAll()).contains(QStringLiteral("reader gone")));
}

// A correction the drive did not confirm is remembered: the next readout of that drive says so
// on standard error, as the window says it beside the brake switch, and in the JSON.
TEST_F(Twin, AReadoutSaysACorrectionTheDriveDidNotConfirm) {
  ASSERT_EQ(RunTwin(Args({"--fix", "COM3", "--yes"}), folders).status, 4);
  const TwinRun run = RunTwin(Args({"--read", "COM3", "--json"}), folders);
  ASSERT_EQ(run.status, 0) << run.err.toStdString();
  EXPECT_TRUE(run.err.contains(QStringLiteral("did not confirm"))) << run.err.toStdString();
  const QJsonObject json = QJsonDocument::fromJson(run.out.toUtf8()).object();
  const QJsonObject earlier = json[QStringLiteral("unconfirmedCorrection")].toObject();
  EXPECT_TRUE(earlier[QStringLiteral("through")].toString().startsWith(QStringLiteral("COM3")))
      << run.out.toStdString();
  EXPECT_FALSE(earlier[QStringLiteral("when")].toString().isEmpty());
  const TwinRun other = RunTwin(Args({"--read", "COM1", "--json"}), folders);
  EXPECT_TRUE(QJsonDocument::fromJson(other.out.toUtf8())
                  .object()[QStringLiteral("unconfirmedCorrection")]
                  .isNull())
      << "another drive: " << other.out.toStdString();
}

// The correction as a script reads it, kept in the service log with its note, and the log
// exported as CSV and as the PDF report.
TEST_F(Twin, TheCorrectionAsJsonGoesIntoTheLog) {
  const TwinRun run = RunTwin(Args({"--fix", "COM5", "--yes", "--json", "--note", "Job 12"}), folders);
  ASSERT_EQ(run.status, 0) << run.err.toStdString();
  const QJsonObject json = QJsonDocument::fromJson(run.out.toUtf8()).object();
  EXPECT_EQ(json[QStringLiteral("command")].toString(), QStringLiteral("fix"));
  EXPECT_TRUE(json[QStringLiteral("confirmed")].toBool());
  EXPECT_EQ(json[QStringLiteral("brakeSwitchBefore")].toString(), QStringLiteral("Not Fitted"));
  EXPECT_EQ(json[QStringLiteral("values")].toObject()[QStringLiteral("brakeSwitch")].toString(),
            QStringLiteral("Fitted"))
      << "read back after the writes";
  const QJsonArray steps = json[QStringLiteral("steps")].toArray();
  ASSERT_EQ(steps.size(), 4);
  const QStringList writes{QStringLiteral("!1>1111"), QStringLiteral("DB>00"),
                           QStringLiteral("!3>3333"), QStringLiteral("!1>0000")};
  for (qsizetype i = 0; i < 4; ++i) {
    const QJsonObject step = steps[i].toObject();
    EXPECT_EQ(step[QStringLiteral("write")].toString(), writes[i]);
    EXPECT_EQ(step[QStringLiteral("answer")].toString(), QStringLiteral("ACK"));
    EXPECT_TRUE(step[QStringLiteral("confirmed")].toBool());
  }

  const QString csv = folders.Data() + QStringLiteral("/log.csv");
  const TwinRun exported = RunTwin({QStringLiteral("--export-log"), csv}, folders);
  ASSERT_EQ(exported.status, 0) << exported.err.toStdString();
  QFile file(csv);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QString rows = QString::fromUtf8(file.readAll());
  EXPECT_TRUE(rows.contains(QStringLiteral("Job 12"))) << rows.toStdString();
  EXPECT_TRUE(rows.contains(QStringLiteral("!1>0000"))) << rows.toStdString();

  const QString pdf = folders.Data() + QStringLiteral("/log.pdf");
  ASSERT_EQ(RunTwin({QStringLiteral("--export-log"), pdf}, folders).status, 0);
  QFile report(pdf);
  ASSERT_TRUE(report.open(QIODevice::ReadOnly));
  EXPECT_TRUE(report.read(5) == "%PDF-");
}

}  // namespace
