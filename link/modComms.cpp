#include "modComms.h"

#include <exception>

#include "Frames.h"
#include "ReplyAssembler.h"

namespace rqn {

namespace {

// The system's own words on a port's failure, for the trace; empty for any other failure.
std::string DetailsOf(const std::exception& e) {
  const auto* port = dynamic_cast<const CommError*>(&e);
  return port != nullptr && !port->details().empty() ? " (" + port->details() + ")" : "";
}

// A data reply (more than one character) that names another mnemonic than `mnemonic`.
bool IsForAnother(const std::string& reply, const std::string& mnemonic) {
  return reply.size() > 1 && !RepliesTo(reply, mnemonic);
}

// Ends an operation of a command that was stopped; trapped like any other failure.
class CommandStopped : public std::exception {
 public:
  const char* what() const noexcept override { return "the command was stopped"; }
};

}  // namespace

modComms::modComms(MSComm& port, EventPump& events, const Clock& clock, LinkTrace& trace,
                   StopRequest* stop)
    : MSComm1_(port),
      events_(events),
      clock_(clock),
      trace_(trace),
      stop_(stop != nullptr ? stop : &ownStop_),
      commandBegan_(clock.Now()) {}

void modComms::Trace(std::string_view what) {
  if (!trace_.Enabled()) return;
  // One event, one line: a message laid out in lines for a window is joined up, each line break
  // and the indent after it becoming one blank.
  std::string line;
  line.reserve(what.size());
  bool joining = false;
  for (char c : what) {
    if (c == '\n' || (joining && c == ' ')) {
      if (!joining) line += ' ';
      joining = true;
      continue;
    }
    joining = false;
    line += c;
  }
  trace_.Line(TraceLine(clock_.Now() - commandBegan_, line));
}

void modComms::NoteLineFailure(const std::exception& e) {
  if (lineFailure_ || dynamic_cast<const CommandStopped*>(&e) != nullptr) return;
  // Whatever the port threw, the frame did not go or the reply did not come: the line failed,
  // which must never read like a silent drive.
  const auto* failure = dynamic_cast<const CommError*>(&e);
  lineFailure_ = failure != nullptr ? *failure : CommError(CommError::Kind::Other, e.what());
}

bool modComms::OpenComms(std::int16_t portNumber, const std::string& settings) {
  lineFailure_.reset();
  framesSent_ = 0;
  commandBegan_ = clock_.Now();
  try {
    MSComm1_.SetCommPort(portNumber);
    MSComm1_.SetSettings(settings);
    MSComm1_.SetPortOpen(true);
    MSComm1_.SetInputLen(0);
    MSComm1_.Input();  // whatever waited from before this command is not part of any reply
    MSComm1_.SetInputLen(1);
  } catch (const std::exception& e) {
    if (trace_.Enabled()) Trace(std::string("not opened: ") + e.what() + DetailsOf(e));
    throw;
  }
  if (trace_.Enabled()) Trace("opened " + MSComm1_.DescribePort(portNumber) + " at " + settings);
  return true;
}

bool modComms::CloseComms() {
  try {
    const bool wasOpen = MSComm1_.PortOpen();
    MSComm1_.SetPortOpen(false);
    if (wasOpen) Trace("closed");
    return true;
  } catch (const std::exception& e) {
    if (trace_.Enabled()) Trace(std::string("not closed cleanly: ") + e.what() + DetailsOf(e));
    return false;
  }
}

void modComms::Send(const std::string& frame) {
  lastAnswer_ = {};
  try {
    MSComm1_.SetOutput(frame);
  } catch (const std::exception& e) {
    NoteLineFailure(e);
    if (trace_.Enabled()) Trace("not sent " + Readable(frame) + ": " + e.what());
    throw;
  }
  ++framesSent_;
  if (trace_.Enabled()) Trace("sent     " + Readable(frame));
}

std::optional<char> modComms::WaitForCharacter(std::int32_t bound) {
  WaitTicks_ = 0;
  if (Stopped()) return std::nullopt;
  const LinkClock::time_point start = clock_.Now();
  // The bound has passed once WaitTicks is greater than it, that is after bound + 1 ticks.
  const LinkClock::time_point giveUpAt = start + kTick * (bound + 1);
  std::string lastRead;
  while (lastRead.empty()) {
    // Sleep only while nothing waits on the port; a character already buffered is read at once.
    events_.ProcessPendingEvents(MSComm1_.InBufferCount() > 0
                                     ? std::nullopt
                                     : std::optional<LinkClock::time_point>(giveUpAt));
    lastRead = MSComm1_.Input();
    WaitTicks_ = static_cast<std::int32_t>((clock_.Now() - start) / kTick);
    // The bound is tested after the read and wins over a character read in the same pass.
    if (Stopped() || WaitTicks_ > bound) return std::nullopt;
  }
  return lastRead.front();
}

std::string modComms::ReceiveReply() {
  lastAnswer_ = {};
  ReplyAssembler reply;
  std::int32_t bound = kWaitBound;
  try {
    while (reply.state() != ReplyAssembler::State::Ended) {
      bound = reply.state() == ReplyAssembler::State::WaitingForBlockCheck ? kBlockCheckWaitBound
                                                                           : kWaitBound;
      const std::optional<char> c = WaitForCharacter(bound);
      if (!c) {
        reply.GiveUp();
      } else {
        reply.Feed(*c);
      }
    }
  } catch (const std::exception& e) {
    NoteLineFailure(e);
    if (trace_.Enabled()) {
      Trace("failed after " + Readable(reply.Taken()) + " while receiving: " + e.what());
    }
    throw;
  }
  if (trace_.Enabled()) TraceReception(reply, bound);
  lastAnswer_ = {reply.Taken(), reply.ReplyText()};
  return lastAnswer_.reply;
}

void modComms::TraceReception(const ReplyAssembler& reply, std::int32_t bound) {
  using Ending = ReplyAssembler::Ending;
  const std::string taken = reply.Taken();
  switch (reply.ending()) {
    case Ending::SingleCharacter:
    case Ending::DataReply:
      Trace("received " + Readable(taken));
      return;
    case Ending::BlockCheckWrong:
      Trace("received " + Readable(taken) + "  wrong block check (" +
            Readable(std::string(1, CalcBcc(taken.substr(0, taken.size() - 1)))) +
            " expected): no reply");
      return;
    case Ending::TooLong: {
      constexpr std::size_t kShown = 32;
      Trace("received " + Readable(taken.substr(0, kShown)) + "... " +
            std::to_string(taken.size()) + " characters without ETX: no reply");
      return;
    }
    case Ending::GaveUp:
    case Ending::NotYet:
      break;
  }
  const std::string after = taken.empty() ? "" : " after " + Readable(taken);
  if (Stopped()) {
    Trace("stopped waiting" + after + ": the command was stopped");
    return;
  }
  const auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(kTick * (bound + 1));
  Trace("gave up" + after + ": nothing " + (taken.empty() ? "came" : "more came") + " within " +
        std::to_string(waited.count()) + " ms");
}

void modComms::ThrowIfStopped() {
  if (Stopped()) throw CommandStopped();
}

bool modComms::SendPoll(const std::string& pollBody) {
  try {
    ThrowIfStopped();
    Send(PollFrameFromBody(pollBody));
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

std::string modComms::ReadIdentity() {
  if (!SendPoll(PollBody("II"))) return {};
  return DriveIdentityOf(ReceiveReply());
}

std::string modComms::ReadParameter(const std::string& mnemonic) {
  try {
    if (mnemonic.size() != 2) return {};
    ThrowIfStopped();
    Send(PollFrame(mnemonic));
    std::string reply = ReceiveReply();
    // A data reply that names another parameter is no answer to this poll, but most likely the
    // late reply to the one before, whose value would be shown in this one's place: it is passed
    // over, and this poll's own reply, which follows it, is waited for once more.
    if (IsForAnother(reply, mnemonic)) {
      if (trace_.Enabled()) Trace("not a reply to " + mnemonic + ": passed over");
      reply = ReceiveReply();
    }
    if (!RepliesTo(reply, mnemonic)) {
      if (IsForAnother(reply, mnemonic) && trace_.Enabled()) {
        Trace("not a reply to " + mnemonic + ": no value");
      }
      return {};
    }
    return ValueTextOf(reply);
  } catch (const std::exception&) {
    return {};
  }
}

std::string modComms::WriteParameter(const std::string& writeText) {
  try {
    const std::string frame = WriteFrame(writeText);  // the block check comes before any write
    ThrowIfStopped();
    Send(frame);
    return ReceiveReply();
  } catch (const std::exception&) {
    return {};
  }
}

}  // namespace rqn
