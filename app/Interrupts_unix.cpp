#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <array>
#include <cerrno>

#include "Interrupts.h"

namespace rqn {

namespace {

constexpr std::array<int, 3> kSignals = {SIGINT, SIGTERM, SIGHUP};

// The handler may only write: a byte to a pipe, read on the thread that made the Interrupts.
int g_pipe[2] = {-1, -1};

void OnSignal(int) {
  const int saved = errno;
  const char byte = 1;
  [[maybe_unused]] const ssize_t written = ::write(g_pipe[1], &byte, 1);
  errno = saved;
}

}  // namespace

struct Interrupts::Hook {
  std::array<struct sigaction, kSignals.size()> before{};
  std::array<bool, kSignals.size()> taken{};
  struct sigaction pipeBefore {};
  bool pipeTaken = false;
};

Interrupts::Interrupts(std::function<void()> interrupted)
    : interrupted_(std::move(interrupted)), hook_(std::make_unique<Hook>()) {
  if (::pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0) return;  // interrupts end it, as before
  auto* notifier = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, this);
  connect(notifier, &QSocketNotifier::activated, this, [this] {
    char bytes[16];
    while (::read(g_pipe[0], bytes, sizeof bytes) > 0) {
    }
    interrupted_();
  });
  // A reader gone from standard output (a pipe's, which the same Ctrl+C ended) makes the write
  // fail, and does not end the program before it is done.
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  hook_->pipeTaken = ::sigaction(SIGPIPE, &ignore, &hook_->pipeBefore) == 0;
  struct sigaction action {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (std::size_t i = 0; i < kSignals.size(); ++i) {
    struct sigaction before {};
    // A signal the caller had ignored (nohup) stays ignored.
    if (::sigaction(kSignals[i], nullptr, &before) != 0 || before.sa_handler == SIG_IGN) continue;
    hook_->taken[i] = ::sigaction(kSignals[i], &action, &hook_->before[i]) == 0;
  }
}

Interrupts::~Interrupts() {
  if (hook_->pipeTaken) ::sigaction(SIGPIPE, &hook_->pipeBefore, nullptr);
  for (std::size_t i = 0; i < kSignals.size(); ++i) {
    if (hook_->taken[i]) ::sigaction(kSignals[i], &hook_->before[i], nullptr);
  }
  for (int& end : g_pipe) {
    if (end >= 0) ::close(end);
    end = -1;
  }
}

}  // namespace rqn
