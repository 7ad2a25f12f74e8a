#pragma once
// The commands as they run on the link's thread: which port the chosen button stands for now,
// its opening, the readout or the correction, and its closing, each returning what it found. No
// Qt, and nothing shown: the session beneath the window starts a command on a thread of the
// link's and hands its result on when it ends.
//
// A command asked to stop (the user cancelled, the window is closing) opens nothing more and
// sends nothing more; an opening that returns after the stop was asked is closed unused.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "BrakeSwitchCorrection.h"
#include "CorrectionMemory.h"
#include "Message.h"
#include "PendingOpenings.h"
#include "PortChoice.h"
#include "ReadDrive.h"
#include "modComms.h"

namespace rqn {

// Where a command is, for a window that says what it waits for.
enum class CommandStage {
  Opening,  // the system's opening of the port has not returned yet
  Talking,  // the port is open: polls and their answers
  Writing,  // the correction's writes have begun: they run to their end, whatever is asked
};

// What a command's thread tells as it goes; called on that thread.
using StageSink = std::function<void(CommandStage, const PortEntry&)>;

// What a command needs beside its link; each may be empty.
struct CommandNeeds {
  PendingOpenings* openings = nullptr;  // the openings still under way in this process
  CorrectionMemory* memory = nullptr;   // the corrections a drive did not confirm
  StageSink stage;
};

// Where a command went.
struct PortUsed {
  bool counted = false;          // whether the ports were counted (not where stopped before)
  std::vector<PortEntry> ports;  // the computer's serial ports, counted at the command's start
  PortEntry port;                // the port it opened or tried to; number 0 before that
  bool rememberedTaken = false;  // a port remembered for the button was plugged in, and was used
  std::string label;             // how messages name it: "COM1 (/dev/ttyUSB0)"
  std::string deviceKey;         // what stays with its device (MSComm::DeviceKey)
};

// What every command's result begins with.
struct CommandStart {
  PortUsed at;
  // The port could not be opened, or led elsewhere than chosen: why, naming the port and what to
  // do. Nothing was sent.
  std::optional<Message> failure;
  // The port's device is still opening from an earlier command (PendingOpenings): its key, for
  // a caller that waits for it. `failure` says so.
  std::string stillOpening;
  bool stopped = false;  // asked to stop before the command had done its work
  // The correction through this device that the drive did not confirm, as remembered once the
  // command had ended: the fix is offered again for it.
  std::optional<UnconfirmedCorrection> unconfirmed;
};

// The refresh command: opens the port, reads the drive (ReadDrive), closes the port.
struct RefreshResult : CommandStart {
  ReadoutResult readout;  // where the port opened and no stop came first
};
RefreshResult RunRefresh(modComms& link, const PortRequest& request, const ReadoutTables& tables,
                         const CommandNeeds& needs);

// The brake switch correction: opens the port, runs RunBrakeSwitchCorrection (noting it in the
// memory before the first write, writing nothing where that fails, clearing it there once the
// drive confirmed all four, and putting back what was there where no write went out after all),
// reads the drive again where it wrote or found the correction not needed, closes the port.
struct CorrectionResult : CommandStart {
  CorrectionOutcome outcome;
  // What the brake switch read in the pre-check, in the table's words ("Not Fitted"); empty
  // where the pre-check did not read it.
  std::string brakeSwitchBefore;
  // The readout after the writes, or after a pre-check that found the correction not needed;
  // none where none ran to its end (the line failed, or a stop came).
  std::optional<ReadoutResult> readout;
};
CorrectionResult RunCorrection(modComms& link, const PortRequest& request,
                               const ReadoutTables& tables, const CommandNeeds& needs);

// A failure as the user reads it: the port's own failures name the port; anything else gets
// `label` put in front.
Message DescribeFailure(const std::exception& failure, const std::string& label);

}  // namespace rqn
