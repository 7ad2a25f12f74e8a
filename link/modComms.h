#pragma once
// The drive link: opens and closes the port, polls and writes the drive by mnemonic, and
// receives its answers one character at a time.
//
// Failures follow two rules. OpenComms, ReceiveReply and ReadIdentity let a failure pass to their
// caller as an exception (CommError from the port). SendPoll, ReadParameter, WriteParameter and
// CloseComms trap every failure inside them and return their failure value instead: false, or
// the empty text. A caller cannot tell a trapped failure from an empty answer.
//
// Traffic is strictly one frame, then at most one reply: nothing is retried and nothing is sent
// back to acknowledge a reply.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "CommError.h"
#include "EventPump.h"
#include "LinkTrace.h"
#include "MSComm.h"
#include "StopRequest.h"

namespace rqn {

class ReplyAssembler;

class modComms {
 public:
  // WaitTicks counts real time, not loop passes, so the bound is the same on any machine.
  // 200 ticks of 5 ms make the wait for each character about one second: a drive answers
  // within a few milliseconds and sends its characters back to back (0.52 ms apart at 19200
  // baud), so a second of silence means nobody will answer, and the engineer is not kept
  // waiting much longer than that.
  static constexpr std::chrono::milliseconds kTick{5};
  static constexpr std::int32_t kWaitBound = 200;
  // The block check character follows ETX at once on a working line; its wait has the same bound.
  static constexpr std::int32_t kBlockCheckWaitBound = 200;

  // `port` is the command's port instance; it, `events`, `clock`, `trace` and `stop` must outlive
  // this object. `trace` hears the conversation, timed from the start of each command. `stop` is
  // how another thread ends the command (StopRequest): once it is asked, a wait under way ends
  // as if the drive were silent and nothing more goes on the line, for every later opening too,
  // but within the correction's writes (BeginWrites). Whoever asks it wakes `events`. Where none
  // is given, the link has one of its own that nobody asks.
  modComms(MSComm& port, EventPump& events, const Clock& clock, LinkTrace& trace = NoTrace(),
           StopRequest* stop = nullptr);

  // Selects the port, gives it the settings, opens it, discards what its receive buffer holds
  // and sets one-character reads. Returns true; a failure at any step throws (CommError) and the
  // later steps are not performed. Forgets the line failure and the frames sent of the opening
  // before.
  bool OpenComms(std::int16_t portNumber, const std::string& settings);

  // Closes the port. False when the port reported a failure while closing; nothing is thrown.
  bool CloseComms();

  // Collects one answer of the drive: the empty text (silence past the bound, a wrong block
  // check, a reply longer than ReplyAssembler::kMaxReplyLength, or a stopped wait), a single
  // ACK/NAK/EOT, or a data reply through ETX without its block check character.
  // A port failure during a read throws.
  std::string ReceiveReply();

  // Sends EOT, the drive address and `pollBody` in one write. True once the port took it, false
  // on any failure. Never waits for an answer.
  bool SendPoll(const std::string& pollBody);

  // Polls II and returns characters 5 to 8 of the reply text: the drive identity, or less (or
  // nothing) for a short reply. Empty without waiting when the poll could not be sent; a port
  // failure while the reply is received throws.
  std::string ReadIdentity();

  // Polls `mnemonic` and returns the value text of the reply, or the empty text on any failure,
  // a reply that names another mnemonic included.
  // A mnemonic that is not exactly two characters puts nothing on the line.
  std::string ReadParameter(const std::string& mnemonic);

  // Sends the write frame for `writeText` and returns the reply text unchanged, or the empty text
  // on any failure.
  std::string WriteParameter(const std::string& writeText);

  // The frames the drive takes as one whole (the correction's writes: the first unlocks its
  // parameters, the last locks them again) lie between BeginWrites and EndWrites. A stop asked
  // meanwhile lets their frames and waits run to their end, and takes effect at EndWrites. False,
  // and nothing begun, where the command was stopped first: then none of them may go out.
  bool BeginWrites() { return stop_->BeginWrites(); }
  void EndWrites() { stop_->EndWrites(); }

  // True once the command was asked to stop, outside the writes: nothing more goes on the line.
  // Within the writes, only once they have ended.
  bool Stopped() const { return stop_->Stops(); }

  // What the port says of the computer's serial ports and of its last opening (MSComm): the
  // commands ask the link, never the port.
  std::vector<PortEntry> Ports() const { return MSComm1_.Ports(); }
  std::string PortLabel() const { return MSComm1_.PortLabel(); }
  std::string DeviceKey() const { return MSComm1_.DeviceKey(); }

  // The answer to the last frame sent: every character its reception took (the block check
  // included), and the reply text made of them. Both empty when nothing came, and when the frame
  // could not be sent. A caller that must tell silence from a garbled or refused answer asks here.
  struct Answer {
    std::string received;
    std::string reply;
  };
  const Answer& LastAnswer() const { return lastAnswer_; }

  std::int32_t WaitTicks() const { return WaitTicks_; }

  // The first failure of the line since the port was opened: what the port reported when a frame
  // could not be sent or a reply could not be read, whether the procedure trapped it or passed it
  // on. A trapped failure reads like an empty answer; a command that must know the difference
  // (one that writes to the drive) asks here.
  const std::optional<CommError>& LineFailure() const { return lineFailure_; }

  // How many frames the port has taken since it was opened.
  int FramesSent() const { return framesSent_; }

 private:
  // One character within `bound` ticks, or nothing when the bound passes or the wait is stopped.
  std::optional<char> WaitForCharacter(std::int32_t bound);
  void ThrowIfStopped();
  // Hands `frame` to the port in one write, telling the trace whether it went.
  void Send(const std::string& frame);
  void TraceReception(const ReplyAssembler& reply, std::int32_t bound);
  void Trace(std::string_view what);
  void NoteLineFailure(const std::exception& e);

  MSComm& MSComm1_;
  EventPump& events_;
  const Clock& clock_;
  LinkTrace& trace_;
  StopRequest ownStop_;  // where the caller gives none
  StopRequest* stop_;
  LinkClock::time_point commandBegan_;
  std::int32_t WaitTicks_ = 0;
  Answer lastAnswer_;
  std::optional<CommError> lineFailure_;
  int framesSent_ = 0;
};

}  // namespace rqn
