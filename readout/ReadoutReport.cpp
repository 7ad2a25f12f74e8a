#include "ReadoutReport.h"

#include <algorithm>

namespace rqn {

namespace {

// A paragraph break: the fact, then what to do.
constexpr std::string_view kThen = "\n\n";

// The parameters the readout could not read, in words.
std::string UnreadInWords(const ReadoutResult& result) {
  std::vector<std::string> names;
  for (const std::string& mnemonic : result.unread) names.push_back(ParameterName(mnemonic));
  return ListInWords(names);
}

std::string Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

}  // namespace

std::string ReadoutCopyText(const ReadoutCopy& r) {
  const auto value = [&r](std::string_view mnemonic, const std::string& shown) {
    const bool unread = std::find(r.unread.begin(), r.unread.end(), mnemonic) != r.unread.end();
    return unread ? std::string(kNotRead) : Trimmed(shown);
  };
  std::string text = "RQN+ Product Info " + r.version + "\n";
  if (r.valuesShown) {
    text += "Read " + r.when + " on " + r.port + "\n";
    text += "Frame: " + value("PB", r.frame) + "\n";
    text += "Power rating: " + value("PB", r.rating) + "\n";
    text += "Default Language: " + value("DL", r.language) + "\n";
    text += "Default Frequency: " + value("DF", r.frequency) + "\n";
    text += "Brake Switch: " + value("DB", r.brakeSwitch) + "\n";
  }
  if (r.correction) text += CorrectionRecordLine(*r.correction, !r.valuesShown) + "\n";
  return text;
}

std::string CorrectionRecordLine(const CorrectionRecord& record, bool withPort) {
  return "Correction " + record.when + (withPort ? " through " + record.port : "") + ": " +
         record.before + " \u2192 " +
         (record.after.empty() ? std::string(kNotRead) : record.after) +
         (record.confirmed ? ", confirmed by the drive"
                           : ", not confirmed: the drive may be left unlocked");
}

bool ReadoutResult::Unread(std::string_view mnemonic) const {
  return std::find(unread.begin(), unread.end(), mnemonic) != unread.end();
}

bool ReadoutResult::FixCondition() const {
  return Shown() && rqn::FixCondition(board, brakeSwitchValue);
}

std::string ParameterName(std::string_view mnemonic) {
  if (mnemonic == "PB") return "power board";
  if (mnemonic == "DL") return "default language";
  if (mnemonic == "DF") return "default frequency";
  if (mnemonic == "DB") return "brake switch";
  return std::string(mnemonic);
}

std::string ListInWords(const std::vector<std::string>& items) {
  std::string text;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0) text += i + 1 == items.size() ? " and " : ", ";
    text += items[i];
  }
  return text;
}

std::string ReadoutShortfall(const ReadoutResult& result) {
  switch (result.identity) {
    case IdentityAnswer::NoAnswer:
      return "it did not answer";
    case IdentityAnswer::Garbled:
      return "its answer was garbled";
    case IdentityAnswer::OtherDevice:
      return "a device that is not an RQN+ drive answered, with " + result.answered;
    case IdentityAnswer::Expected:
      break;
  }
  if (result.unread.empty()) return {};
  return "its " + UnreadInWords(result) + " could not be read";
}

std::string UnreadDetails(const ReadoutResult& result) {
  if (result.unread.empty()) return {};
  return "Parameters that gave no value: " + ListInWords(result.unread) + ".";
}

std::optional<Message> ReadoutMessage(std::string_view port, const ReadoutResult& result) {
  if (result.Complete()) return std::nullopt;
  const std::string at(port);
  if (!result.lineFailure.empty()) {
    std::string text = result.lineFailure + std::string(kThen);
    if (!result.Shown()) {
      text += "Nothing was read from the drive.";
    } else if (!result.unread.empty()) {
      text += "The readout is not complete: " + ReadoutShortfall(result) + ".";
    }
    return Message{text + " Check the cable and the adapter, then press Refresh.",
                   UnreadDetails(result)};
  }
  switch (result.identity) {
    case IdentityAnswer::NoAnswer:
      return Message{"No drive answered on " + at + "." + std::string(kThen) +
                         "Check the cable, and that the drive is switched on, then press "
                         "Refresh. If the cable may be on another port, press " +
                         std::string(kSearchTheOtherPorts),
                     {}};
    case IdentityAnswer::Garbled:
      return Message{"Characters came back on " + at +
                         ", but no readable answer: the drive's line settings, the wiring or "
                         "noise garbled them." +
                         std::string(kThen) +
                         "Check the cable, and that the drive talks at 19200 baud, 7 data bits, "
                         "even parity and 1 stop bit. Then press Refresh.",
                     "Line settings used: " + std::string(kDriveLineSettings) + "."};
    case IdentityAnswer::OtherDevice:
      return Message{
          "The device on " + at + " answered, but it is not an RQN+ drive: it answered with " +
              result.answered + "." + std::string(kThen) +
              "If the drive is on another port, press " + std::string(kSearchTheOtherPorts),
          {}};
    case IdentityAnswer::Expected:
      break;
  }
  return Message{"The drive on " + at + " gave no usable answer when asked for its " +
                     UnreadInWords(result) +
                     ", so what the window shows for those is not the drive's." +
                     std::string(kThen) + "Check the cable, then press Refresh.",
                 UnreadDetails(result)};
}

}  // namespace rqn
