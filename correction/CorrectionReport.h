#pragma once
// What the user is told after a brake switch correction. Pure: the outcome and the readout that
// followed it in, the message out.

#include <optional>
#include <string>
#include <string_view>

#include "BrakeSwitchCorrection.h"
#include "Message.h"
#include "ReadoutReport.h"

namespace rqn {

// The message after a correction; nothing where there is nothing to tell: every write confirmed
// and the drive reads Fitted, a close that stopped it before any write, or a drive that no longer
// needed it and was read whole. `port` names the port and its device ("COM1 (/dev/ttyUSB0)").
// `readout` is the readout that followed (after the writes, or after a check that found the
// correction not needed); null where none ran.
//
// Where the drive did not confirm all four, the main text says first what matters (its parameters
// may be left unlocked, or the setting may not have been made), then what to do, also where the
// retry fails too, then once, in plain words, what the drive made of each step (did not answer,
// refused, ...) and what the readout after them found. The steps are said to have been taken only
// when the drive confirmed all four.
// The details carry each write as it went on the line ("!1>1111") with the drive's answer, and
// the system's words where the port failed.
std::optional<Message> CorrectionMessage(std::string_view port, const CorrectionOutcome& outcome,
                                         const ReadoutResult* readout);

// What each write does to the drive, for a person: "unlocking its parameters", "setting its brake
// switch to Fitted", "saving the new setting", "locking its parameters again".
std::string StepName(std::size_t index);

}  // namespace rqn
