#pragma once
// The real window on a scripted line, with a simulated drive answering every frame.

#include <gtest/gtest.h>

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <functional>
#include <memory>
#include <optional>
#include <set>

#include "Display.h"
#include "DriveModel.h"
#include "ScriptedLine.h"
#include "frmMain.h"

namespace rqn::testsupport {

class WindowFixture : public ::testing::Test {
 public:
  WindowFixture() { Build(); }

  // Makes the window anew, as a start of the program does: on a computer whose serial ports are
  // `listed` (COM1 and COM2 where not given), with `remembered` as its settings (none where
  // null). The drive and its scripted answers stay.
  void Build(std::optional<std::vector<PortEntry>> listed = std::nullopt,
             std::unique_ptr<QSettings> remembered = nullptr) {
    window.reset();
    auto clockOwned = std::make_unique<FakeClock>();
    clock = clockOwned.get();
    auto portOwned = std::make_unique<ScriptedPort>(*clock);
    port = portOwned.get();
    port->listed = std::move(listed);
    auto pumpOwned = std::make_unique<ScriptedPump>(*clock, *port);
    pump = pumpOwned.get();
    port->respond = [this](const std::string& bytes) {
      for (const sim::Frame& frame : splitter.Feed(bytes)) {
        if (!driveConnected) continue;
        if (!drivesOn.empty() && drivesOn.count(port->commPort) == 0) continue;
        std::optional<std::string> answer;
        if (scriptedAnswer) answer = scriptedAnswer(frame);
        port->Arrive(answer ? *answer : drive.Answer(frame), turnaround);
      }
    };
    window = std::make_unique<frmMain>(std::move(portOwned), std::move(pumpOwned),
                                       std::move(clockOwned), nullptr, std::move(remembered));
  }

  void Refresh() { window->CommandRefresh->click(); }
  void Fix() { window->CommandFix->click(); }

  // Everything the labels, the fix button and the brake switch colour show.
  using Display = testsupport::Display;
  Display Shown() const { return testsupport::Shown(*window); }
  QColor ButtonText() const { return window->palette().color(QPalette::ButtonText); }

  // The mnemonics of the frames sent so far, in order ("II", "PB", "!1", "DB", ...).
  std::vector<std::string> Conversation() const {
    std::vector<std::string> mnemonics;
    sim::FrameSplitter s;
    for (const std::string& bytes : port->frames) {
      for (const sim::Frame& f : s.Feed(bytes)) mnemonics.push_back(f.mnemonic);
    }
    return mnemonics;
  }

  // The message the last command left for the user; null when it left none.
  QMessageBox* Message() const {
    return window->findChild<QMessageBox*>(QString::fromLatin1(kFailureMessageName));
  }
  // Its text as the user reads it, without the invisible joiners that keep write texts whole.
  std::string MessageText() const {
    return Message() ? Message()->text().remove(QChar(kWordJoiner)).toStdString() : "";
  }
  void DismissMessages() {
    for (QMessageBox* box : window->findChildren<QMessageBox*>()) delete box;
  }

  int Openings() const {
    return static_cast<int>(std::count(port->log.begin(), port->log.end(), "PortOpen=true"));
  }

  FakeClock* clock;
  ScriptedPort* port;
  ScriptedPump* pump;
  std::unique_ptr<frmMain> window;
  sim::DriveModel drive;
  sim::FrameSplitter splitter;
  bool driveConnected = true;
  // The port numbers where a drive answers; every one where empty.
  std::set<std::int16_t> drivesOn;
  Duration turnaround = std::chrono::milliseconds(3);
  // Returns an answer to use instead of the drive's (an empty string for silence).
  std::function<std::optional<std::string>(const sim::Frame&)> scriptedAnswer;
};

}  // namespace rqn::testsupport
