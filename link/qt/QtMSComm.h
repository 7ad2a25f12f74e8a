#pragma once
// The serial port component on Qt SerialPort.

#include <QSerialPort>
#include <QString>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "CommError.h"
#include "LineSettings.h"
#include "MSComm.h"
#include "PortDirectory.h"
#include "SystemPorts.h"

namespace rqn {

class QtMSComm final : public MSComm {
 public:
  // How long one Output may take to hand its frame to the operating system. A frame is at most a
  // few dozen bytes, which a working driver takes at once; the bound only stops a dead adapter
  // from holding the window.
  static constexpr std::chrono::milliseconds kWriteTimeout{500};

  // `ports` says which device a port number opens, asked anew at every opening; tests point it
  // at a pseudo-terminal.
  explicit QtMSComm(std::unique_ptr<PortDirectory> ports = SystemPorts());
  ~QtMSComm() override;
  QtMSComm(const QtMSComm&) = delete;
  QtMSComm& operator=(const QtMSComm&) = delete;

  void SetCommPort(std::int16_t n) override;
  void SetSettings(const std::string& settings) override;
  void SetPortOpen(bool open) override;
  bool PortOpen() const override;
  void SetInputLen(std::int16_t n) override;
  std::string Input() override;
  void SetOutput(const std::string& text) override;
  int InBufferCount() override;
  std::string DescribePort(std::int16_t n) const override;
  std::vector<PortEntry> Ports() const override { return ports_->Ports(); }
  std::string PortLabel() const override { return Label().toStdString(); }
  std::string DeviceKey() const override;

 private:
  // What the line was doing when it failed, for the message.
  enum class Doing { Receiving, Sending };

  QString Label() const;
  void Open();
  void ThrowIfLineFailed(Doing doing);
  // Closes the port, putting back the driver's latency setting first.
  void Close();
  // Closes the port and throws `sentence` ("COM1 cannot be opened: ..."), with the system's words
  // in `details`.
  [[noreturn]] void FailOpen(CommError::Kind kind, const QString& sentence,
                             const QString& details = {});
  // "Line settings asked for: 19200,E,7,1.", for a message's details.
  QString SettingsAskedFor() const;

  std::unique_ptr<PortDirectory> ports_;
  QSerialPort port_;
  std::int16_t commPort_ = 1;
  QString device_;  // the device of the last opening of commPort_; empty before it
  LineSettings settings_;
  std::string settingsText_;
  std::int16_t inputLen_ = 0;
  mutable std::optional<std::string> deviceKey_;  // of the last opening, once asked
  // Whether this opening turned the driver's low latency on, to be turned off at closing.
  bool lowLatencyAsked_ = false;
};

}  // namespace rqn
