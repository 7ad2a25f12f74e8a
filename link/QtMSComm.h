#pragma once
// The serial port component on Qt SerialPort.

#include <QSerialPort>
#include <QString>
#include <chrono>
#include <cstdint>
#include <functional>

#include "CommError.h"
#include "LineSettings.h"
#include "MSComm.h"

namespace rqn {

// The host device that port number n stands for now: "COMn" on Windows; on Linux the n-th serial
// port the system really has (SerialPortOrder.h), taken anew at every call.
QString DeviceForPort(std::int16_t n);

using PortMapping = std::function<QString(std::int16_t)>;

class QtMSComm final : public MSComm {
 public:
  // How long one Output may take to hand its frame to the operating system. A frame is at most a
  // few dozen bytes, which a working driver takes at once; the bound only stops a dead adapter
  // from holding the window.
  static constexpr std::chrono::milliseconds kWriteTimeout{500};

  // `mapping` turns a port number into a device; tests point it at a pseudo-terminal.
  explicit QtMSComm(PortMapping mapping = DeviceForPort);

  void SetCommPort(std::int16_t n) override;
  void SetSettings(const std::string& settings) override;
  void SetPortOpen(bool open) override;
  bool PortOpen() const override;
  void SetInputLen(std::int16_t n) override;
  std::string Input() override;
  void SetOutput(const std::string& text) override;
  int InBufferCount() override;
  std::string DescribePort(std::int16_t n) const override;

  // "COM1 (/dev/ttyS0)": how messages name the port, by the device it was last opened on.
  QString PortLabel() const;

 private:
  void Open();
  void ThrowIfLineFailed();
  [[noreturn]] void FailOpen(CommError::Kind kind, const QString& why);
  std::int64_t WaitingInSystem() const;

  PortMapping mapping_;
  QSerialPort port_;
  std::int16_t commPort_ = 1;
  QString device_;  // the device of the last opening of commPort_; empty before it
  LineSettings settings_;
  std::string settingsText_;
  std::int16_t inputLen_ = 0;
};

}  // namespace rqn
