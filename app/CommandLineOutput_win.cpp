#include <windows.h>

#include <cstdio>

#include "CommandLineOutput.h"

namespace rqn {

namespace {

// A file or a pipe that the caller redirected the stream to; none for a program started from
// Explorer or a shortcut.
// A console (the console twin, rqn-product-info.com, in a command prompt) counts too.
bool Redirected(DWORD stream) {
  const HANDLE handle = GetStdHandle(stream);
  if (handle == nullptr || handle == INVALID_HANDLE_VALUE) return false;
  const DWORD type = GetFileType(handle);
  return type == FILE_TYPE_DISK || type == FILE_TYPE_PIPE || type == FILE_TYPE_CHAR;
}

void Box(const QString& text, UINT icon) {
  MessageBoxW(nullptr, reinterpret_cast<const wchar_t*>(text.utf16()), L"RQN+ Product Info",
              MB_OK | icon);
}

// Writes `text` to `stream`: through the console's own call where it is a console (which takes
// every character), in UTF-8 where it is a file or a pipe; nowhere where there is none.
void Say(DWORD stream, const QString& text) {
  if (text.isEmpty()) return;
  QString whole = text;
  if (!whole.endsWith(QLatin1Char('\n'))) whole += QLatin1Char('\n');
  const HANDLE handle = GetStdHandle(stream);
  if (handle == nullptr || handle == INVALID_HANDLE_VALUE) return;
  DWORD written = 0;
  if (GetFileType(handle) == FILE_TYPE_CHAR) {
    WriteConsoleW(handle, reinterpret_cast<const wchar_t*>(whole.utf16()),
                  static_cast<DWORD>(whole.size()), &written, nullptr);
    return;
  }
  const QByteArray bytes = whole.toUtf8();
  WriteFile(handle, bytes.constData(), static_cast<DWORD>(bytes.size()), &written, nullptr);
}

}  // namespace

void SayOnStandardOutput(const QString& text) { Say(STD_OUTPUT_HANDLE, text); }
void SayOnStandardError(const QString& text) { Say(STD_ERROR_HANDLE, text); }

void ShowCommandLineAnswer(const QString& text) {
  if (!Redirected(STD_OUTPUT_HANDLE)) {
    Box(text, MB_ICONINFORMATION);
    return;
  }
  Say(STD_OUTPUT_HANDLE, text);
}

void ShowCommandLineMistake(const QString& text, const QString& hint) {
  if (!Redirected(STD_ERROR_HANDLE)) {
    Box(text + QStringLiteral("\n\n") + hint, MB_ICONERROR);
    return;
  }
  Say(STD_ERROR_HANDLE, QStringLiteral("rqn-product-info: ") + text);
}

}  // namespace rqn
