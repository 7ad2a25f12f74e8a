#pragma once
// The brake switch correction: on a frame-B drive whose brake switch reads "Not Fitted", DB is
// written back to Fitted between the drive's command words on !1 and !3. It is the only command
// that changes a drive, so it looks at every answer: a write counts as done only when the drive
// confirms it with ACK. Silence, NAK, EOT or anything else is no confirmation.
//
// Runs on a port the link has open and returns what happened; it shows nothing. The readout that
// follows the writes is the window's, and CorrectionReport.h words the whole for the user.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "CodeTable.h"
#include "CommError.h"
#include "modComms.h"

namespace rqn {

// The correction sequence: DB set to fitted (its last digit is the "Fitted" index) between the
// drive's command words on !1 and !3. The command words are fixed settings of the correction:
// the first unlocks the drive for the write, the third locks it again.
inline constexpr std::string_view kFirstCommandWord = "1111";
inline constexpr std::string_view kSecondCommandWord = "3333";
inline constexpr std::string_view kThirdCommandWord = "0000";
inline constexpr std::size_t kCorrectionWrites = 4;
std::array<std::string, kCorrectionWrites> CorrectionWrites();

// What came of one write.
enum class WriteAnswer {
  NotSent,     // never went out: the port had failed before it, or refused its frame
  Confirmed,   // ACK
  Refused,     // NAK
  Ended,       // EOT, which a drive sends for what it will not take
  NoAnswer,    // nothing came within the wait
  Garbled,     // characters came, but no answer could be made of them
  Unexpected,  // a data reply, where only ACK confirms
  LineFailed,  // the frame went out, then the port failed while its answer was awaited
};

// The answer to a write whose frame went out on a line that did not fail: `received` is every
// character the reception took, `replyText` the reply text made of them.
WriteAnswer ClassifyWriteAnswer(std::string_view received, std::string_view replyText);

struct CorrectionOutcome {
  enum class Kind {
    Stopped,         // a close was asked for during the pre-check: nothing written
    PreCheckFailed,  // the port failed, or the drive gave no usable answer: nothing written
    NotKept,         // the record of the correction could not be kept: nothing written
    NotNeeded,       // the drive answered, and is not one to correct (now): nothing written
    Written,         // the four writes went out; `answers` says what the drive made of each
    CutShort,        // the port failed once the writes had begun
  };

  Kind kind = Kind::Stopped;
  std::array<WriteAnswer, kCorrectionWrites> answers{};  // NotSent where no write went out
  std::optional<CommError> failure;  // the port's failure, for PreCheckFailed and CutShort
  std::string notKept;               // why the record could not be kept, and where, for NotKept
  std::string brakeSwitchValue;      // the DB value text the pre-check read; empty before it

  // How many write frames went out.
  int WritesSent() const;
  // Whether the drive confirmed every one of the four.
  bool AllConfirmed() const;
  // Whether the drive may be left unlocked: a write went out and the drive did not confirm all
  // four. The window then offers the correction again on this device's next readout.
  bool LeftUnconfirmed() const;
};

// Runs the correction on a port `link` has open:
//  1. the pre-check polls II, PB and DB, and passes for identity "0RQN" on a frame-B board of
//     `powerBoards` whose DB ends in "1" (OffersCorrection; any DB value where
//     `earlierCorrectionUnconfirmed`, since that drive may have taken DB but not the lock);
//  2. then the four writes, in order, each after the answer to the one before, all four unless
//     the port fails (a dead port takes no frames). A stop asked for meanwhile waits for them
//     (modComms::BeginWrites).
// Nothing is written unless the pre-check passed on this opening. `beforeWrites`, where given, is
// called once the pre-check has passed and before the first write goes out: from then on the
// drive's parameters may be left unlocked, which a caller notes where a crash cannot lose it. It
// returns why that could not be noted (and where), or nothing where it was: a record that cannot
// be kept writes nothing (NotKept). Never throws.
using BeforeWrites = std::function<std::optional<std::string>()>;
CorrectionOutcome RunBrakeSwitchCorrection(modComms& link, const CodeTable& powerBoards,
                                           bool earlierCorrectionUnconfirmed,
                                           const BeforeWrites& beforeWrites = {});

}  // namespace rqn
