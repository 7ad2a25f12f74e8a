// The receiver fed arbitrary line bytes: first its pure state machine, then the whole waiting
// loop over a scripted port, which must reach the same reply within its time bounds.
#include <cstdint>
#include <string>

#include "Check.h"
#include "Frames.h"
#include "ReplyAssembler.h"
#include "ScriptedLine.h"
#include "modComms.h"

using rqn::ReplyAssembler;
using State = ReplyAssembler::State;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string line(reinterpret_cast<const char*>(data), size);

  ReplyAssembler a;
  std::size_t taken = 0;
  while (taken < line.size() && a.state() != State::Ended) a.Feed(line[taken++]);
  // The collected text never passes the length limit; after ETX exactly one more character.
  FUZZ_CHECK(taken <= ReplyAssembler::kMaxReplyLength + 1);
  if (a.state() == State::Ended) {
    const std::string& reply = a.ReplyText();
    FUZZ_CHECK(reply.size() <= ReplyAssembler::kMaxReplyLength);
    if (reply.size() == 1 && taken == 1) {
      FUZZ_CHECK(reply[0] == rqn::kAck || reply[0] == rqn::kNak || reply[0] == rqn::kEot);
    } else if (!reply.empty()) {
      // A data reply: through its first ETX, with the block check that followed it.
      FUZZ_CHECK(reply.back() == rqn::kEtx);
      FUZZ_CHECK(reply.find(rqn::kEtx) == reply.size() - 1);
      FUZZ_CHECK(taken == reply.size() + 1);
      FUZZ_CHECK(rqn::CalcBcc(reply) == line[reply.size()]);
    }
    const std::string before = reply;
    a.Feed('\x03');
    a.GiveUp();
    FUZZ_CHECK(a.state() == State::Ended && a.ReplyText() == before);
  } else {
    FUZZ_CHECK(taken == line.size());
  }

  // The same bytes on a line, 1 ms apart: the loop reaches the same reply, and ends within the
  // bound of one wait past the last character it took.
  rqn::testsupport::ScriptedLine scripted;
  scripted.port.SetPortOpen(true);
  scripted.port.SetInputLen(1);
  scripted.port.Arrive(line, std::chrono::milliseconds(1), std::chrono::milliseconds(1));
  rqn::modComms comms(scripted.port, scripted.pump, scripted.clock);
  const auto start = scripted.clock.Now();
  const std::string reply = comms.ReceiveReply();
  const auto took = scripted.clock.Now() - start;
  FUZZ_CHECK(reply == (a.state() == State::Ended ? a.ReplyText() : std::string()));
  const auto bound = rqn::modComms::kTick * (rqn::modComms::kWaitBound + 1);
  FUZZ_CHECK(took <= std::chrono::milliseconds(1) * static_cast<long>(taken) + bound);
  return 0;
}
