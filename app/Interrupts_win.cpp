#include <windows.h>

#include <mutex>

#include "Interrupts.h"

namespace rqn {

namespace {

// The console's handler runs on a thread of its own: it posts the call to the thread that made
// the Interrupts, under a lock that the destructor takes too.
std::mutex g_mutex;
QObject* g_receiver = nullptr;
std::function<void()>* g_interrupted = nullptr;

BOOL WINAPI OnConsoleEvent(DWORD event) {
  if (event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT) return FALSE;  // a close ends it
  std::lock_guard<std::mutex> lock(g_mutex);
  if (g_receiver == nullptr) return FALSE;
  std::function<void()>* interrupted = g_interrupted;
  QMetaObject::invokeMethod(g_receiver, [interrupted] { (*interrupted)(); }, Qt::QueuedConnection);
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
  if (hook_->taken) SetConsoleCtrlHandler(OnConsoleEvent, FALSE);
  std::lock_guard<std::mutex> lock(g_mutex);
  g_receiver = nullptr;
  g_interrupted = nullptr;
}

}  // namespace rqn
