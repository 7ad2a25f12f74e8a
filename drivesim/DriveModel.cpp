/*
 * Cuts the tool's byte stream into frames and works out the drive's reply to each.
 * FrameSplitter::Feed keeps an unfinished tail between calls, so bytes may come in pieces of any
 * size. DriveModel::Answer then takes one frame and reads or changes the stored values. Polls
 * build their text afresh from those values, so an accepted brake-switch write shows in the next
 * poll of DB unless a raw text replaces it.
 */
#include "DriveModel.h"

#include <cstdio>

#include "Protocol.h"

namespace rqn::sim {

namespace {

// `n` printed with printf's `format`.
std::string Printed(const char* format, int n) {
  char buf[32];
  std::snprintf(buf, sizeof buf, format, n);
  return buf;
}

}  // namespace

std::map<std::string, std::string> ValueTexts(const DriveValues& v) {
  // The mask keeps the PB code to four digits, so the "00" after it stays in place: 18 gives
  // "000000001200".
  std::map<std::string, std::string> texts = {
      {"II", "1" + v.identity + "0110"},
      {"PB", Printed("000000%04X00", v.powerBoardCode & 0xFFFF)},
      {"DL", Printed("%02d0", v.language)},
      {"DF", Printed("0%d", v.frequency)},
      {"DB", Printed("0%d", v.brakeSwitch)},
  };
  // Runs last so that a raw text wins; it can also add a mnemonic that is not in the list above.
  for (const auto& [mnemonic, text] : v.rawValueTexts) texts[mnemonic] = text;
  return texts;
}

std::string DataReply(std::string_view mnemonic, std::string_view data) {
  std::string covered(mnemonic);
  covered += data;
  // ETX joins before the check is computed because the check covers it; STX is put in front
  // afterwards and stays out.
  covered += kEtx;
  return kStx + covered + BlockCheck(covered);
}

std::vector<Frame> FrameSplitter::Feed(std::string_view bytes) {
  pending_ += bytes;
  std::vector<Frame> frames;
  for (;;) {
    const std::size_t start = pending_.find(kEot);
    if (start == std::string::npos) {
      pending_.clear();
      break;
    }
    // From here EOT is at index 0, the address at 1 to 4, and index 5 tells a write from a poll.
    pending_.erase(0, start);
    // EOT, four address characters, then either STX (write) or a mnemonic and ENQ (poll).
    if (pending_.size() < 6) break;
    if (pending_[5] == kStx) {
      const std::size_t etx = pending_.find(kEtx, 6);
      if (etx == std::string::npos || etx + 1 >= pending_.size()) break;
      Frame f{Frame::Kind::Write, "", pending_.substr(6, etx - 6), true,
              pending_.substr(0, etx + 2)};
      f.mnemonic = f.writeText.substr(0, 2);
      // The length etx - 5 takes in ETX: for "DB>00" ETX is at 11, so six characters from index 6
      // are checked against the one at 12.
      f.blockCheckOk =
          BlockCheck(std::string_view(pending_).substr(6, etx - 5)) == pending_[etx + 1];
      const bool ours = pending_.compare(1, 4, kAddress) == 0;
      pending_.erase(0, etx + 2);
      if (ours) frames.push_back(std::move(f));
    } else {
      if (pending_.size() < 8) break;
      const bool ours = pending_.compare(1, 4, kAddress) == 0;
      if (pending_[7] == kEnq && ours) {
        frames.push_back(
            {Frame::Kind::Poll, pending_.substr(5, 2), "", true, pending_.substr(0, 8)});
        pending_.erase(0, 8);
      } else {
        // Dropping only the EOT keeps a real frame that starts within these eight characters.
        pending_.erase(0, 1);  // not a frame: look for the next EOT
      }
    }
  }
  return frames;
}

std::string DriveModel::Answer(const Frame& frame) {
  if (frame.kind == Frame::Kind::Poll) {
    const auto texts = ValueTexts(values_);
    const auto it = texts.find(frame.mnemonic);
    if (it == texts.end()) return std::string(1, kEot);
    return DataReply(frame.mnemonic, it->second);
  }
  if (!frame.blockCheckOk) return std::string(1, kNak);
  const std::string& t = frame.writeText;
  if (frame.mnemonic == "!1" || frame.mnemonic == "!3") return std::string(1, kAck);
  if (t.size() == 5 && t.compare(0, 3, "DB>") == 0 && t[3] == '0' && (t[4] == '0' || t[4] == '1')) {
    values_.brakeSwitch = t[4] - '0';
    return std::string(1, kAck);
  }
  return std::string(1, kNak);
}

std::string Readable(std::string_view bytes) {
  static const char* const kNames[32] = {"NUL", "SOH", "STX", "ETX", "EOT", "ENQ", "ACK", "BEL",
                                         "BS",  "HT",  "LF",  "VT",  "FF",  "CR",  "SO",  "SI",
                                         "DLE", "DC1", "DC2", "DC3", "DC4", "NAK", "SYN", "ETB",
                                         "CAN", "EM",  "SUB", "ESC", "FS",  "GS",  "RS",  "US"};
  std::string out;
  for (char c : bytes) {
    // Unsigned, so that a byte from 0x80 up cannot turn negative and index before kNames.
    const auto u = static_cast<unsigned char>(c);
    if (u < 32) {
      out += '<';
      out += kNames[u];
      out += '>';
    } else if (u >= 127) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "<%02X>", u);
      out += buf;
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace rqn::sim
