#include "ReplyAssembler.h"

#include "Frames.h"

namespace rqn {

ReplyAssembler::State ReplyAssembler::Feed(char c) {
  switch (state_) {
    case State::WaitingForCharacter:
      if (taken_.empty() && (c == kEot || c == kAck || c == kNak)) {
        taken_ = c;
        End(Ending::SingleCharacter, taken_);
        break;
      }
      taken_ += c;
      if (c == kEtx) {
        state_ = State::WaitingForBlockCheck;
      } else if (taken_.size() >= kMaxReplyLength) {
        End(Ending::TooLong, {});
      }
      break;
    case State::WaitingForBlockCheck: {
      const bool matches = CalcBcc(taken_) == c;
      std::string reply = matches ? taken_ : std::string();
      taken_ += c;
      End(matches ? Ending::DataReply : Ending::BlockCheckWrong, std::move(reply));
      break;
    }
    case State::Ended:
      break;
  }
  return state_;
}

void ReplyAssembler::GiveUp() {
  if (state_ != State::Ended) End(Ending::GaveUp, {});
}

void ReplyAssembler::End(Ending ending, std::string reply) {
  ending_ = ending;
  reply_ = std::move(reply);
  state_ = State::Ended;
}

}  // namespace rqn
