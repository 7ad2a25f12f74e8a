/*
 * Picks the fault that applies to a frame and reshapes the drive's correct answer to suit.
 * FaultFor chooses the kind from the configured list, and Transmit turns answer and kind into the
 * bytes, the pace and what happens to the line afterwards. The name lookups in both directions and
 * the list for the usage text share one table, so they cannot disagree.
 */
#include "Faults.h"

#include <array>
#include <utility>

#include "Protocol.h"

namespace rqn::sim {

namespace {

// Keep the size equal to the number of entries: a spare slot would pair an empty name with
// Silence, the enumeration's zero value.
constexpr std::array<std::pair<FaultKind, std::string_view>, 12> kNames = {{
    {FaultKind::Silence, "silence"},
    {FaultKind::BadBcc, "bad-bcc"},
    {FaultKind::Nak, "nak"},
    {FaultKind::Eot, "eot"},
    {FaultKind::Garbage, "garbage"},
    {FaultKind::Slow, "slow"},
    {FaultKind::NoBcc, "no-bcc"},
    {FaultKind::HangUp, "hangup"},
    {FaultKind::HangUpBefore, "hangup-before"},
    {FaultKind::HangUpAfter, "hangup-after"},
    {FaultKind::Stream, "stream"},
    {FaultKind::LooseAfter, "loose-after"},
}};

// A data reply ends with its block check; a single ACK, NAK or EOT has none.
bool HasBlockCheck(const std::string& answer) { return answer.size() > 1; }

}  // namespace

std::string_view FaultName(FaultKind kind) {
  for (const auto& [k, name] : kNames) {
    if (k == kind) return name;
  }
  return {};
}

std::optional<FaultKind> FaultNamed(std::string_view name) {
  for (const auto& [kind, n] : kNames) {
    if (n == name) return kind;
  }
  return std::nullopt;
}

std::string FaultNames() {
  std::string names;
  for (const auto& [kind, name] : kNames) {
    if (!names.empty()) names += ", ";
    names += name;
  }
  return names;
}

std::optional<FaultKind> FaultFor(const std::vector<Fault>& faults, const Frame& frame) {
  for (const Fault& f : faults) {
    // The list order decides: with "nak" before "slow:PB", a poll of PB gets NAK and the second
    // fault is not reached.
    if (f.mnemonic.empty() || f.mnemonic == frame.mnemonic) return f.kind;
    if (frame.kind == Frame::Kind::Write && f.mnemonic == frame.writeText) return f.kind;
  }
  return std::nullopt;
}

Transmission Transmit(const Frame& frame, const std::string& answer,
                      std::optional<FaultKind> fault) {
  using Pace = Transmission::Pace;
  using Then = Transmission::Then;
  if (!fault) return {answer};
  std::string bytes = answer;
  switch (*fault) {
    case FaultKind::Silence:
      return {""};
    case FaultKind::BadBcc:
      // Flipping one bit makes the check differ from the right one whatever its value; a lone ACK,
      // NAK or EOT goes out unchanged.
      if (HasBlockCheck(bytes)) bytes.back() ^= 0x01;
      return {bytes};
    case FaultKind::Nak:
      return {std::string(1, kNak)};
    case FaultKind::Eot:
      return {std::string(1, kEot)};
    case FaultKind::Garbage:
      return {"~" + bytes};
    case FaultKind::Slow:
      return {bytes, Pace::Slow};
    case FaultKind::NoBcc:
      if (HasBlockCheck(bytes)) bytes.pop_back();
      return {bytes};
    case FaultKind::HangUp:
      // Half is rounded down: an eight-character reply sends four, and a single ACK sends nothing
      // before the line goes.
      return {bytes.substr(0, bytes.size() / 2), Pace::Line, Then::HangUp};
    case FaultKind::HangUpBefore:
      return {"", Pace::Line, Then::HangUp};
    case FaultKind::HangUpAfter:
      return {bytes, Pace::Line, Then::HangUpOnceReceived};
    case FaultKind::Stream:
      return {kStx + frame.mnemonic, Pace::Line, Then::StreamUntilNextFrame};
    case FaultKind::LooseAfter:
      return {bytes, Pace::Line, Then::CableLoose};
  }
  return {answer};
}

}  // namespace rqn::sim
