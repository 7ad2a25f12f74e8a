#include "ReplyAssembler.h"

#include "Frames.h"

namespace rqn {

ReplyAssembler::State ReplyAssembler::Feed(char c) {
  switch (state_) {
    case State::WaitingForCharacter:
      collected_ += c;
      if (collected_.size() == 1 && (c == kEot || c == kAck || c == kNak)) {
        End(Ending::SingleCharacter, collected_);
      } else if (c == kEtx) {
        state_ = State::WaitingForBlockCheck;
      } else if (collected_.size() >= kMaxReplyLength) {
        End(Ending::TooLong, {});
      }
      break;
    case State::WaitingForBlockCheck:
      blockCheck_ = c;
      if (CalcBcc(collected_) == c) {
        End(Ending::DataReply, std::move(collected_));
        collected_.clear();
      } else {
        End(Ending::BlockCheckWrong, {});
      }
      break;
    case State::Ended:
      break;
  }
  return state_;
}

std::string ReplyAssembler::Taken() const {
  std::string taken = ending_ == Ending::DataReply ? reply_ : collected_;
  if (blockCheck_) taken += *blockCheck_;
  return taken;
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
