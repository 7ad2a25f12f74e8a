#pragma once
// The session on a scripted computer (ScriptedComputer), with what it reports recorded: what the
// user is told, whether a close may go on, and when it has waited long enough for a progress.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "EventWait.h"
#include "ScriptedComputer.h"
#include "Session.h"

namespace rqn::testsupport {

class SessionFixture : public ::testing::Test, public ScriptedComputer {
 public:
  SessionFixture() { Start(); }
  void TearDown() override {
    LetGo();
    session.reset();
    WaitForLink();
  }

  // A start of the program on a computer with `listed` ports, remembering in `remembered`.
  void Start(std::optional<std::vector<PortEntry>> listed = std::nullopt,
             std::shared_ptr<Remembered> remembered = nullptr) {
    LetGo();
    session.reset();
    WaitForLink();
    session = std::make_unique<Session>(NewLine(std::move(listed)), nullptr, std::move(remembered));
    told.clear();
    closesReady = 0;
    progressesDue = 0;
    QObject::connect(session.get(), &Session::told, [this](const Told& t) { told.push_back(t); });
    QObject::connect(session.get(), &Session::closeReady, [this] { ++closesReady; });
    QObject::connect(session.get(), &Session::progressDue, [this] { ++progressesDue; });
    WaitForLink();  // the ports counted as it starts
  }

  // Until the command under way has ended and every thread of the link's with it.
  bool Settle() {
    return WaitUntil([this] { return !session->Busy() && LinkRun::Running() == 0; });
  }
  void Refresh(int button = 0) {
    session->Refresh(button);
    EXPECT_TRUE(Settle()) << "the refresh did not end";
  }
  void Correct(int button = 0) {
    session->Correct(button);
    EXPECT_TRUE(Settle()) << "the correction did not end";
  }

  // The last thing the user was told; empty where nothing was.
  std::string ToldText() const { return told.empty() ? "" : told.back().message.text; }

  std::unique_ptr<Session> session;
  std::vector<Told> told;
  int closesReady = 0;
  int progressesDue = 0;
};

}  // namespace rqn::testsupport
