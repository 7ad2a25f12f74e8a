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
// The main text says in plain words what happened to the drive, step by step with how (did not
// answer, refused, ...), that its settings may be left unlocked, and what to do, also where the
// retry fails too. The steps are said to have been taken only when the drive confirmed all four.
// The details carry each write as it went on the line ("!1>1111") with the drive's answer, and
// the system's words where the port failed.
std::optional<Message> CorrectionMessage(std::string_view port, const CorrectionOutcome& outcome,
                                         const ReadoutResult* readout);

// What each write does, for a person: "unlocking its settings", "the new brake switch setting",
// "the command after the setting", "locking its settings again".
std::string StepName(std::size_t index);

}  // namespace rqn
