#pragma once
// The readout's conversation with the drive: on a port the link has open, the identity poll and,
// for an RQN+ drive, the four parameters PB, DL, DF and DB, in that order, each polled once.
// Returns what was read and what was not, with the captions the window shows; shows nothing
// itself. Runs on the link's thread.

#include "CodeTable.h"
#include "ReadoutReport.h"
#include "modComms.h"

namespace rqn {

struct ReadoutTables {
  const CodeTable& powerBoards;
  const CodeTable& languages;
  const CodeTable& frequencies;
  const CodeTable& brakeSwitch;
};

// Never throws: a port that fails while the identity comes in is a line failure of the result.
// An identity other than "0RQN" (or none) ends it there, with nothing polled after it.
ReadoutResult ReadDrive(modComms& link, const ReadoutTables& tables);

}  // namespace rqn
