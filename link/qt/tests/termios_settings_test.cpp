// The line settings a Linux serial driver reports, read from termios: a row for each way a
// driver may have taken what was asked.
#include "TermiosSettings.h"

#include <gtest/gtest.h>

namespace rqn {
namespace {

using Parity = LineSettings::Parity;
using StopBits = LineSettings::StopBits;

struct TermiosCase {
  const char* name;
  tcflag_t cflag;
  speed_t speed;
  LineSettings read;
};

void PrintTo(const TermiosCase& c, std::ostream* os) { *os << c.name; }

class Termios : public ::testing::TestWithParam<TermiosCase> {};

TEST_P(Termios, ReadsTheLineTheDriverRuns) {
  const TermiosCase& c = GetParam();
  termios tio{};
  tio.c_cflag = c.cflag;
  cfsetospeed(&tio, c.speed);
  cfsetispeed(&tio, c.speed);
  EXPECT_EQ(SettingsOfTermios(tio), c.read);
}

INSTANTIATE_TEST_SUITE_P(
    LineSettings, Termios,
    ::testing::Values(
        TermiosCase{"As19200E71", CS7 | PARENB, B19200, {19200, Parity::Even, 7, StopBits::One}},
        TermiosCase{"Odd", CS7 | PARENB | PARODD, B19200, {19200, Parity::Odd, 7, StopBits::One}},
        TermiosCase{"Mark", CS7 | PARENB | PARODD | CMSPAR, B19200,
                    {19200, Parity::Mark, 7, StopBits::One}},
        TermiosCase{"Space", CS7 | PARENB | CMSPAR, B19200,
                    {19200, Parity::Space, 7, StopBits::One}},
        // CMSPAR without PARENB: no parity at all.
        TermiosCase{"MarkFlagWithoutParity", CS8 | CMSPAR | PARODD, B9600,
                    {9600, Parity::None, 8, StopBits::One}},
        // An adapter that kept 8 data bits without parity, as some USB adapters do.
        TermiosCase{"EightDataBitsNoParity", CS8, B19200, {19200, Parity::None, 8, StopBits::One}},
        TermiosCase{"TwoStopBits", CS7 | PARENB | CSTOPB, B19200,
                    {19200, Parity::Even, 7, StopBits::Two}},
        TermiosCase{"FiveDataBits", CS5, B1200, {1200, Parity::None, 5, StopBits::One}},
        TermiosCase{"SixDataBits", CS6 | PARENB, B2400, {2400, Parity::Even, 6, StopBits::One}},
        // A speed the tool does not name is not told, and not compared.
        TermiosCase{"UnnamedSpeed", CS7 | PARENB, B230400, {0, Parity::Even, 7, StopBits::One}}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace rqn
