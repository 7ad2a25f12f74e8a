#pragma once
// What the user is told after a brake switch correction. Pure: the outcome and the readout that
// followed it in, the message out.

#include <optional>
#include <string>
#include <string_view>

#include "BrakeSwitchCorrection.h"
#include "ReadoutReport.h"

namespace rqn {

// The message after a correction; nothing where there is nothing to tell: every write confirmed
// and the drive reads Fitted, a close that stopped it before any write, or a drive that no longer
// needed it and was read whole. `port` names the port and its device ("COM1 (/dev/ttyUSB0)").
// `readout` is the readout that followed (after the writes, or after a check that found the
// correction not needed); null where none ran.
//
// Whatever the drive did not confirm is said, write by write, with how (did not answer,
// refused, ...), that the drive may be left unlocked, and what to do. The writes are said to have
// been taken only when the drive confirmed all four.
std::optional<std::string> CorrectionMessage(std::string_view port,
                                             const CorrectionOutcome& outcome,
                                             const ReadoutResult* readout);

// What each write is, for a person: "the unlock !1>1111", "DB>00", "!3>3333", "the lock !1>0000".
std::string WriteName(std::size_t index);

}  // namespace rqn
