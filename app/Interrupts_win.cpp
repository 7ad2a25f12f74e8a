#include <windows.h>

#include <chrono>
#include <condition_variable>
#include <mutex>

#include "Interrupts.h"

namespace rqn {

namespace {

// The console's handler runs on a thread of its own: it posts the call to the thread that made
// the Interrupts, under a lock that the destructor takes too.
std::mutex g_mutex;
std::condition_variable g_gone;
QObject* g_receiver = nullptr;
std::function<void()>* g_interrupted = nullptr;

// A console closed, a user logging off or the system shutting down ends the process as soon as
// the handler returns, or after a few seconds of its own: the handler waits that long for the
// command to end (the writes of a correction take well under it).
constexpr std::chrono::seconds kCloseWait{5};

BOOL WINAPI OnConsoleEvent(DWORD event) {
  std::unique_lock<std::mutex> lock(g_mutex);
  if (g_receiver == nullptr) return FALSE;
  std::function<void()>* interrupted = g_interrupted;
  QMetaObject::invokeMethod(g_receiver, [interrupted] { (*interrupted)(); }, Qt::QueuedConnection);
  if (event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT) {
    g_gone.wait_for(lock, kCloseWait, [] { return g_receiver == nullptr; });
  }
  return TRUE;
}

}  // namespace

struct Interrupts::Hook {
  bool taken = false;
};

Interrupts::Interrupts(std::function<void()> interrupted)
    : interrupted_(std::move(interrupted)), hook_(std::make_unique<Hook>()) {
  {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_receiver = this;
    g_interrupted = &interrupted_;
  }
  hook_->taken = SetConsoleCtrlHandler(OnConsoleEvent, TRUE) != 0;
}

Interrupts::~Interrupts() {
  {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_receiver = nullptr;
    g_interrupted = nullptr;
  }
  g_gone.notify_all();
  if (hook_->taken) SetConsoleCtrlHandler(OnConsoleEvent, FALSE);
}

}  // namespace rqn
