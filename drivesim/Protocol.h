#pragma once
// The drive's side of the line protocol: its control characters, its address and its block
// check.
//
// The simulator keeps its own copy rather than using the tool's link code on purpose: the tests
// check the tool's frames and block checks against this drive, so the drive must be an
// independent implementation of the protocol. A mistake copied into both would pass unseen.

#include <string_view>

namespace rqn::sim {

inline constexpr char kStx = '\x02';
inline constexpr char kEtx = '\x03';
inline constexpr char kEot = '\x04';
inline constexpr char kEnq = '\x05';
inline constexpr char kAck = '\x06';
inline constexpr char kNak = '\x15';

// The one address this drive answers to.
inline constexpr std::string_view kAddress = "0000";

// The XOR of the codes of every character of `covered`: the block check over what the caller
// passes (the mnemonic or write text, the data and ETX; never STX or what stands before it).
inline char BlockCheck(std::string_view covered) {
  unsigned char bcc = 0;
  for (char c : covered) bcc = static_cast<unsigned char>(bcc ^ static_cast<unsigned char>(c));
  return static_cast<char>(bcc);
}

}  // namespace rqn::sim
