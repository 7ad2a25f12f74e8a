// RQN+ Product Info: creates the window and runs its event loop until the window is closed.
#include <QApplication>
#include <QSettings>
#include <QTranslator>
#include <memory>

#include "AppIcon.h"
#include "CommandLine.h"
#include "CommandLineOutput.h"
#include "QtLinkParts.h"
#include "QtLinkTrace.h"
#include "StandardError.h"
#include "UiLanguage.h"
#include "frmMain.h"

namespace {

// The port each button stands for, the corrections a drive did not confirm, and the language
// chosen are remembered in the user's settings: the registry on Windows
// (HKEY_CURRENT_USER\Software\RQN+\Product Info), the XDG config folder elsewhere
// (~/.config/RQN+/Product Info.conf). Nothing else is kept.
std::unique_ptr<QSettings> Remembered() {
  return std::make_unique<QSettings>(QStringLiteral("RQN+"), QStringLiteral("Product Info"));
}

}  // namespace

int main(int argc, char** argv) {
  rqn::SendMessagesToStandardError();
  QCoreApplication::setApplicationName(QStringLiteral("rqn-product-info"));
  QCoreApplication::setApplicationVersion(QStringLiteral(RQN_VERSION));

  // The command line is judged before the application object, which would want a display: help,
  // the version and a mistake are answered on a machine without one too, in the language the
  // window would speak.
  QStringList given;
  for (int i = 0; i < argc; ++i) given << QString::fromLocal8Bit(argv[i]);
  const std::unique_ptr<QTranslator> words =
      rqn::LoadOwnTranslation(rqn::LanguageFor(rqn::RememberedLanguageChoice(*Remembered())));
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
  rqn::frmMain window(std::move(link), std::make_unique<rqn::QtLinkTrace>(), Remembered());
  window.show();
  return QApplication::exec();
}
