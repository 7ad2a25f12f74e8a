#include <windows.h>

#include <QByteArray>

#include "StandardError.h"

namespace rqn {

void SendMessagesToStandardError() {
  const HANDLE err = GetStdHandle(STD_ERROR_HANDLE);
  if (err == nullptr || err == INVALID_HANDLE_VALUE) return;
  const DWORD type = GetFileType(err);
  if (type == FILE_TYPE_DISK || type == FILE_TYPE_PIPE) {
    qputenv("QT_FORCE_STDERR_LOGGING", QByteArray("1"));
  }
}

}  // namespace rqn
