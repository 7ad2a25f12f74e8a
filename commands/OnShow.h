#pragma once
// What a command's result means for what the window shows: the values on show and what was not
// read, whether the fix is offered and why, what the user is told, the copy for a service report
// and the record of the last correction. Pure: the session keeps one OnShow, moves it on at the
// end of each command, and the window renders it in the language on show.

#include <optional>
#include <string>

#include "CorrectionMemory.h"
#include "DriveCommands.h"
#include "DriveSearch.h"
#include "Message.h"
#include "ReadoutReport.h"

namespace rqn {

struct OnShow {
  // The readout on show: only ever one of an RQN+ drive (ReadoutResult::Shown), through the port
  // named `readFrom`, read at `readAt`. None: no values on show.
  std::optional<ReadoutResult> readout;
  std::string readFrom;
  std::string readAt;
  // A correction through that device that the drive did not confirm: the fix is offered to run
  // it again, whatever the brake switch reads.
  std::optional<UnconfirmedCorrection> unconfirmed;
  // The last correction through the chosen port, for a service report; it stays after its
  // values are cleared, until another port is chosen.
  std::optional<CorrectionRecord> lastCorrection;

  bool HasValues() const { return readout.has_value(); }
  // The fix button: a frame-B drive reading "Not Fitted", or one whose earlier correction the
  // drive did not confirm.
  bool FixOffered() const;
  // The brake switch in red: "Not Fitted" where frame B must have it fitted.
  bool BrakeSwitchRed() const;
  // Copy readout has something to copy.
  bool Copyable() const { return HasValues() || lastCorrection.has_value(); }

  bool operator==(const OnShow&) const = default;
};

// What the user is told at a command's end: `offerSearch` where the drive may be on another port
// (the port could not be opened, or no RQN+ drive answered there): the message then offers the
// search and the choice of a port, for button `button`.
struct Told {
  Message message;
  bool offerSearch = false;
  int button = 0;

  bool operator==(const Told&) const = default;
};

struct AfterCommand {
  OnShow shown;
  std::optional<Told> told;
  // The drive may be left with its parameters unlocked: a close asked for meanwhile does not
  // hide the message that says so.
  bool keepWindow = false;
};

// After a refresh on button `button`, at `now` ("2026-12-31 14:03:22"). Where no RQN+ drive was
// read, the values on show are cleared, so that no drive's values stand beside another port.
AfterCommand AfterRefresh(const OnShow& before, const RefreshResult& result, int button,
                          const std::string& now);
// After a correction: the readout that followed it on show, the record of the correction kept.
AfterCommand AfterCorrection(const OnShow& before, const CorrectionResult& result, int button,
                             const std::string& now);
// A refresh stopped or left behind by the user: nothing was read, and nothing is told.
OnShow AfterStoppedRefresh(const OnShow& before);
// Another port was chosen: nothing on show belongs to it.
OnShow ForAnotherPort();
// After a search that found no drive: what each port gave. Nothing where it found one (the
// readout follows) or was cancelled.
std::optional<Told> AfterSearch(const SearchOutcome& outcome, int button);

// The values in the language on show; all empty where none are on show.
ShownValues ValuesOnShow(const OnShow& shown);
// Why the fix is offered, where it is offered for a correction the drive did not confirm:
// when, and through which port. Empty otherwise.
std::string FixReason(const OnShow& shown);
// What Copy readout puts on the clipboard; empty where there is nothing to copy.
std::string CopyText(const OnShow& shown, const std::string& version);

}  // namespace rqn
