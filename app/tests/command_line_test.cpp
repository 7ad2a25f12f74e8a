// The program's command line, as a user meets it from a terminal or a script: --help (or /?) and
// --version answer on standard output and exit 0, with no display needed; an unknown option or
// an argument is one line of error and status 1; Qt's own options still work.
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

namespace {

struct Outcome {
  int exitCode = -1;
  bool stillRunning = false;
  QString out, err;
};

// Runs the program with `args`, with no display and no platform chosen unless `platform` is
// given; waits up to `waitMs`, and stops it if it still runs then.
Outcome RunProgram(const QStringList& args, const QString& platform = {}, int waitMs = 10000) {
  QProcess program;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
    env.remove(QString::fromLatin1(name));
  }
  if (!platform.isEmpty()) env.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
  // A runtime folder of its own, as a desktop session gives, so that Qt has nothing to say of it.
  const QTemporaryDir runtime;
  env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
  program.setProcessEnvironment(env);
  program.start(QStringLiteral(RQN_PROGRAM), args);
  Outcome run;
  if (!program.waitForFinished(waitMs)) {
    run.stillRunning = program.state() == QProcess::Running;
    program.kill();
    program.waitForFinished();
  } else {
    run.exitCode = program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
  }
  // Windows writes text with CRLF line ends.
  run.out = QString::fromLocal8Bit(program.readAllStandardOutput())
                .replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  run.err = QString::fromLocal8Bit(program.readAllStandardError())
                .replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return run;
}

TEST(CommandLine, HelpAnswersOnStandardOutputWithoutADisplay) {
  const Outcome run = RunProgram({QStringLiteral("--help")});
  EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
  EXPECT_TRUE(run.out.startsWith(QStringLiteral("Usage: "))) << run.out.toStdString();
  EXPECT_TRUE(run.out.contains(QStringLiteral("--version"))) << run.out.toStdString();
  EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
}

TEST(CommandLine, VersionIsTheProjectsAndQtOptionsMayStandBeside) {
  for (const QStringList& args :
       {QStringList{QStringLiteral("--version")},
        QStringList{QStringLiteral("-platform"), QStringLiteral("offscreen"),
                    QStringLiteral("--version")}}) {
    const Outcome run = RunProgram(args);
    EXPECT_EQ(run.exitCode, 0) << args.join(' ').toStdString();
    EXPECT_EQ(run.out, QStringLiteral("rqn-product-info " RQN_VERSION "\n"))
        << args.join(' ').toStdString();
  }
}

TEST(CommandLine, SlashQuestionMarkIsHelpAndAnArgumentIsAMistake) {
  const Outcome help = RunProgram({QStringLiteral("/?")});
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_TRUE(help.out.startsWith(QStringLiteral("Usage: "))) << help.out.toStdString();
  const Outcome port = RunProgram({QStringLiteral("COM3")}, QStringLiteral("offscreen"));
  EXPECT_EQ(port.exitCode, 1);
  EXPECT_EQ(port.err.trimmed(), QStringLiteral("rqn-product-info: Unexpected argument 'COM3'."))
      << port.err.toStdString();
}

TEST(CommandLine, AnUnknownOptionIsOneLineOfErrorAndNoWindow) {
  const Outcome run = RunProgram({QStringLiteral("--bogus")}, QStringLiteral("offscreen"));
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.err.trimmed(), QStringLiteral("rqn-product-info: Unknown option '--bogus'."))
      << run.err.toStdString();
  EXPECT_TRUE(run.out.isEmpty());
}

// Where there is no display at all (no platform given either), a mistake is still told, not a
// crash of the window system's loading.
TEST(CommandLine, AMistakeIsToldWithoutADisplay) {
  for (const QStringList& args :
       {QStringList{QStringLiteral("--bogus")}, QStringList{QStringLiteral("COM3")},
        QStringList{QStringLiteral("-style"), QStringLiteral("fusion"),
                    QStringLiteral("--bogus")}}) {
    const Outcome run = RunProgram(args);
    EXPECT_EQ(run.exitCode, 1) << args.join(' ').toStdString() << ": " << run.err.toStdString();
    EXPECT_TRUE(run.err.startsWith(QStringLiteral("rqn-product-info: "))) << run.err.toStdString();
    EXPECT_FALSE(run.err.contains(QStringLiteral("platform plugin"))) << run.err.toStdString();
  }
}

TEST(CommandLine, QtsOwnOptionsStillStartTheWindow) {
  const Outcome run = RunProgram({QStringLiteral("-platform"), QStringLiteral("offscreen"),
                                  QStringLiteral("-style"), QStringLiteral("fusion")},
                                 {}, 1500);
  EXPECT_TRUE(run.stillRunning) << "exit " << run.exitCode << ": " << run.err.toStdString();
}

}  // namespace
