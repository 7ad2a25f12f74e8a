#include "ReplyAssembler.h"

#include "Frames.h"

namespace rqn {

ReplyAssembler::State ReplyAssembler::Feed(char c) {
  switch (state_) {
    case State::WaitingForCharacter:
      if (collected_.empty() && (c == kEot || c == kAck || c == kNak)) {
        End(std::string(1, c));
        break;
      }
      collected_ += c;
      if (c == kEtx) {
        state_ = State::WaitingForBlockCheck;
      } else if (collected_.size() >= kMaxReplyLength) {
        End({});
      }
      break;
    case State::WaitingForBlockCheck:
      End(CalcBcc(collected_) == c ? std::move(collected_) : std::string());
      break;
    case State::Ended:
      break;
  }
  return state_;
}

void ReplyAssembler::GiveUp() {
  if (state_ != State::Ended) End({});
}

void ReplyAssembler::End(std::string reply) {
  reply_ = std::move(reply);
  collected_.clear();
  state_ = State::Ended;
}

}  // namespace rqn
