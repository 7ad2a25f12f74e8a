#pragma once
// What a readout found, and what the user is told of a readout that did not read everything.
// Pure: the window collects the result as it reads and shows the message these give.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "LineSettings.h"
#include "Message.h"
#include "Readout.h"

namespace rqn {

struct ReadoutResult {
  IdentityAnswer identity = IdentityAnswer::NoAnswer;
  std::string answered;             // what another device answered, in words (AnswerInWords)
  std::string answeredText;         // the same as data: its identity, or an excerpt (AnswerExcerpt)
  std::vector<std::string> unread;  // the parameters polled that gave no value text, in order
  // What the window shows, for an identified drive: "RQN+ Frame B", " 4.0kW 400V", "English",
  // "50Hz", "Not Fitted". A value not read shows as not known ("RQN+ Frame ?", "Unknown"), never
  // as a table entry made from an empty answer.
  std::string frame;
  std::string rating;
  std::string language;
  std::string frequency;
  std::string brakeSwitch;
  bool brakeSwitchFitted = false;    // DB was read, and reads "Fitted"
  std::optional<std::string> board;  // the power-board text, where PB was read and is in the table
  std::string brakeSwitchValue;      // the DB value text as the drive gave it
  std::string lineFailure;           // what the port said when the line failed; empty if it did not

  // Whether `mnemonic` was polled and gave no value text.
  bool Unread(std::string_view mnemonic) const;
  // Red in the window: a frame-B board whose brake switch reads "Not Fitted" (FixCondition).
  bool FixCondition() const;

  // The drive was identified, and its values are on show.
  bool Shown() const { return identity == IdentityAnswer::Expected; }
  // Everything was read.
  bool Complete() const { return Shown() && unread.empty() && lineFailure.empty(); }

  bool operator==(const ReadoutResult&) const = default;
};

// What the window shows of a readout, in the user's language: the words translated ("Fitted",
// "German", "Frame", "Unknown"), the data as read (" 4.0kW 400V", "50Hz", the frame letter).
struct ShownValues {
  std::string frame;
  std::string rating;
  std::string language;
  std::string frequency;
  std::string brakeSwitch;
};
ShownValues ValuesInWords(const ReadoutResult& readout);
// One value as the window shows it: a code table's word, "Unknown" or the word "Frame" of "RQN+
// Frame B" translated, data as it is.
std::string ValueInWords(const std::string& value);

// The code tables' entries that are words, which ValuesInWords translates.
std::span<const char* const> TableWords();

// What a person calls the value of parameter `mnemonic` ("DL" is "default language").
std::string ParameterName(std::string_view mnemonic);

// "A", "A and B", "A, B and C".
std::string ListInWords(const std::vector<std::string>& items);

// What Copy readout says for a value the drive did not give: "not read".
std::string NotRead();

// A brake switch correction, for a service report.
struct CorrectionRecord {
  std::string when;        // when it ran: "2026-12-15 23:24:05"
  std::string port;        // through which port: "COM1 (/dev/ttyUSB0)"
  std::string before;      // what the brake switch read before it: "Not Fitted"
  std::string after;       // what it read after it; empty where it was not read again
  bool confirmed = false;  // the drive confirmed all four writes

  bool operator==(const CorrectionRecord&) const = default;
};

// The record as one line: "Correction 2026-12-15 23:24:05: Not Fitted → Fitted, confirmed by the
// drive", or "…, not confirmed: its parameters may be left unlocked". `withPort` names the port too,
// for a copy that has no readout line to name it.
std::string CorrectionRecordLine(const CorrectionRecord& record, bool withPort);

// A readout as "Copy readout" puts it on the clipboard, for a service report.
struct ReadoutCopy {
  std::string version;  // the program's: "1.1.0"
  std::string when;     // when it was read: "2026-12-15 19:20:05"
  std::string port;     // where: "COM3 (/dev/ttyUSB1)"
  std::string frame;    // the window's texts, as shown
  std::string rating;
  std::string language;
  std::string frequency;
  std::string brakeSwitch;
  // The parameters the drive gave no value for (PB, DL, DF, DB): those lines say NotRead().
  std::vector<std::string> unread;
  bool valuesShown = true;  // false: no values on show, only the correction's record
  // The last correction through this port, where there was one.
  std::optional<CorrectionRecord> correction;
};

// Plain text, one line a value, each with what it is:
//   RQN+ Product Info 1.1.0
//   Read 2026-12-15 19:20:05 on COM3 (/dev/ttyUSB1)
//   Frame: RQN+ Frame B
//   Power rating: 4.0kW 400V
//   Default Language: English
//   Default Frequency: 50Hz
//   Brake Switch: Not Fitted
//   Correction 2026-12-15 19:22:41: Not Fitted → Fitted, confirmed by the drive
// Blanks around a value (the rating's table entry has them) are left out. A value the drive did
// not give reads "not read" (PB stands behind both the frame and the power rating). Without
// values on show, the correction's line alone follows the first, with its port.
std::string ReadoutCopyText(const ReadoutCopy& readout);

// The message after a refresh, for a readout that was not complete; nothing for a complete one.
// `port` names the port and its device ("COM1 (/dev/ttyUSB0)"). Each says what happened and what
// to do.
// The parameters' mnemonics go into the details ("Parameters that gave no value: DF and DB.").
std::optional<Message> ReadoutMessage(std::string_view port, const ReadoutResult& result);

// For a message's details: the mnemonics of the parameters that gave no value; empty where all
// did.
std::string UnreadDetails(const ReadoutResult& result);

// Why a readout is not complete, as one sentence for a message that tells more around it, led in
// as a readout of its own ("The readout is not complete: it did not answer.") or as the readout
// after a correction ("When the drive was read again afterwards, it did not answer."); empty
// where the drive was identified and every value read. A failing line is told apart, by the
// port's own words in `lineFailure`.
enum class ShortfallLead { NotComplete, ReadAgain };
std::string ShortfallSentence(const ReadoutResult& result, ShortfallLead lead);

}  // namespace rqn
