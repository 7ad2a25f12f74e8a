// RQN+ Product Info: the one place where the real parts meet. It makes the session on the Qt
// SerialPort adapter and the user's settings, and the window that shows it, and runs the window's
// event loop until the window is closed.
#include <QApplication>
#include <QTranslator>
#include <memory>

#include "AppIcon.h"
#include "CommandLine.h"
#include "CommandLineOutput.h"
#include "QtLinkParts.h"
#include "QtLinkTrace.h"
#include "Remembered.h"
#include "Session.h"
#include "StandardError.h"
#include "UiLanguage.h"
#include "frmMain.h"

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
      return 0;
    case rqn::CommandLineAnswer::Kind::Mistake:
      rqn::ShowCommandLineMistake(answer.text, answer.hint);
      return 1;
    case rqn::CommandLineAnswer::Kind::Run:
      break;
  }

  QApplication app(argc, argv);  // takes Qt's own options out of the arguments

  QApplication::setApplicationName(QStringLiteral("RQN+ Product Info"));
  QApplication::setWindowIcon(rqn::AppIcon());
  // The real parts, made anew on each command's own thread: the Qt SerialPort adapter, that
  // thread's event loop, the steady clock; and the trace as the logging category rqn.link (off
  // unless the logging rules turn it on).
  rqn::LinkSetup link;
  link.make = [] { return rqn::QtLinkParts(); };
  rqn::frmMain window(std::make_unique<rqn::Session>(
      std::move(link), std::make_shared<rqn::QtLinkTrace>(), remembered));
  window.show();
  return QApplication::exec();
}
