// The correction on a scripted line: the pre-check, the four writes, and what the drive's answer
// to each makes of the outcome.
#include <gtest/gtest.h>

#include <functional>

#include "BrakeSwitchCorrection.h"
#include "BuiltInTables.h"
#include "DriveModel.h"
#include "Frames.h"
#include "ScriptedLine.h"

namespace rqn {
namespace {

using namespace std::chrono_literals;
using testsupport::Hex;
using Kind = CorrectionOutcome::Kind;
using Answers = std::array<WriteAnswer, kCorrectionWrites>;
using Mnemonics = std::vector<std::string>;

constexpr WriteAnswer kOk = WriteAnswer::Confirmed;
constexpr WriteAnswer kNotSent = WriteAnswer::NotSent;

// How the line treats one frame.
enum class Fault {
  None,         // the simulated drive answers
  Ack,          // ACK alone
  Nak,          // NAK
  Eot,          // EOT
  Silence,      // nothing
  Garbage,      // a stray character, then the drive's answer
  BadBcc,       // the drive's data reply with a wrong block check
  SendFails,    // the port refuses the frame, and every frame after it
  AnswerFails,  // the frame goes out, then the port fails while its answer is awaited
};

class BrakeSwitchCorrection : public ::testing::Test {
 public:
  void SetUp() override {
    line.port.respond = [this](const std::string& bytes) {
      for (const sim::Frame& frame : splitter.Feed(bytes)) {
        ++frames;
        const Fault fault = faultAt ? faultAt(frames, frame) : Fault::None;
        if (fault == Fault::AnswerFails) {
          // Only reading fails: a frame sent after it would still go out, and be seen.
          line.port.failInputAfterReads = line.port.reads;
          continue;
        }
        line.port.Arrive(AnswerTo(frame, fault), 3ms);
      }
    };
    comms.OpenComms(1, "19200,E,7,1");
  }

  std::string AnswerTo(const sim::Frame& frame, Fault fault) {
    switch (fault) {
      case Fault::Ack:
        return Hex("06");
      case Fault::Nak:
        return Hex("15");
      case Fault::Eot:
        return Hex("04");
      case Fault::Silence:
        return "";
      case Fault::Garbage:
        return "~" + drive.Answer(frame);
      case Fault::BadBcc: {
        std::string answer = drive.Answer(frame);
        answer.back() ^= 0x01;
        return answer;
      }
      default:
        return drive.Answer(frame);
    }
  }

  // The line fails from frame n on (counted from 1 within this opening): `fault` is SendFails or
  // AnswerFails.
  void PortFailsAt(int n, Fault fault) {
    if (fault == Fault::SendFails) {
      line.port.failOutputFrom = line.port.outputs + n;
      return;
    }
    faultAt = [n](int at, const sim::Frame&) { return at == n ? Fault::AnswerFails : Fault::None; };
  }

  CorrectionOutcome Run(bool earlierUnconfirmed = false) {
    return RunBrakeSwitchCorrection(comms, powerBoards, earlierUnconfirmed);
  }

  // The mnemonics of the frames that went out, in order.
  Mnemonics Conversation() const {
    Mnemonics mnemonics;
    sim::FrameSplitter s;
    for (const std::string& bytes : line.port.frames) {
      for (const sim::Frame& f : s.Feed(bytes)) mnemonics.push_back(f.mnemonic);
    }
    return mnemonics;
  }

  testsupport::ScriptedLine line;
  StopRequest stop;
  modComms comms{line.port, line.pump, line.clock, NoTrace(), &stop};
  const CodeTable powerBoards = Filled(PowerBoardTexts());
  sim::DriveModel drive;  // frame B, brake switch Not Fitted
  sim::FrameSplitter splitter;
  int frames = 0;
  std::function<Fault(int, const sim::Frame&)> faultAt;
};

TEST_F(BrakeSwitchCorrection, ConfirmedWritesInOrderAfterThePreCheck) {
  const CorrectionOutcome outcome = Run();
  EXPECT_EQ(outcome.kind, Kind::Written);
  EXPECT_EQ(outcome.answers, (Answers{kOk, kOk, kOk, kOk}));
  EXPECT_TRUE(outcome.AllConfirmed());
  EXPECT_FALSE(outcome.LeftUnconfirmed());
  EXPECT_EQ(Conversation(), (Mnemonics{"II", "PB", "DB", "!1", "DB", "!3", "!1"}));
  // "!1>1111", "DB>00", "!3>3333", "!1>0000", each with ETX and the XOR of the text and ETX,
  // worked out by hand.
  ASSERT_EQ(line.port.frames.size(), 7u);
  EXPECT_EQ(line.port.frames[3], Hex("04 30 30 30 30 02 21 31 3E 31 31 31 31 03 2D"));
  EXPECT_EQ(line.port.frames[4], Hex("04 30 30 30 30 02 44 42 3E 30 30 03 3B"));
  EXPECT_EQ(line.port.frames[5], Hex("04 30 30 30 30 02 21 33 3E 33 33 33 33 03 2F"));
  EXPECT_EQ(line.port.frames[6], Hex("04 30 30 30 30 02 21 31 3E 30 30 30 30 03 2D"));
  EXPECT_EQ(drive.values().brakeSwitch, 0);
}

// One write answered otherwise than with ACK, the others by the drive.
struct WriteCase {
  std::string name;
  std::size_t write;  // 0 to 3
  Fault fault;
  WriteAnswer answer;  // what the correction makes of it
};

void PrintTo(const WriteCase& c, std::ostream* os) { *os << c.name; }

std::vector<WriteCase> WriteCases() {
  const std::vector<std::tuple<const char*, Fault, WriteAnswer>> faults = {
      {"Ack", Fault::Ack, WriteAnswer::Confirmed},
      {"Nak", Fault::Nak, WriteAnswer::Refused},
      {"Eot", Fault::Eot, WriteAnswer::Ended},
      {"NoAnswer", Fault::Silence, WriteAnswer::NoAnswer},
      {"Garbage", Fault::Garbage, WriteAnswer::Garbled},
      {"PortRefusesTheFrame", Fault::SendFails, WriteAnswer::NotSent},
      {"PortFailsAwaitingTheAnswer", Fault::AnswerFails, WriteAnswer::LineFailed},
  };
  std::vector<WriteCase> cases;
  for (std::size_t write = 0; write < kCorrectionWrites; ++write) {
    for (const auto& [name, fault, answer] : faults) {
      cases.push_back({"Write" + std::to_string(write + 1) + name, write, fault, answer});
    }
  }
  return cases;
}

class EachWrite : public BrakeSwitchCorrection, public ::testing::WithParamInterface<WriteCase> {};

TEST_P(EachWrite, OnlyAckConfirmsAndOnlyADeadPortStopsTheSequence) {
  const WriteCase& c = GetParam();
  const int frame = 4 + static_cast<int>(c.write);  // after II, PB and DB
  const bool portFails = c.fault == Fault::SendFails || c.fault == Fault::AnswerFails;
  if (portFails) {
    PortFailsAt(frame, c.fault);
  } else {
    faultAt = [&](int at, const sim::Frame&) { return at == frame ? c.fault : Fault::None; };
  }
  const CorrectionOutcome outcome = Run();

  Answers expected{kOk, kOk, kOk, kOk};
  expected[c.write] = c.answer;
  for (std::size_t later = c.write + 1; portFails && later < kCorrectionWrites; ++later) {
    expected[later] = kNotSent;  // a dead port takes no frames
  }
  EXPECT_EQ(outcome.answers, expected);
  EXPECT_EQ(outcome.kind, portFails ? Kind::CutShort : Kind::Written);
  EXPECT_EQ(outcome.failure.has_value(), portFails);
  // Every write goes out but those after a dead port's failure.
  const int sent = portFails ? static_cast<int>(c.write) + (c.fault == Fault::AnswerFails) : 4;
  EXPECT_EQ(outcome.WritesSent(), sent);
  EXPECT_EQ(static_cast<int>(line.port.frames.size()), 3 + sent);
  EXPECT_EQ(outcome.LeftUnconfirmed(), c.fault != Fault::Ack && sent > 0);
}

INSTANTIATE_TEST_SUITE_P(Correction, EachWrite, ::testing::ValuesIn(WriteCases()),
                         [](const auto& row) { return row.param.name; });

// The pre-check: nothing is written unless this opening identified a drive that needs it.
struct PreCheckCase {
  const char* name;
  std::function<void(BrakeSwitchCorrection&)> arrange;
  bool earlierUnconfirmed;
  Kind kind;
  Mnemonics conversation;
  bool portFailure;
};

void PrintTo(const PreCheckCase& c, std::ostream* os) { *os << c.name; }

class PreCheck : public BrakeSwitchCorrection,
                 public ::testing::WithParamInterface<PreCheckCase> {};

TEST_P(PreCheck, WritesOnlyToADriveThatNeedsIt) {
  const PreCheckCase& c = GetParam();
  c.arrange(*this);
  const CorrectionOutcome outcome = Run(c.earlierUnconfirmed);
  EXPECT_EQ(outcome.kind, c.kind);
  EXPECT_EQ(Conversation(), c.conversation);
  EXPECT_EQ(outcome.failure.has_value(), c.portFailure);
  if (c.kind != Kind::Written) {
    EXPECT_EQ(outcome.WritesSent(), 0);
    EXPECT_FALSE(outcome.LeftUnconfirmed());
  }
}

// A fault on frame n only.
auto FaultOn(int n, Fault fault) {
  return [n, fault](BrakeSwitchCorrection& f) {
    f.faultAt = [n, fault](int at, const sim::Frame&) { return at == n ? fault : Fault::None; };
  };
}
auto PortFailsOn(int n, Fault fault) {
  return [n, fault](BrakeSwitchCorrection& f) { f.PortFailsAt(n, fault); };
}
const Mnemonics kCheck = {"II", "PB", "DB"};
const Mnemonics kWritten = {"II", "PB", "DB", "!1", "DB", "!3", "!1"};

INSTANTIATE_TEST_SUITE_P(
    Correction, PreCheck,
    ::testing::Values(
        PreCheckCase{"IdentityUnanswered",
                     FaultOn(1, Fault::Silence),
                     false,
                     Kind::PreCheckFailed,
                     {"II"},
                     false},
        PreCheckCase{"IdentityGarbled",
                     FaultOn(1, Fault::BadBcc),
                     false,
                     Kind::PreCheckFailed,
                     {"II"},
                     false},
        PreCheckCase{"AnotherIdentity",
                     [](BrakeSwitchCorrection& f) { f.drive.values().identity = "0ABC"; },
                     false,
                     Kind::NotNeeded,
                     {"II"},
                     false},
        PreCheckCase{
            "IdentityRefused", FaultOn(1, Fault::Nak), false, Kind::NotNeeded, {"II"}, false},
        PreCheckCase{"BoardUnanswered",
                     FaultOn(2, Fault::Silence),
                     false,
                     Kind::PreCheckFailed,
                     {"II", "PB"},
                     false},
        PreCheckCase{"BrakeSwitchUnanswered", FaultOn(3, Fault::Silence), false,
                     Kind::PreCheckFailed, kCheck, false},
        PreCheckCase{"FrameC",
                     [](BrakeSwitchCorrection& f) { f.drive.values().powerBoardCode = 31; }, false,
                     Kind::NotNeeded, kCheck, false},
        PreCheckCase{"AlreadyFitted",
                     [](BrakeSwitchCorrection& f) { f.drive.values().brakeSwitch = 0; }, false,
                     Kind::NotNeeded, kCheck, false},
        // The DB write of an unconfirmed correction may have gone through while the lock did not.
        PreCheckCase{"FittedAfterAnUnconfirmedCorrection",
                     [](BrakeSwitchCorrection& f) { f.drive.values().brakeSwitch = 0; }, true,
                     Kind::Written, kWritten, false},
        PreCheckCase{"FrameCAfterAnUnconfirmedCorrection",
                     [](BrakeSwitchCorrection& f) { f.drive.values().powerBoardCode = 31; }, true,
                     Kind::NotNeeded, kCheck, false},
        PreCheckCase{"PortFailsDuringTheIdentity",
                     PortFailsOn(1, Fault::AnswerFails),
                     false,
                     Kind::PreCheckFailed,
                     {"II"},
                     true},
        // The parameter polls trap the failure and read like silence; it is still told apart.
        PreCheckCase{"PortFailsDuringTheBrakeSwitch", PortFailsOn(3, Fault::AnswerFails), false,
                     Kind::PreCheckFailed, kCheck, true},
        PreCheckCase{"PortRefusesTheBoardPoll",
                     PortFailsOn(2, Fault::SendFails),
                     false,
                     Kind::PreCheckFailed,
                     {"II"},
                     true},
        // A window closed during the pre-check: its wait ends, and nothing is written.
        PreCheckCase{"CloseDuringTheCheck",
                     [](BrakeSwitchCorrection& f) {
                       f.faultAt = [&f](int at, const sim::Frame&) {
                         if (at == 2) f.line.pump.At(1ms, [&f] { f.stop.Ask(); });
                         return at == 2 ? Fault::Silence : Fault::None;
                       };
                     },
                     false,
                     Kind::Stopped,
                     {"II", "PB"},
                     false}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(BrakeSwitchCorrection, ACloseDuringTheWritesWaitsForAllFourThenStopsTheCommand) {
  faultAt = [this](int at, const sim::Frame&) {
    if (at == 5) line.pump.At(1ms, [this] { stop.Ask(); });  // while DB>00 is answered
    return Fault::None;
  };
  const CorrectionOutcome outcome = Run();
  EXPECT_EQ(outcome.answers, (Answers{kOk, kOk, kOk, kOk})) << "the close cut a write short";
  EXPECT_EQ(Conversation(), kWritten);
  EXPECT_TRUE(comms.Stopped()) << "once the writes are done, the close takes effect";
  EXPECT_EQ(comms.ReadIdentity(), "");
  EXPECT_EQ(line.port.frames.size(), 7u) << "nothing more goes on the line";
}

TEST(WriteAnswers, OnlyASingleAckConfirms) {
  EXPECT_EQ(ClassifyWriteAnswer(Hex("06"), Hex("06")), WriteAnswer::Confirmed);
  EXPECT_EQ(ClassifyWriteAnswer(Hex("15"), Hex("15")), WriteAnswer::Refused);
  EXPECT_EQ(ClassifyWriteAnswer(Hex("04"), Hex("04")), WriteAnswer::Ended);
  EXPECT_EQ(ClassifyWriteAnswer("", ""), WriteAnswer::NoAnswer);
  EXPECT_EQ(ClassifyWriteAnswer(Hex("7E 06"), ""), WriteAnswer::Garbled);
  // A data reply, even one that carries an ACK, confirms nothing.
  EXPECT_EQ(ClassifyWriteAnswer(Hex("02 06 03 05"), Hex("02 06 03")), WriteAnswer::Unexpected);
  EXPECT_EQ(ClassifyWriteAnswer(Hex("02 44 42 30 03 37"), Hex("02 44 42 30 03")),
            WriteAnswer::Unexpected);
}

}  // namespace
}  // namespace rqn
