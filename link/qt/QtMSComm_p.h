#pragma once
// What the Qt SerialPort adapter needs of the platform beyond Qt SerialPort itself, one file for
// each platform, chosen by the build: QtMSComm_unix.cpp and QtMSComm_win.cpp.

#include <QSerialPort>
#include <QString>
#include <optional>
#include <string>

#include "LineSettings.h"

namespace rqn::platform {

// Whether Qt's permission error on opening `device` means that this user may not use it; where
// it does not, another program holds the port.
bool LacksPermission(const QString& device);

// What a user who may not use serial devices does about it.
QString PermissionAdvice();

// Takes the just opened `port` for this program alone, as far as opening it did not already;
// false when another program holds it.
bool TakeForThisProgram(QSerialPort& port);

// What reading the settings back from the just opened `port` tells.
struct ReadBack {
  bool hasLine = true;                   // false for a device that sends nothing as bits on a wire
  std::optional<LineSettings> settings;  // nothing when they cannot be read
};
ReadBack ReadSettingsBack(QSerialPort& port);

// Asks the driver of the just opened `port` to pass each received character on at once instead
// of holding short replies back: on Linux the ASYNC_LOW_LATENCY flag, with which ftdi_sio runs
// an FTDI chip's latency timer at 1 ms instead of 16 (a refresh waits for 5 short replies, a
// correction for 12). Returns whether it turned the flag on, to be turned off at closing; false
// where it was on already, where the driver refuses it or where the device has no such setting
// (a pseudo-terminal, Windows, whose FTDI driver keeps the timer in the adapter's settings): the
// port then works as it is, which is no error.
bool AskForLowLatency(QSerialPort& port);
// Turns off again what AskForLowLatency turned on, before the port closes.
void PutBackLatency(QSerialPort& port);

// The system's own code for the last failure of this thread (errno; GetLastError on Windows), for
// support to look up; 0 where there is none.
int LastSystemError();

// Whether `error`, reported by Qt on a port that opened, means that the line has failed (the
// adapter was pulled out, the device went away).
bool IsLineFailure(QSerialPort::SerialPortError error);

// What stays with `device` when ports are counted afresh (MSComm::DeviceKey).
std::string DeviceKey(const QString& device);

// How many received characters wait in the system and have not yet reached Qt's buffer; 0 where
// their arrival wakes the event loop by itself (WakeOnArrival).
qint64 WaitingInSystem(const QSerialPort& port);

// Makes the arrival of characters on `port` end a sleep of its thread's event loop, where it
// would not by itself.
void WakeOnArrival(QSerialPort& port);

}  // namespace rqn::platform
