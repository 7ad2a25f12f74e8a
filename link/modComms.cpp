#include "modComms.h"

#include <exception>

#include "Frames.h"
#include "ReplyAssembler.h"

namespace rqn {

namespace {

// Ends an operation of a command that AbortWait has stopped; trapped like any other failure.
class CommandAborted : public std::exception {
 public:
  const char* what() const noexcept override { return "the command was stopped"; }
};

}  // namespace

modComms::modComms(MSComm& port, EventPump& events, const Clock& clock)
    : MSComm1_(port), events_(events), clock_(clock) {}

bool modComms::OpenComms(std::int16_t portNumber, const std::string& settings) {
  aborted_ = false;
  MSComm1_.SetCommPort(portNumber);
  MSComm1_.SetSettings(settings);
  MSComm1_.SetPortOpen(true);
  MSComm1_.SetInputLen(0);
  MSComm1_.Input();  // whatever waited from before this command is not part of any reply
  MSComm1_.SetInputLen(1);
  return true;
}

bool modComms::CloseComms() {
  try {
    MSComm1_.SetPortOpen(false);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

std::optional<char> modComms::WaitForCharacter(std::int32_t bound) {
  WaitTicks_ = 0;
  if (aborted_) return std::nullopt;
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
    if (aborted_ || WaitTicks_ > bound) return std::nullopt;
  }
  return lastRead.front();
}

std::string modComms::ReceiveReply() {
  ReplyAssembler reply;
  while (reply.state() != ReplyAssembler::State::Ended) {
    const std::int32_t bound = reply.state() == ReplyAssembler::State::WaitingForBlockCheck
                                   ? kBlockCheckWaitBound
                                   : kWaitBound;
    const std::optional<char> c = WaitForCharacter(bound);
    if (!c) {
      reply.GiveUp();
    } else {
      reply.Feed(*c);
    }
  }
  return reply.ReplyText();
}

void modComms::ThrowIfAborted() const {
  if (aborted_) throw CommandAborted();
}

bool modComms::SendPoll(const std::string& pollBody) {
  try {
    ThrowIfAborted();
    MSComm1_.SetOutput(PollFrameFromBody(pollBody));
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
    ThrowIfAborted();
    MSComm1_.SetOutput(PollFrame(mnemonic));
    return ValueTextOf(ReceiveReply());
  } catch (const std::exception&) {
    return {};
  }
}

std::string modComms::WriteParameter(const std::string& writeText) {
  try {
    const std::string frame = WriteFrame(writeText);  // the block check comes before any write
    ThrowIfAborted();
    MSComm1_.SetOutput(frame);
    return ReceiveReply();
  } catch (const std::exception&) {
    return {};
  }
}

void modComms::AbortWait() { aborted_ = true; }

}  // namespace rqn
