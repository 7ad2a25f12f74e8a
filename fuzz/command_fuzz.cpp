// A whole refresh and two whole corrections, as their thread runs them, against a scripted port
// whose answers come from the fuzzer's bytes: the answer to the n-th frame sent is the n-th piece
// of the input (pieces are separated by 0xFF, which is no 7-bit character). What the drive sends
// is untrusted; whatever it is, the commands end in bounded time with the port closed, no write
// frame goes out unless the pre-check in the same opening identified a frame-B drive whose brake
// switch reads "Not Fitted" (or any frame-B drive, after a correction that the drive did not
// confirm in full), and the user is told of every correction that the drive did not confirm.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "BuiltInTables.h"
#include "Check.h"
#include "CorrectionReport.h"
#include "DriveCommands.h"
#include "Frames.h"
#include "KeptCorrections.h"
#include "Readout.h"
#include "ReplyAssembler.h"
#include "ScriptedLine.h"

namespace {

using namespace rqn;
using namespace std::chrono_literals;

const CodeTable& PowerBoards() {
  static const CodeTable table = Filled(PowerBoardTexts());
  return table;
}

ReadoutTables Tables() {
  static const CodeTable languages = Filled(LanguageTexts());
  static const CodeTable frequencies = Filled(FrequencyTexts());
  static const CodeTable brakeSwitch = Filled(BrakeSwitchTexts());
  return {PowerBoards(), languages, frequencies, brakeSwitch};
}

std::vector<std::string> Pieces(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> pieces(1);
  for (std::size_t i = 0; i < size; ++i) {
    if (data[i] == 0xFF) {
      pieces.emplace_back();
    } else {
      pieces.back() += static_cast<char>(data[i]);
    }
  }
  return pieces;
}

// Mirrors what the tool's receiver makes of the answers delivered so far, frame by frame, so
// that the check below knows what the tool saw. Answers arrive at once, so a reception ends
// either on its own or when the buffer runs dry.
class Mirror {
 public:
  std::string Receive(const std::string& delivered) {
    buffer_ += delivered;
    ReplyAssembler a;
    std::size_t i = 0;
    while (i < buffer_.size() && a.state() != ReplyAssembler::State::Ended) a.Feed(buffer_[i++]);
    buffer_.erase(0, i);
    return a.state() == ReplyAssembler::State::Ended ? a.ReplyText() : std::string();
  }
  void Purge() { buffer_.clear(); }

 private:
  std::string buffer_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::string> answers = Pieces(data, size);

  testsupport::ScriptedLine line;
  testsupport::ScriptedPort& port = line.port;
  testsupport::FakeClock& clock = line.clock;
  modComms link(port, line.pump, clock);
  testsupport::KeptCorrections memory;
  const PortRequest request{{}, 0, "COM1", std::nullopt};

  // What each frame was, and what the tool saw in answer, per opening of the port.
  struct Exchange {
    std::string frame, reply;
  };
  std::vector<std::vector<Exchange>> openings;
  Mirror mirror;
  std::size_t next = 0;
  port.respond = [&](const std::string& frame) {
    const std::string answer = next < answers.size() ? answers[next] : std::string();
    ++next;
    port.Arrive(answer, 0ns, 0ns);
    openings.back().push_back({frame, mirror.Receive(answer)});
  };

  // Whether each command told the user something, and what the last readout showed.
  std::vector<bool> told;
  std::optional<ReadoutResult> shown;
  bool offered = false;
  const auto show = [&](const ReadoutResult& readout, const std::string& device) {
    shown = readout;
    offered = readout.Shown() && OffersCorrection(readout.board, readout.brakeSwitchValue,
                                                  memory.Find(device).has_value());
  };
  const auto begin = [&] {
    openings.emplace_back();
    mirror.Purge();  // opening the port empties its receive buffer
    return clock.Now();
  };
  const auto end = [&](LinkClock::time_point start) {
    FUZZ_CHECK(!port.PortOpen());
    // At most 12 frames a command, each waited for at most two bounds per character.
    FUZZ_CHECK(clock.Now() - start <= 12 * 2 * (ReplyAssembler::kMaxReplyLength + 1) *
                                          modComms::kTick * (modComms::kWaitBound + 1));
  };

  {
    const auto start = begin();
    const RefreshResult r = RunRefresh(link, request, Tables(), {});
    end(start);
    show(r.readout, r.at.deviceKey);
    told.push_back(ReadoutMessage(r.at.label, r.readout).has_value());
  }
  for (int i = 0; i < 2; ++i) {
    const auto start = begin();
    const CorrectionResult r = RunCorrection(link, request, Tables(), {nullptr, &memory, {}});
    end(start);
    if (r.readout) show(*r.readout, r.at.deviceKey);
    told.push_back(
        CorrectionMessage(r.at.label, r.outcome, r.readout ? &*r.readout : nullptr).has_value());
  }

  // Whether the writes of the openings before left the drive unconfirmed: all the same port.
  bool unconfirmedBefore = false;
  for (std::size_t k = 0; k < openings.size(); ++k) {
    const std::vector<Exchange>& opening = openings[k];
    int writes = 0;
    int acknowledged = 0;
    for (std::size_t i = 0; i < opening.size(); ++i) {
      if (opening[i].frame.find(kStx) == std::string::npos) continue;
      // A write frame: it must come after II, PB and DB polls of this opening that identified
      // the drive as one the correction is for.
      if (writes == 0) {
        FUZZ_CHECK(i >= 3);
        FUZZ_CHECK(opening[0].frame == PollFrame("II"));
        FUZZ_CHECK(opening[1].frame == PollFrame("PB"));
        FUZZ_CHECK(opening[2].frame == PollFrame("DB"));
        FUZZ_CHECK(DriveIdentityOf(opening[0].reply) == kExpectedIdentity);
        const std::string pb = ValueTextOf(opening[1].reply);
        const std::optional<std::string> board = PowerBoards().Item(PowerBoardCode(pb));
        FUZZ_CHECK(OffersCorrection(board, ValueTextOf(opening[2].reply), unconfirmedBefore));
      }
      ++writes;
      acknowledged += opening[i].reply == std::string(1, kAck);
    }
    // A dead scripted port never happens here: all four go out, whatever the answers.
    FUZZ_CHECK(writes == 0 || writes == 4);
    if (writes > 0) unconfirmedBefore = acknowledged < writes;
    // Whatever the drive did not confirm, the user was told.
    if (unconfirmedBefore && writes > 0) FUZZ_CHECK(told[k]);
  }

  // The labels never show a frame letter the table does not have.
  if (shown && shown->Shown()) {
    FUZZ_CHECK(shown->frame.rfind(std::string(kFrameCaptionPrefix), 0) == 0);
    if (offered) {
      FUZZ_CHECK(shown->frame == "RQN+ Frame B");
      FUZZ_CHECK(shown->brakeSwitch == "Not Fitted" || unconfirmedBefore);
    }
  }
  return 0;
}
