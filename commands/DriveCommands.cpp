#include "DriveCommands.h"

#include "CommError.h"
#include "Translate.h"

namespace rqn {

namespace {

// Counts the ports and opens the one `request` stands for now. Throws CommError as OpenComms
// does, and where a port chosen for the button is not plugged in or led to another device.
void OpenRequestedPort(modComms& link, MSComm& port, const PortRequest& request,
                       const StageSink& stage, PortUsed& used) {
  used.ports = port.Ports();
  used.counted = true;
  PortChoice choice = request.choice;
  if (request.remembered && FindChosenPort(*request.remembered, used.ports)) {
    choice = *request.remembered;
    used.rememberedTaken = true;
  }
  const std::optional<PortEntry> found = FindChosenPort(choice, used.ports);
  if (!choice.Chosen()) {
    used.port = found ? *found : PortEntry{choice.defaultNumber, {}, {}, {}};
    if (stage) stage(CommandStage::Opening, used.port);
    link.OpenComms(choice.defaultNumber, std::string(kSettings));
    return;
  }
  // A port chosen for the button is the adapter it was, wherever it is counted now; never the
  // port that has taken its number.
  if (!found) {
    throw CommError(CommError::Kind::NoSuchPort,
                    Fill(Translate("DriveCommands",
                                   "The port chosen for the %1 button is not plugged in now (%2)."),
                         {request.buttonName, choice.description}),
                    Translate("DriveCommands",
                              "Plug it in again, then press Refresh; or press Search for the "
                              "drive."));
  }
  used.port = *found;
  if (stage) stage(CommandStage::Opening, used.port);
  link.OpenComms(found->number, std::string(kSettings));
  // The ports are counted afresh at the opening: an adapter plugged in or pulled out in between
  // may have given the number to another.
  if (port.DeviceKey() != choice.key) {
    throw CommError(CommError::Kind::NoSuchPort,
                    Fill(Translate("DriveCommands",
                                   "%1 was counted afresh as it opened, and led to another adapter "
                                   "than the one chosen: nothing was sent."),
                         {PortName(found->number)}),
                    Translate("DriveCommands", "Press Refresh again."));
  }
}

// Opens the port for a command: true where the command may go on with the port open.
bool Open(modComms& link, MSComm& port, const PortRequest& request, const StageSink& stage,
          CommandStart& start) {
  if (link.Stopped()) {
    start.stopped = true;
    return false;
  }
  try {
    OpenRequestedPort(link, port, request, stage, start.at);
  } catch (const std::exception& e) {
    start.at.label = port.PortLabel();
    start.failure = DescribeFailure(e, start.at.label);
    return false;
  }
  start.at.label = port.PortLabel();
  // Asked while the device is open, and before any write: an adapter pulled out during the
  // writes leaves no name to remember it by.
  start.at.deviceKey = port.DeviceKey();
  // An opening that returned after a stop was asked: closed unused.
  if (link.Stopped()) {
    start.stopped = true;
    return false;
  }
  if (stage) stage(CommandStage::Talking, start.at.port);
  return true;
}

// The readout after a step that may have been stopped: none where a stop cut it.
std::optional<ReadoutResult> ReadUnlessStopped(modComms& link, const ReadoutTables& tables) {
  ReadoutResult readout = ReadDrive(link, tables);
  if (link.Stopped()) return std::nullopt;
  return readout;
}

}  // namespace

std::vector<PortEntry> CountPorts(const MSComm& port) { return port.Ports(); }

Message DescribeFailure(const std::exception& failure, const std::string& label) {
  if (const auto* port = dynamic_cast<const CommError*>(&failure)) {
    return {port->what(), port->details()};
  }
  return {label + ": " + failure.what(), {}};
}

RefreshResult RunRefresh(modComms& link, MSComm& port, const PortRequest& request,
                         const ReadoutTables& tables, const StageSink& stage) {
  RefreshResult result;
  if (Open(link, port, request, stage, result)) {
    result.readout = ReadDrive(link, tables);
    result.stopped = link.Stopped();
  }
  link.CloseComms();  // also after a failure: a command never leaves the port open
  return result;
}

CorrectionResult RunCorrection(modComms& link, MSComm& port, const PortRequest& request,
                               const ReadoutTables& tables, CorrectionMemory& memory,
                               const StageSink& stage) {
  using Kind = CorrectionOutcome::Kind;
  CorrectionResult result;
  if (Open(link, port, request, stage, result)) {
    const std::string device = result.at.deviceKey;
    const std::optional<UnconfirmedCorrection> before = memory.Find(device);
    bool begun = false;
    result.outcome = RunBrakeSwitchCorrection(link, tables.powerBoards, before.has_value(), [&] {
      memory.Begin(device, result.at.label);
      begun = true;
      if (stage) stage(CommandStage::Writing, result.at.port);
    });
    if (result.outcome.AllConfirmed()) {
      memory.Confirmed(device);
    } else if (begun && result.outcome.WritesSent() == 0) {
      memory.PutBack(device, before);  // nothing went out: the drive is as it was
    }
    switch (result.outcome.kind) {
      case Kind::Stopped:
        result.stopped = true;
        break;
      case Kind::NotNeeded:  // the fresh readout shows why
      case Kind::Written:
        result.readout = ReadUnlessStopped(link, tables);
        break;
      case Kind::PreCheckFailed:
      case Kind::CutShort:  // nothing to read on a dead port
        break;
    }
  }
  link.CloseComms();
  return result;
}

}  // namespace rqn
