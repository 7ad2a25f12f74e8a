// RQN+ Product Info: the one place where the real parts meet. It makes the session on the Qt
// SerialPort adapter, the user's settings and the service log, and either the window that shows
// the session, running its event loop until the window is closed, or, for a command of the
// command line, the twin that runs it without a window.
#include <QApplication>
#include <QTranslator>
#include <memory>

#include "AppIcon.h"
#include "CommandLine.h"
#include "CommandLineOutput.h"
#include "CommandLineRun.h"
#include "Interrupts.h"
#include "QtLinkParts.h"
#include "QtLinkTrace.h"
#include "Remembered.h"
#include "ServiceLog.h"
#include "Session.h"
#include "StandardError.h"
#include "UiLanguage.h"
#include "frmMain.h"

namespace {

// The real parts, made anew on each command's own thread: the Qt SerialPort adapter, that
// thread's event loop, the steady clock; and the trace as the logging category rqn.link (off
// unless the logging rules turn it on).
std::unique_ptr<rqn::Session> RealSession(std::shared_ptr<rqn::Remembered> remembered) {
  rqn::LinkSetup link;
  link.make = [] { return rqn::QtLinkParts(); };
  return std::make_unique<rqn::Session>(std::move(link), std::make_shared<rqn::QtLinkTrace>(),
                                        std::move(remembered));
}

// A command of the twin: Qt Core's application object, no display needed; a PDF report wants
// fonts, which Qt Gui gives without a display on its offscreen platform.
int RunTwin(int argc, char** argv, const rqn::CommandLineAnswer& command,
            const std::shared_ptr<rqn::Remembered>& remembered) {
  const bool pdf = command.kind == rqn::CommandLineAnswer::Kind::ExportLog &&
                   rqn::FormatOfName(command.file) == rqn::ExportFormat::Pdf;
#ifndef Q_OS_WIN
  if (pdf && !qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
  std::unique_ptr<QCoreApplication> app =
      pdf ? std::make_unique<QGuiApplication>(argc, argv)
          : std::make_unique<QCoreApplication>(argc, argv);
  rqn::UiLanguage language;
  language.Apply(remembered->Recall().language);
  auto log = std::make_shared<rqn::ServiceLog>(rqn::ServiceLog::UserLogPath());
  QObject::connect(log.get(), &rqn::ServiceLog::problem, [](const QString& words) {
    rqn::SayOnStandardError(words);
  });
  if (command.kind == rqn::CommandLineAnswer::Kind::ExportLog) {
    return rqn::ExportLog(command, *log);
  }
  // The log opened before the command, so that its note for the next entries is the one the
  // command's output names. No window waits here.
  log->Flush();
  std::unique_ptr<rqn::Session> session = RealSession(remembered);
  session->KeepRecordIn(log, "command line");
  // From here until the log has kept the command's entry, Ctrl+C and the signals that end a
  // program stop the command as Cancel does; a correction's writes run to their end.
  bool interrupted = false;
  const rqn::Interrupts interrupts([&interrupted, &session] {
    interrupted = true;
    if (session) rqn::StopOnInterrupt(*session);
  });
  const int status =
      rqn::RunCommandLine(command, *session, [&log] { log->Flush(); }, interrupted);
  session.reset();  // what it remembers is written
  QCoreApplication::processEvents();  // a problem the log met, said
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  rqn::SendMessagesToStandardError();
  QCoreApplication::setApplicationName(QStringLiteral("rqn-product-info"));
  QCoreApplication::setApplicationVersion(QStringLiteral(RQN_VERSION));

  // The port each button stands for, the corrections a drive did not confirm, and the language
  // chosen, remembered in the user's settings (Remembered).
  const std::shared_ptr<rqn::Remembered> remembered = rqn::Remembered::OfUser();

  // The command line is judged before the application object, which would want a display: help,
  // the version and a mistake are answered on a machine without one too, in the language the
  // window would speak.
  QStringList given;
  for (int i = 0; i < argc; ++i) given << QString::fromLocal8Bit(argv[i]);
  const std::unique_ptr<QTranslator> words =
      rqn::LoadOwnTranslation(rqn::LanguageFor(remembered->Recall().language));
  const rqn::CommandLineAnswer answer =
      rqn::ReadCommandLine(given, QStringLiteral(RQN_VERSION), words.get());
  switch (answer.kind) {
    case rqn::CommandLineAnswer::Kind::Help:
    case rqn::CommandLineAnswer::Kind::Version:
      rqn::ShowCommandLineAnswer(answer.text);
      return rqn::kExitDone;
    case rqn::CommandLineAnswer::Kind::Mistake:
      rqn::ShowCommandLineMistake(answer.text, answer.hint);
      return rqn::kExitMistake;
    case rqn::CommandLineAnswer::Kind::Run:
      break;
    default:
      return RunTwin(argc, argv, answer, remembered);
  }

  QApplication app(argc, argv);  // takes Qt's own options out of the arguments

  QApplication::setApplicationName(QStringLiteral("RQN+ Product Info"));
  QApplication::setWindowIcon(rqn::AppIcon());
  auto log = std::make_shared<rqn::ServiceLog>(rqn::ServiceLog::UserLogPath());
  std::unique_ptr<rqn::Session> session = RealSession(remembered);
  session->KeepRecordIn(log, "window");
  rqn::frmMain window(std::move(session), log);
  window.show();
  return QApplication::exec();
}
