// The Qt SerialPort adapter's Windows side. Opening a COM port is already exclusive there (no
// sharing), and the completion of Qt's overlapped reads is made to wake the event loop.
#include <windows.h>

#include <QAbstractEventDispatcher>

#include "QtMSComm_p.h"

namespace rqn::platform {

bool LacksPermission(const QString&) {
  // Windows refuses a COM port that another program has open with "access denied".
  return false;
}

QString PermissionAdvice() { return {}; }

bool TakeForThisProgram(QSerialPort&) { return true; }

ReadBack ReadSettingsBack(QSerialPort& port) {
  const HANDLE handle = reinterpret_cast<HANDLE>(port.handle());
  // A port without modem lines is no wire: under Wine, a COM port mapped to a pseudo-terminal
  // (the simulated drive) has none, and keeps 8 data bits without parity as Linux's
  // pseudo-terminals do. Its settings are not checked, as on Linux. Every serial port and USB
  // adapter Windows drives has modem lines.
  DWORD modemLines = 0;
  if (!GetCommModemStatus(handle, &modemLines) && GetLastError() == ERROR_NOT_SUPPORTED) {
    return {false, std::nullopt};
  }
  DCB dcb{};
  dcb.DCBlength = sizeof dcb;
  if (!GetCommState(handle, &dcb)) return {true, std::nullopt};
  LineSettings took;
  took.baud = static_cast<int>(dcb.BaudRate);
  took.dataBits = dcb.ByteSize;
  switch (dcb.Parity) {
    case EVENPARITY:
      took.parity = LineSettings::Parity::Even;
      break;
    case ODDPARITY:
      took.parity = LineSettings::Parity::Odd;
      break;
    case MARKPARITY:
      took.parity = LineSettings::Parity::Mark;
      break;
    case SPACEPARITY:
      took.parity = LineSettings::Parity::Space;
      break;
    default:
      took.parity = LineSettings::Parity::None;
      break;
  }
  switch (dcb.StopBits) {
    case ONE5STOPBITS:
      took.stopBits = LineSettings::StopBits::OneAndHalf;
      break;
    case TWOSTOPBITS:
      took.stopBits = LineSettings::StopBits::Two;
      break;
    default:
      took.stopBits = LineSettings::StopBits::One;
      break;
  }
  return {true, took};
}

int LastSystemError() { return static_cast<int>(GetLastError()); }

bool IsLineFailure(QSerialPort::SerialPortError error) {
  // USB-serial drivers differ in what a pulled adapter gives: ResourceError from most, but some
  // report access denied (PermissionError) or a code Qt does not know (UnknownError). On a port
  // that opened, every error but a wait that timed out means the line is gone.
  return error != QSerialPort::NoError && error != QSerialPort::TimeoutError;
}

// Windows keeps a COM name for each adapter (by its serial number, or by its USB socket for one
// without), so the name stays with the device.
std::string DeviceKey(const QString& device) { return device.toStdString(); }

qint64 WaitingInSystem(const QSerialPort&) { return 0; }

void WakeOnArrival(QSerialPort& port) {
  // Qt reads a Windows serial port with overlapped reads whose completion runs inside the event
  // loop's alertable wait; Qt's event loop then goes on waiting, as no message came, until the
  // next message (the wait's bound), and the characters are seen too late. A wake-up is a message
  // of its own: the wait ends as the characters come.
  QObject::connect(&port, &QSerialPort::readyRead, &port, [] {
    if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance()) {
      dispatcher->wakeUp();
    }
  });
}

// FTDI's Windows driver keeps its latency timer in the adapter's own settings (Device Manager),
// which a program cannot change without administrator rights.
bool AskForLowLatency(QSerialPort&) { return false; }
void PutBackLatency(QSerialPort&) {}

}  // namespace rqn::platform
