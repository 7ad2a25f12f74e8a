// RQN+ Product Info: creates the window and runs its event loop until the window is closed.
#include <QApplication>
#include <memory>

#include "AppIcon.h"
#include "QtEventPump.h"
#include "QtMSComm.h"
#include "frmMain.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("RQN+ Product Info"));
  QApplication::setWindowIcon(rqn::AppIcon());
  rqn::frmMain window(std::make_unique<rqn::QtMSComm>(), std::make_unique<rqn::QtEventPump>(),
                      std::make_unique<rqn::SteadyClock>());
  window.show();
  return QApplication::exec();
}
