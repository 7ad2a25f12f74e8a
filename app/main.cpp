// RQN+ Product Info: creates the window and runs its event loop until the window is closed.
#include <QApplication>
#include <QCommandLineParser>
#include <QSettings>
#include <cstdio>
#include <memory>

#include "AppIcon.h"
#include "QtEventPump.h"
#include "QtLinkTrace.h"
#include "QtMSComm.h"
#include "StandardError.h"
#include "frmMain.h"

namespace {

// The program's own options: only --help and --version. Qt's (-platform, -style, ...) are taken
// by the application object before these are read.
void DescribeOptions(QCommandLineParser& parser) {
  parser.setApplicationDescription(
      QStringLiteral("Reads an RQN+ drive's product information over its serial link, and puts "
                     "a frame-B drive's brake switch back to Fitted."));
  parser.addHelpOption();
  parser.addVersionOption();
}

// Whether the command line asks for help or the version, which are answered without a display.
bool AsksForHelpOrVersion(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const QByteArray arg(argv[i]);
    if (arg == "-h" || arg == "-?" || arg == "--help" || arg == "--help-all" || arg == "-v" ||
        arg == "--version") {
      return true;
    }
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  rqn::SendMessagesToStandardError();
  QCoreApplication::setApplicationName(QStringLiteral("rqn-product-info"));
  QCoreApplication::setApplicationVersion(QStringLiteral(RQN_VERSION));

  if (AsksForHelpOrVersion(argc, argv)) {
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    DescribeOptions(parser);
    parser.parse(QCoreApplication::arguments());  // Qt's own options may stand beside
    if (parser.isSet(QStringLiteral("version"))) parser.showVersion();
    parser.showHelp();  // exits
  }

  QApplication app(argc, argv);
  QCommandLineParser parser;
  DescribeOptions(parser);
  parser.process(app);  // an unknown option: one line on standard error, exit status 1
  if (!parser.positionalArguments().isEmpty()) {
    std::fprintf(stderr, "rqn-product-info: unexpected argument '%s'\n",
                 qPrintable(parser.positionalArguments().constFirst()));
    return 1;
  }

  QApplication::setApplicationName(QStringLiteral("RQN+ Product Info"));
  QApplication::setWindowIcon(rqn::AppIcon());
  // The real parts: the Qt SerialPort adapter, Qt's event loop, the steady clock, and the trace
  // as the logging category rqn.link (off unless the logging rules turn it on).
  // The port each button stands for is remembered in the user's settings: the registry on
  // Windows (HKEY_CURRENT_USER\Software\RQN+\Product Info), the XDG config folder elsewhere
  // (~/.config/RQN+/Product Info.conf). Nothing else is kept.
  rqn::frmMain window(std::make_unique<rqn::QtMSComm>(), std::make_unique<rqn::QtEventPump>(),
                      std::make_unique<rqn::SteadyClock>(), std::make_unique<rqn::QtLinkTrace>(),
                      std::make_unique<QSettings>(QStringLiteral("RQN+"),
                                                  QStringLiteral("Product Info")));
  window.show();
  return QApplication::exec();
}
