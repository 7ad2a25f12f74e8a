#include <windows.h>

#include <cstdio>

#include "CommandLineOutput.h"

namespace rqn {

namespace {

// A file or a pipe that the caller redirected the stream to; none for a program started from
// Explorer or a shortcut.
bool Redirected(DWORD stream) {
  const HANDLE handle = GetStdHandle(stream);
  if (handle == nullptr || handle == INVALID_HANDLE_VALUE) return false;
  const DWORD type = GetFileType(handle);
  return type == FILE_TYPE_DISK || type == FILE_TYPE_PIPE;
}

void Box(const QString& text, UINT icon) {
  MessageBoxW(nullptr, reinterpret_cast<const wchar_t*>(text.utf16()), L"RQN+ Product Info",
              MB_OK | icon);
}

}  // namespace

void ShowCommandLineAnswer(const QString& text) {
  if (!Redirected(STD_OUTPUT_HANDLE)) {
    Box(text, MB_ICONINFORMATION);
    return;
  }
  const QByteArray bytes = text.toLocal8Bit();
  std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stdout);
  std::fflush(stdout);
}

void ShowCommandLineMistake(const QString& text, const QString& hint) {
  if (!Redirected(STD_ERROR_HANDLE)) {
    Box(text + QStringLiteral("\n\n") + hint, MB_ICONERROR);
    return;
  }
  std::fprintf(stderr, "rqn-product-info: %s\n", text.toLocal8Bit().constData());
  std::fflush(stderr);
}

}  // namespace rqn
