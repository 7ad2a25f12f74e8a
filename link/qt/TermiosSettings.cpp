#include "TermiosSettings.h"

namespace rqn {

namespace {

int BaudOf(speed_t speed) {
  switch (speed) {
    case B1200:
      return 1200;
    case B2400:
      return 2400;
    case B4800:
      return 4800;
    case B9600:
      return 9600;
    case B19200:
      return 19200;
    case B38400:
      return 38400;
    case B57600:
      return 57600;
    case B115200:
      return 115200;
    default:
      return 0;  // another speed, or one set by number: not told
  }
}

}  // namespace

LineSettings SettingsOfTermios(const termios& tio) {
  LineSettings took;
  took.baud = BaudOf(cfgetospeed(&tio));
  switch (tio.c_cflag & CSIZE) {
    case CS5:
      took.dataBits = 5;
      break;
    case CS6:
      took.dataBits = 6;
      break;
    case CS7:
      took.dataBits = 7;
      break;
    default:
      took.dataBits = 8;
      break;
  }
  const bool odd = (tio.c_cflag & PARODD) != 0;
  if ((tio.c_cflag & PARENB) == 0) {
    took.parity = LineSettings::Parity::None;
  } else if ((tio.c_cflag & CMSPAR) != 0) {
    took.parity = odd ? LineSettings::Parity::Mark : LineSettings::Parity::Space;
  } else {
    took.parity = odd ? LineSettings::Parity::Odd : LineSettings::Parity::Even;
  }
  took.stopBits =
      (tio.c_cflag & CSTOPB) != 0 ? LineSettings::StopBits::Two : LineSettings::StopBits::One;
  return took;
}

}  // namespace rqn
