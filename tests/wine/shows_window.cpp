// shows-window PROGRAM TITLE [SECONDS]: starts PROGRAM, waits until it shows a top-level window
// titled TITLE, then asks that window to close, as a user closing it would, and waits for the
// program to end. Exits 0 when the window was shown and the program then ended, 1 otherwise (the
// program is stopped then). The installer check uses it on the installed program.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

bool Running(HANDLE process) { return WaitForSingleObject(process, 0) == WAIT_TIMEOUT; }

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: shows-window PROGRAM TITLE [SECONDS]\n");
    return 2;
  }
  const DWORD seconds = argc > 3 ? static_cast<DWORD>(std::atoi(argv[3])) : 30;
  std::string commandLine = std::string("\"") + argv[1] + "\"";
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (!CreateProcessA(argv[1], commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &startup, &process)) {
    std::printf("cannot start %s (error %lu)\n", argv[1], GetLastError());
    return 1;
  }
  const DWORD until = GetTickCount() + seconds * 1000;
  bool shown = false;
  while (!shown && Running(process.hProcess) && static_cast<LONG>(until - GetTickCount()) > 0) {
    const HWND window = FindWindowA(nullptr, argv[2]);
    if (window != nullptr && IsWindowVisible(window)) {
      shown = true;
      PostMessageA(window, WM_CLOSE, 0, 0);
    } else {
      Sleep(100);
    }
  }
  const bool ended = WaitForSingleObject(process.hProcess, 10000) == WAIT_OBJECT_0;
  if (!ended) TerminateProcess(process.hProcess, 1);
  std::printf("%s %s, %s\n", shown ? "shown:" : "not shown:", argv[2],
              ended ? "then it ended" : "and it did not end when asked");
  return shown && ended ? 0 : 1;
}
