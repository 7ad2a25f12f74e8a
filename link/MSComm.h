#pragma once
// The one way out to the serial line: the operations of the serial communications component
// that the link uses, and nothing more. The Qt SerialPort adapter (QtMSComm) is the real one;
// tests put a scripted port or a pseudo-terminal behind the same contract.
//
// Every operation either succeeds or throws CommError; none of them blocks waiting for the drive.

#include <cstdint>
#include <string>
#include <vector>

#include "PortDirectory.h"

namespace rqn {

class MSComm {
 public:
  virtual ~MSComm() = default;

  // CommPort: the port number the next opening uses, 1 for the first serial port ("COM1").
  // Throws when the port is open or n is below 1.
  virtual void SetCommPort(std::int16_t n) = 0;

  // Settings: "baud,parity,data bits,stop bits", for example "19200,E,7,1" (parity letters
  // N, E, O, M, S). Takes effect at the next opening. Throws CommError (BadSettings) saying what
  // is wrong with a malformed text; the earlier settings then stay.
  virtual void SetSettings(const std::string& settings) = 0;

  // PortOpen: true opens the port, for this program alone, with the settings; false closes it
  // (closing a closed port does nothing). Throws CommError naming the port and the reason.
  virtual void SetPortOpen(bool open) = 0;
  virtual bool PortOpen() const = 0;

  // InputLen: the most characters one read of Input returns; 0 means every waiting character.
  virtual void SetInputLen(std::int16_t n) = 0;

  // Input: returns at once with the waiting characters, oldest first, up to InputLen, and takes
  // them out of the receive buffer; the empty string when none waits. Characters that arrive
  // while nobody reads wait, in order; none are lost between reads.
  // Throws CommError when the port is not open or the line has failed.
  virtual std::string Input() = 0;

  // Output: sends the whole text in one write, in order, one byte per character.
  // Throws CommError when the port is not open or the write fails.
  virtual void SetOutput(const std::string& text) = 0;

  // InBufferCount: how many received characters wait to be read. The receiver asks it only to
  // know whether it may sleep until the next event, so a wait costs nothing while the line is
  // quiet. Zero when the port is closed.
  virtual int InBufferCount() = 0;

  // Which device port number n stands for now, for a person: "COM1: /dev/ttyUSB0, FT232R USB
  // UART, serial A10K3Z9" where the adapter is known, else just the port and its device. Opens
  // nothing; may be asked whether the port is open or not.
  virtual std::string DescribePort(std::int16_t n) const { return "COM" + std::to_string(n); }

  // The serial ports this computer has now, by number, with what is known of each and what stays
  // with it (PortEntry). Opens nothing.
  virtual std::vector<PortEntry> Ports() const = 0;

  // How messages name the port: "COM1 (/dev/ttyUSB0)", by the device of the last opening; just
  // "COM1" before that, or where the device is the port's own name (Windows).
  virtual std::string PortLabel() const = 0;

  // What stays with the device of the last opening, whatever number it is counted as: on Linux
  // its /dev/serial/by-id name, else its sysfs device path, else its device path; on Windows its
  // COM name, which Windows keeps for each adapter. For remembering something about the drive
  // behind it. Best asked while the port is open: an adapter that has gone leaves only its device
  // path. Opens nothing.
  virtual std::string DeviceKey() const = 0;
};

}  // namespace rqn
