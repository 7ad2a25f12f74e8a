// RQN+ Product Info: creates the window and runs its event loop until the window is closed.
#include <QApplication>
#include <memory>

#include "AppIcon.h"
#include "QtEventPump.h"
#include "QtLinkTrace.h"
#include "QtMSComm.h"
#include "StandardError.h"
#include "frmMain.h"

int main(int argc, char** argv) {
  rqn::SendMessagesToStandardError();
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("RQN+ Product Info"));
  QApplication::setWindowIcon(rqn::AppIcon());
  // The real parts: the Qt SerialPort adapter, Qt's event loop, the steady clock, and the trace
  // as the logging category rqn.link (off unless the logging rules turn it on).
  rqn::frmMain window(std::make_unique<rqn::QtMSComm>(), std::make_unique<rqn::QtEventPump>(),
                      std::make_unique<rqn::SteadyClock>(), std::make_unique<rqn::QtLinkTrace>());
  window.show();
  return QApplication::exec();
}
