#include "ReadoutReport.h"

#include <algorithm>

#include "Readout.h"
#include "Translate.h"

namespace rqn {

namespace {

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

// The words among the code tables' entries (BuiltInTables), as they stand there.
constexpr const char* kTableWords[] = {
    TranslateLater("DriveValues", "English"),     TranslateLater("DriveValues", "German"),
    TranslateLater("DriveValues", "French"),      TranslateLater("DriveValues", "Spanish"),
    TranslateLater("DriveValues", "Italian"),     TranslateLater("DriveValues", "Swedish"),
    TranslateLater("DriveValues", "Polish"),      TranslateLater("DriveValues", "Portugese"),
    TranslateLater("DriveValues", "Language 8"),  TranslateLater("DriveValues", "Language 9"),
    TranslateLater("DriveValues", "Language 10"), TranslateLater("DriveValues", "Fitted"),
    TranslateLater("DriveValues", "Not Fitted"),
};

}  // namespace

std::string ValueInWords(const std::string& value) {
  for (const char* word : kTableWords) {
    if (value == word) return Translate("DriveValues", word);
  }
  if (value == kUnknown) return Translate("ReadoutReport", "Unknown");
  // "RQN+ Frame B": the product's name and the letter stay, "Frame" is a word.
  if (value.starts_with(kFrameCaptionPrefix)) {
    return Fill(Translate("ReadoutReport", "RQN+ Frame %1"),
                {std::string_view(value).substr(kFrameCaptionPrefix.size())});
  }
  const std::string unknownIndex = std::string(kUnknown) + " (";
  if (value.starts_with(unknownIndex) && value.ends_with(')')) {
    return Fill(Translate("ReadoutReport", "Unknown (%1)"),
                {std::string_view(value).substr(unknownIndex.size(),
                                                value.size() - unknownIndex.size() - 1)});
  }
  return value;
}

std::span<const char* const> TableWords() { return kTableWords; }

ShownValues ValuesInWords(const ReadoutResult& readout) {
  ShownValues shown{ValueInWords(readout.frame), ValueInWords(readout.rating),
                    ValueInWords(readout.language), ValueInWords(readout.frequency),
                    ValueInWords(readout.brakeSwitch)};
  const std::string unknownBoard = std::string(kUnknown) + " board ";
  if (readout.rating.starts_with(unknownBoard)) {
    shown.rating = Fill(Translate("ReadoutReport", "Unknown board %1"),
                        {std::string_view(readout.rating).substr(unknownBoard.size())});
  }
  return shown;
}

std::string NotRead() { return Translate("ReadoutReport", "not read"); }

std::string ReadoutCopyText(const ReadoutCopy& r) {
  const auto value = [&r](std::string_view mnemonic, const std::string& shown) {
    const bool unread = std::find(r.unread.begin(), r.unread.end(), mnemonic) != r.unread.end();
    return unread ? NotRead() : Trimmed(shown);
  };
  // The product's name and version are never translated.
  std::string text = "RQN+ Product Info " + r.version + "\n";
  if (r.valuesShown) {
    text += Fill(Translate("ReadoutReport", "Read %1 on %2"), {r.when, r.port}) + "\n";
    text += Fill(Translate("ReadoutReport", "Frame: %1"), {value("PB", r.frame)}) + "\n";
    text += Fill(Translate("ReadoutReport", "Power rating: %1"), {value("PB", r.rating)}) + "\n";
    text +=
        Fill(Translate("ReadoutReport", "Default Language: %1"), {value("DL", r.language)}) + "\n";
    text += Fill(Translate("ReadoutReport", "Default Frequency: %1"), {value("DF", r.frequency)}) +
            "\n";
    text +=
        Fill(Translate("ReadoutReport", "Brake Switch: %1"), {value("DB", r.brakeSwitch)}) + "\n";
  }
  if (r.correction) text += CorrectionRecordLine(*r.correction, !r.valuesShown) + "\n";
  return text;
}

std::string CorrectionRecordLine(const CorrectionRecord& record, bool withPort) {
  // The values as the drive gave them, told in the language of the copy.
  const std::string before = ValueInWords(record.before);
  const std::string after = record.after.empty() ? NotRead() : ValueInWords(record.after);
  if (withPort) {
    return Fill(
        record.confirmed
            ? Translate("ReadoutReport",
                        "Correction %1 through %2: %3 \u2192 %4, confirmed by the drive")
            : Translate("ReadoutReport",
                        "Correction %1 through %2: %3 \u2192 %4, not confirmed: its parameters "
                        "may be left unlocked"),
        {record.when, record.port, before, after});
  }
  return Fill(
      record.confirmed
          ? Translate("ReadoutReport", "Correction %1: %2 \u2192 %3, confirmed by the drive")
          : Translate("ReadoutReport",
                      "Correction %1: %2 \u2192 %3, not confirmed: its parameters may be "
                      "left unlocked"),
      {record.when, before, after});
}

bool ReadoutResult::Unread(std::string_view mnemonic) const {
  return std::find(unread.begin(), unread.end(), mnemonic) != unread.end();
}

bool ReadoutResult::FixCondition() const {
  return Shown() && rqn::FixCondition(board, brakeSwitchValue);
}

std::string ParameterName(std::string_view mnemonic) {
  if (mnemonic == "PB") return Translate("ReadoutReport", "power board");
  if (mnemonic == "DL") return Translate("ReadoutReport", "default language");
  if (mnemonic == "DF") return Translate("ReadoutReport", "default frequency");
  if (mnemonic == "DB") return Translate("ReadoutReport", "brake switch");
  return std::string(mnemonic);
}

std::string ListInWords(const std::vector<std::string>& items) {
  if (items.empty()) return {};
  std::string text = items.front();
  for (std::size_t i = 1; i < items.size(); ++i) {
    text = Fill(i + 1 == items.size() ? Translate("ReadoutReport", "%1 and %2")
                                      : Translate("ReadoutReport", "%1, %2"),
                {text, items[i]});
  }
  return text;
}

std::string ShortfallSentence(const ReadoutResult& result, ShortfallLead lead) {
  const bool again = lead == ShortfallLead::ReadAgain;
  switch (result.identity) {
    case IdentityAnswer::NoAnswer:
      return again ? Translate("ReadoutReport",
                               "When the drive was read again afterwards, it did not answer.")
                   : Translate("ReadoutReport", "The readout is not complete: it did not answer.");
    case IdentityAnswer::Garbled:
      return again ? Translate("ReadoutReport",
                               "When the drive was read again afterwards, its answer was garbled.")
                   : Translate("ReadoutReport",
                               "The readout is not complete: its answer was garbled.");
    case IdentityAnswer::OtherDevice:
      return Fill(
          again ? Translate("ReadoutReport",
                            "When the drive was read again afterwards, a device that is not an "
                            "RQN+ drive answered, with %1.")
                : Translate("ReadoutReport",
                            "The readout is not complete: a device that is not an RQN+ drive "
                            "answered, with %1."),
          {result.answered});
    case IdentityAnswer::Expected:
      break;
  }
  if (result.unread.empty()) return {};
  return Fill(
      again ? Translate("ReadoutReport",
                        "When the drive was read again afterwards, its %1 could not be read.")
            : Translate("ReadoutReport", "The readout is not complete: its %1 could not be read."),
      {UnreadInWords(result)});
}

std::string UnreadDetails(const ReadoutResult& result) {
  if (result.unread.empty()) return {};
  return Fill(Translate("ReadoutReport", "Parameters that gave no value: %1."),
              {ListInWords(result.unread)});
}

std::optional<Message> ReadoutMessage(std::string_view port, const ReadoutResult& result) {
  if (result.Complete()) return std::nullopt;
  const std::string at(port);
  if (!result.lineFailure.empty()) {
    std::string text = result.lineFailure + "\n\n";
    if (!result.Shown()) {
      text += Translate("ReadoutReport", "Nothing was read from the drive.") + " ";
    } else if (!result.unread.empty()) {
      text += ShortfallSentence(result, ShortfallLead::NotComplete) + " ";
    }
    return Message{
        text + Translate("ReadoutReport", "Check the cable and the adapter, then press Refresh."),
        UnreadDetails(result)};
  }
  switch (result.identity) {
    case IdentityAnswer::NoAnswer:
      return Message{
          Fill(Translate("ReadoutReport",
                         "No drive answered on %1.\n\nCheck the cable, and that the drive is "
                         "switched on, then press Refresh. If the cable may be on another "
                         "port, press Search for the drive to try every port, or right-click "
                         "a port button to choose one."),
               {at}),
          {}};
    case IdentityAnswer::Garbled:
      return Message{
          Fill(Translate(
                   "ReadoutReport",
                   "Characters came back on %1, but no readable answer: the drive's line settings, "
                   "the wiring or noise garbled them.\n\nCheck the cable, and that the drive talks "
                   "at 19200 baud, 7 data bits, even parity and 1 stop bit. Then press Refresh."),
               {at}),
          Fill(Translate("ReadoutReport", "Line settings used: %1."), {kDriveLineSettings})};
    case IdentityAnswer::OtherDevice:
      return Message{
          Fill(Translate("ReadoutReport",
                         "The device on %1 answered, but it is not an RQN+ drive: it answered "
                         "with %2.\n\nIf the drive is on another port, press Search for the "
                         "drive to try every port, or right-click a port button to choose "
                         "one."),
               {at, result.answered}),
          {}};
    case IdentityAnswer::Expected:
      break;
  }
  return Message{
      Fill(Translate("ReadoutReport",
                     "The drive on %1 gave no usable answer when asked for its %2, so what "
                     "the window shows for those is not the drive's.\n\nCheck the cable, "
                     "then press Refresh."),
           {at, UnreadInWords(result)}),
      UnreadDetails(result)};
}

}  // namespace rqn
