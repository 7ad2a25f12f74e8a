// The program's end while an opening it left behind still hangs in the system: the window is
// closed during the opening, the event loop ends, main returns and the program's statics go, and
// only then does the opening return, into a thread that must find nothing it reaches destroyed.
// Run with tests/e2e/slow_open preloaded; under AddressSanitizer any use of what is gone is a
// report, and the exit status says it.
#include <dlfcn.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "FixedPorts.h"
#include "LinkRun.h"
#include "PseudoTerminal.h"
#include "QtLinkParts.h"
#include "QtLinkTrace.h"
#include "QtMSComm.h"
#include "Session.h"
#include "frmMain.h"

namespace {

using HeldOpenings = int (*)();
using ReleaseHeldOpenings = void (*)();
ReleaseHeldOpenings releaseHeld = nullptr;
// Never freed: the opening, when it returns, still finds its device.
rqn::testsupport::PseudoTerminal* pty = nullptr;
rqn::testsupport::PseudoTerminal* held = nullptr;

// The last of the end's handlers (registered first): the opening returns, and its thread runs to
// its end, closing the port, while nothing else of the program is left.
void LetTheOpeningReturn() {
  releaseHeld();
  const auto bound = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (rqn::LinkRun::Running() > 0) {
    if (std::chrono::steady_clock::now() > bound) {
      std::fprintf(stderr, "the opening's thread did not end after the opening returned\n");
      std::_Exit(3);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  std::fprintf(stderr, "the opening returned after the end, and its thread ended cleanly\n");
}

}  // namespace

int main(int argc, char** argv) {
  const auto heldOpenings =
      reinterpret_cast<HeldOpenings>(dlsym(RTLD_DEFAULT, "rqn_held_openings"));
  releaseHeld =
      reinterpret_cast<ReleaseHeldOpenings>(dlsym(RTLD_DEFAULT, "rqn_release_held_openings"));
  if (heldOpenings == nullptr || releaseHeld == nullptr) {
    std::fprintf(stderr, "needs the slow opening preloaded (LD_PRELOAD=librqn_slow_open.so)\n");
    return 77;
  }
  std::atexit(LetTheOpeningReturn);
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // COM1 opens at once, as any port does, so that the run has opened a device before; COM2's
  // opening hangs.
  pty = new rqn::testsupport::PseudoTerminal;
  held = new rqn::testsupport::PseudoTerminal;
  const std::string com1 = pty->SlavePath();
  const std::string com2 = held->SlavePath();
  setenv("RQN_SLOW_OPEN", (com2 + ":held").c_str(), 1);

  QApplication app(argc, argv);
  rqn::LinkSetup link;
  link.make = [com1, com2] {
    return rqn::QtLinkParts(
        std::make_unique<rqn::QtMSComm>(std::make_unique<rqn::testsupport::FixedPorts>(
            [com1, com2](std::int16_t n) { return n == 1 ? com1 : com2; })));
  };
  rqn::frmMain window(std::make_unique<rqn::Session>(
      std::move(link), std::make_shared<rqn::QtLinkTrace>(), nullptr));
  window.show();
  // A refresh on COM1, where nothing answers; then one on COM2, and the window is closed once
  // its opening hangs in the system.
  window.CommandRefresh->click();
  bool onCom2 = false;
  QTimer look;
  QObject::connect(&look, &QTimer::timeout, [&] {
    if (!onCom2 && !window.CommandRunning()) {
      onCom2 = true;
      for (QWidget* message : window.findChildren<QMessageBox*>()) message->close();
      window.OptionCom2->setChecked(true);
      window.CommandRefresh->click();
    }
    if (onCom2 && heldOpenings() >= 1) window.close();
  });
  look.start(5);
  const int status = QApplication::exec();
  if (heldOpenings() != 1) {
    std::fprintf(stderr, "the window closed without an opening held\n");
    return 4;
  }
  return status;
}
