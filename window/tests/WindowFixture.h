#pragma once
// The real window on a scripted computer (ScriptedComputer): a simulated drive answering every
// frame, each command on a thread of the link's as in the program.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>

#include "Display.h"
#include "ScriptedComputer.h"
#include "WindowWait.h"
#include "frmMain.h"

namespace rqn::testsupport {

class WindowFixture : public ::testing::Test, public ScriptedComputer {
 public:
  WindowFixture() { Build(); }
  // Before the test's own members go (a settings folder): what the session still writes there
  // is written by the time its window has gone.
  void TearDown() override {
    gate.Release();
    probeGate.Release();
    window.reset();
    WaitForLink();
  }

  // Makes the window anew, as a start of the program does: on a computer whose serial ports are
  // `listed` (COM1 and COM2 where not given), with `remembered` as what it remembers (in memory
  // alone where null). The drive and its scripted answers stay. Returns once the window has
  // counted its ports.
  // Its commands are kept in `log` where one is given, as the program keeps them.
  void Build(std::optional<std::vector<PortEntry>> listed = std::nullopt,
             std::shared_ptr<Remembered> remembered = nullptr,
             std::shared_ptr<ServiceLog> log = nullptr) {
    gate.Release();
    probeGate.Release();
    window.reset();
    WaitForLink();
    LinkSetup setup = NewLine(std::move(listed));
    auto session = std::make_unique<Session>(std::move(setup), nullptr, std::move(remembered));
    if (log) session->KeepRecordIn(log, "window");
    window = std::make_unique<frmMain>(std::move(session), std::move(log));
    WaitForLink();
  }

  void Refresh() {
    window->CommandRefresh->click();
    Settle();
  }
  void Fix() {
    window->CommandFix->click();
    Settle();
  }
  // Until the command under way has ended, and its result is on show.
  void Settle() { EXPECT_TRUE(WaitForCommand(*window)) << "the command did not end"; }

  // Everything the labels, the fix button and the brake switch colour show.
  using Display = testsupport::Display;
  Display Shown() const { return testsupport::Shown(*window); }
  QColor ButtonText() const { return window->palette().color(QPalette::ButtonText); }

  // The message the last command left for the user; null when it left none.
  QMessageBox* Message() const {
    return window->findChild<QMessageBox*>(QString::fromLatin1(kFailureMessageName));
  }
  // Its text as the user reads it, without the invisible joiners that keep write texts whole.
  std::string MessageText() const {
    return Message() ? Message()->text().remove(QChar(kWordJoiner)).toStdString() : "";
  }
  // Its details, behind "Show Details...": the protocol's texts and the system's words.
  std::string MessageDetails() const {
    return Message() ? Message()->detailedText().toStdString() : "";
  }
  void DismissMessages() {
    for (QMessageBox* box : window->findChildren<QMessageBox*>()) delete box;
  }

  std::unique_ptr<frmMain> window;
};

}  // namespace rqn::testsupport
