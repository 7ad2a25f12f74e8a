#include "Frames.h"

#include <stdexcept>

namespace rqn {

char CalcBcc(std::string_view text) {
  if (text.size() > kMaxBlockCheckText) {
    throw std::length_error("block check over more than 32766 characters");
  }
  const std::size_t stx = text.find(kStx);
  const std::size_t from = stx == std::string_view::npos ? 0 : stx + 1;
  unsigned char bcc = 0;
  for (std::size_t i = from; i < text.size(); ++i) {
    bcc = static_cast<unsigned char>(bcc ^ static_cast<unsigned char>(text[i]));
  }
  return static_cast<char>(bcc);
}

std::string PollBody(std::string_view mnemonic) {
  std::string body(mnemonic);
  body += kEnq;
  return body;
}

std::string PollFrameFromBody(std::string_view pollBody) {
  std::string frame(1, kEot);
  frame += kDriveAddress;
  frame += pollBody;
  return frame;
}

std::string PollFrame(std::string_view mnemonic) { return PollFrameFromBody(PollBody(mnemonic)); }

std::string WriteFrame(std::string_view writeText) {
  std::string covered(writeText);
  covered += kEtx;
  const char bcc = CalcBcc(covered);
  std::string frame(1, kEot);
  frame += kDriveAddress;
  frame += kStx;
  frame += covered;
  frame += bcc;
  return frame;
}

std::string ValueTextOf(std::string_view replyText) {
  if (replyText.size() < 5) return {};
  return std::string(replyText.substr(3, replyText.size() - 4));
}

bool RepliesTo(std::string_view replyText, std::string_view mnemonic) {
  return replyText.size() >= 3 && replyText.substr(1, 2) == mnemonic;
}

std::string DriveIdentityOf(std::string_view replyText) {
  if (replyText.size() < 5) return {};
  return std::string(replyText.substr(4, 4));
}

}  // namespace rqn
