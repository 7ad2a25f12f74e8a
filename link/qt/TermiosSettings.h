#pragma once
// The line settings a Linux serial driver reports in termios, as LineSettings. Pure, so that
// the conversion is checked on its own: every port the tests open is a pseudo-terminal, which has
// no line to read back.

#include <termios.h>

#include "LineSettings.h"

namespace rqn {

// What the termios `tio` says of the line: speed (0 for one the tool does not name), data bits,
// parity (mark and space where CMSPAR is set) and stop bits (termios has one or two).
LineSettings SettingsOfTermios(const termios& tio);

}  // namespace rqn
