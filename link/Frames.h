#pragma once
// The characters that cross the serial line, built and cut by pure functions.
//
// The tool sends two frames:
//   poll frame   EOT "0000" mnemonic ENQ                       (8 characters)
//   write frame  EOT "0000" STX write-text ETX block-check     (n + 8 characters)
// and accepts two kinds of answer:
//   data reply   STX mnemonic data ETX block-check
//   single ACK, NAK or EOT, with nothing around it.

#include <cstddef>
#include <string>
#include <string_view>

namespace rqn {

inline constexpr char kStx = '\x02';
inline constexpr char kEtx = '\x03';
inline constexpr char kEot = '\x04';
inline constexpr char kEnq = '\x05';
inline constexpr char kAck = '\x06';
inline constexpr char kNak = '\x15';

// Every frame the tool sends goes to this one drive address; it addresses no other drive.
inline constexpr std::string_view kDriveAddress = "0000";

// The block check counters were 16-bit signed in the drive family's tooling, so the longest text
// they cover is 32,766 characters. No frame comes near it; the limit is kept so that a text past
// it is a failure rather than a silently different block check.
inline constexpr std::size_t kMaxBlockCheckText = 32766;

// The block check character of `text`: the XOR of the codes of every character after the first
// STX through the end, or of the whole text when it holds no STX. STX and whatever stands before
// it are never covered. Throws std::length_error for a text longer than kMaxBlockCheckText.
char CalcBcc(std::string_view text);

// The mnemonic followed by ENQ: what follows EOT and the address in a poll frame.
std::string PollBody(std::string_view mnemonic);

// EOT, the drive address and the poll body, unaltered.
std::string PollFrameFromBody(std::string_view pollBody);

// The poll frame that asks the drive for `mnemonic`: EOT "0000" mnemonic ENQ.
std::string PollFrame(std::string_view mnemonic);

// The write frame that carries `writeText`: EOT "0000" STX writeText ETX, then the block check
// over writeText and ETX. The text is sent as it is; nothing about it is checked.
// Throws std::length_error where CalcBcc does.
std::string WriteFrame(std::string_view writeText);

// The value text of a reply text: its characters 4 to L-1 (counting from 1), that is the data
// between the mnemonic and ETX of a data reply. The cut goes by position alone: neither the STX
// nor the mnemonic is checked. Empty when the reply text is shorter than 5 characters.
std::string ValueTextOf(std::string_view replyText);

// Whether `replyText` is a reply for `mnemonic`: its characters 2 and 3 are the mnemonic (the
// characters after STX in a data reply). Empty and single-character replies are for none.
bool RepliesTo(std::string_view replyText, std::string_view mnemonic);

// The drive identity in a reply text to the II poll: characters 5 to 8, as far as they exist
// (the first data character is not part of it). Empty for a reply text shorter than 5 characters.
std::string DriveIdentityOf(std::string_view replyText);

}  // namespace rqn
