// The readout as it goes on the clipboard for a service report.
#include <gtest/gtest.h>

#include "ReadoutReport.h"

namespace rqn {
namespace {

TEST(ReadoutCopy, OneLineAValueWithWhatItIsWhereAndWhen) {
  const ReadoutCopy readout{"1.1.0",        "2026-12-15 19:20:05", "COM3 (/dev/ttyUSB1)",
                            "RQN+ Frame B", " 4.0kW 400V ",        "English",
                            "50Hz",         "Not Fitted",          {}};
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
      "1.1.0", "2026-12-15 19:20:05", "COM1", "RQN+ Frame ?", "   ", "", "60Hz", "Fitted", {}};
  const std::string text = ReadoutCopyText(readout);
  EXPECT_NE(text.find("\nPower rating: \n"), std::string::npos) << text;
  EXPECT_NE(text.find("\nDefault Language: \n"), std::string::npos) << text;
}

// What the drive did not give is said to be not read, not copied as the label shows it: the power
// board stands behind both the frame and the rating.
TEST(ReadoutCopy, SaysWhichValuesWereNotRead) {
  const ReadoutCopy readout{
      "1.1.0",  "2026-12-15 19:20:05", "COM1", "RQN+ Frame ?", "Unknown", "English", "Unknown",
      "Fitted", {"PB", "DF"}};
  EXPECT_EQ(ReadoutCopyText(readout),
            "RQN+ Product Info 1.1.0\n"
            "Read 2026-12-15 19:20:05 on COM1\n"
            "Frame: not read\n"
            "Power rating: not read\n"
            "Default Language: English\n"
            "Default Frequency: not read\n"
            "Brake Switch: Fitted\n");
}

}  // namespace
}  // namespace rqn
