// The readout as it goes on the clipboard for a service report.
#include <gtest/gtest.h>

#include "ReadoutReport.h"

namespace rqn {
namespace {

TEST(ReadoutCopy, OneLineAValueWithWhatItIsWhereAndWhen) {
  const ReadoutCopy readout{"1.1.0",        "2026-12-15 19:20:05", "COM3 (/dev/ttyUSB1)",
                            "RQN+ Frame B", " 4.0kW 400V ",        "English",
                            "50Hz",         "Not Fitted",          {},
                            true,           std::nullopt};
  EXPECT_EQ(ReadoutCopyText(readout),
            "RQN+ Product Info 1.1.0\n"
            "Read 2026-12-15 19:20:05 on COM3 (/dev/ttyUSB1)\n"
            "Frame: RQN+ Frame B\n"
            "Power rating: 4.0kW 400V\n"
            "Default Language: English\n"
            "Default Frequency: 50Hz\n"
            "Brake Switch: Not Fitted\n");
}

TEST(ReadoutCopy, AValueThatIsAllBlanksIsEmpty) {
  const ReadoutCopy readout{
      "1.1.0", "2026-12-15 19:20:05", "COM1", "RQN+ Frame ?", "   ", "", "60Hz", "Fitted", {},
      true,    std::nullopt};
  const std::string text = ReadoutCopyText(readout);
  EXPECT_NE(text.find("\nPower rating: \n"), std::string::npos) << text;
  EXPECT_NE(text.find("\nDefault Language: \n"), std::string::npos) << text;
}

// What the drive did not give is said to be not read, not copied as the label shows it: the power
// board stands behind both the frame and the rating.
TEST(ReadoutCopy, SaysWhichValuesWereNotRead) {
  const ReadoutCopy readout{
      "1.1.0",  "2026-12-15 19:20:05", "COM1", "RQN+ Frame ?", "Unknown", "English", "Unknown",
      "Fitted", {"PB", "DF"},          true,   std::nullopt};
  EXPECT_EQ(ReadoutCopyText(readout),
            "RQN+ Product Info 1.1.0\n"
            "Read 2026-12-15 19:20:05 on COM1\n"
            "Frame: not read\n"
            "Power rating: not read\n"
            "Default Language: English\n"
            "Default Frequency: not read\n"
            "Brake Switch: Fitted\n");
}

// The last correction goes on a line of its own, for a service report: what the brake switch
// read before and after, and whether the drive confirmed every write.
TEST(ReadoutCopy, CarriesTheLastCorrection) {
  ReadoutCopy readout{
      "1.1.0",
      "2026-12-15 23:24:09",
      "COM1 (/dev/ttyUSB0)",
      "RQN+ Frame B",
      " 4.0kW 400V",
      "English",
      "50Hz",
      "Fitted",
      {},
      true,
      CorrectionRecord{"2026-12-15 23:24:05", "COM1 (/dev/ttyUSB0)", "Not Fitted", "Fitted", true}};
  EXPECT_EQ(ReadoutCopyText(readout),
            "RQN+ Product Info 1.1.0\n"
            "Read 2026-12-15 23:24:09 on COM1 (/dev/ttyUSB0)\n"
            "Frame: RQN+ Frame B\n"
            "Power rating: 4.0kW 400V\n"
            "Default Language: English\n"
            "Default Frequency: 50Hz\n"
            "Brake Switch: Fitted\n"
            "Correction 2026-12-15 23:24:05: Not Fitted \u2192 Fitted, confirmed by the drive\n");

  // Not confirmed, and not read again: no values on show, the record alone, with its port.
  readout.valuesShown = false;
  readout.correction->after.clear();
  readout.correction->confirmed = false;
  EXPECT_EQ(ReadoutCopyText(readout),
            "RQN+ Product Info 1.1.0\n"
            "Correction 2026-12-15 23:24:05 through COM1 (/dev/ttyUSB0): Not Fitted \u2192 not "
            "read, not confirmed: its parameters may be left unlocked\n");
}

}  // namespace
}  // namespace rqn
