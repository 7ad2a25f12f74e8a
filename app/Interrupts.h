#pragma once
// Ctrl+C, and what a terminal or a service manager sends to end a program (SIGINT, SIGTERM and
// SIGHUP; on Windows Ctrl+C, Ctrl+Break and the console's closing), turned into a call on the
// thread that made this, while it lives. The command line stops its command then as Cancel does in the window: a wait
// ends at once, and a correction whose writes have begun runs them to their end, so that an
// interrupt never leaves a drive's parameters unlocked halfway. A program that must end at once
// is killed.

#include <QObject>
#include <functional>
#include <memory>

namespace rqn {

class Interrupts final : public QObject {
 public:
  explicit Interrupts(std::function<void()> interrupted);
  ~Interrupts() override;

 private:
  struct Hook;  // the platform's own
  std::function<void()> interrupted_;
  std::unique_ptr<Hook> hook_;
};

}  // namespace rqn
