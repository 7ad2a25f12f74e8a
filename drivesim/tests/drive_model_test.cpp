// The simulated drive's own protocol handling: it must cut frames out of any chunking and
// answer like a drive, or the tests that lean on it prove nothing.
#include <gtest/gtest.h>

#include "DriveModel.h"

namespace rqn::sim {
namespace {

TEST(FrameSplitter, FramesSurviveAnyChunkingAndJunk) {
  const std::string stream = std::string(
                                 "~~\x04"
                                 "0000II\x05") +
                             "\x04"
                             "0000\x02"
                             "DB>00\x03;" +
                             "\x04"
                             "0001PB\x05" +
                             "\x04"
                             "0001\x02"
                             "DB>00\x03;" +
                             "\x04"
                             "0000DF\x05";
  for (std::size_t chunk = 1; chunk <= stream.size(); ++chunk) {
    FrameSplitter s;
    std::vector<Frame> frames;
    for (std::size_t i = 0; i < stream.size(); i += chunk) {
      for (Frame& f : s.Feed(std::string_view(stream).substr(i, chunk))) frames.push_back(f);
    }
    // The poll and the write for drive 0001 are not this drive's.
    ASSERT_EQ(frames.size(), 3u) << "chunk " << chunk;
    EXPECT_EQ(frames[0].mnemonic, "II");
    EXPECT_EQ(frames[1].kind, Frame::Kind::Write);
    EXPECT_EQ(frames[1].writeText, "DB>00");
    EXPECT_TRUE(frames[1].blockCheckOk);
    EXPECT_EQ(frames[2].mnemonic, "DF");
  }
}

TEST(DriveModel, AnswersPollsWritesAndUnknowns) {
  DriveModel drive;
  FrameSplitter s;
  auto answer = [&](const std::string& bytes) { return drive.Answer(s.Feed(bytes).at(0)); };
  EXPECT_EQ(answer("\x04"
                   "0000PB\x05"),
            DataReply("PB", "000000001200"));
  EXPECT_EQ(answer("\x04"
                   "0000ZZ\x05"),
            "\x04");
  EXPECT_EQ(answer("\x04"
                   "0000\x02"
                   "DB>00\x03X"),
            "\x15");  // wrong block check: NAK
  EXPECT_EQ(drive.values().brakeSwitch, 1);
  EXPECT_EQ(answer("\x04"
                   "0000\x02"
                   "DB>00\x03;"),
            "\x06");
  EXPECT_EQ(drive.values().brakeSwitch, 0);
  EXPECT_EQ(answer("\x04"
                   "0000\x02"
                   "XX>00\x03\x2E"),
            "\x15");  // unknown mnemonic
}

TEST(DriveModel, ReadableNamesControlCharacters) {
  EXPECT_EQ(Readable("\x04"
                     "0000II\x05"),
            "<EOT>0000II<ENQ>");
  EXPECT_EQ(Readable("\x15\x7f"), "<NAK><7F>");
}

}  // namespace
}  // namespace rqn::sim
