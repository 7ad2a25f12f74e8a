#include "DriveCommands.h"

#include <filesystem>

#include "CommError.h"
#include "Readout.h"
#include "Translate.h"

namespace rqn {

namespace {

// Where a link to a device leads; "" where it leads nowhere.
std::string Canonical(const std::string& path) {
  std::error_code error;
  const std::filesystem::path leads = std::filesystem::canonical(path, error);
  return error ? std::string() : leads.string();
}

// The port just opened must be the adapter known by `key`: where the ports were counted afresh
// as it opened and its number led elsewhere, nothing is sent.
void ExpectTheAdapter(modComms& link, const std::string& key, const PortEntry& port) {
  if (link.DeviceKey() == key) return;
  throw CommError(CommError::Kind::NoSuchPort,
                  Fill(Translate("DriveCommands",
                                 "%1 was counted afresh as it opened, and led to another adapter "
                                 "than the one chosen: nothing was sent."),
                       {PortName(port.number)}),
                  Translate("DriveCommands", "Press Refresh again."));
}

// Opens the port named on the command line: it must be one of the computer's serial ports.
void OpenNamedPort(modComms& link, const std::string& name, const CommandNeeds& needs,
                   PortUsed& used, PendingOpenings::Held& claim) {
  const std::optional<PortEntry> found = FindNamedPort(name, used.ports, Canonical);
  if (!found) {
    std::string have;
    for (const PortEntry& port : used.ports) have += "\n  " + DescribePortEntry(port);
    throw CommError(
        CommError::Kind::NoSuchPort,
        Fill(Translate("DriveCommands", "%1 is not a serial port of this computer."), {name}),
        have.empty() ? Translate("DriveCommands", "This computer has no serial port now.")
                     : Fill(Translate("DriveCommands", "The serial ports this computer has now:%1"),
                            {have}));
  }
  used.port = *found;
  if (needs.stage) needs.stage(CommandStage::Opening, used.port);
  OpenPort(link, used.port, needs.openings, claim);
  // Counted afresh as it opened: the number may have passed to another adapter meanwhile.
  if (!found->key.empty()) ExpectTheAdapter(link, found->key, used.port);
}

// Counts the ports and opens the one `request` stands for now. Throws CommError as OpenComms
// does, and where a port chosen for the button is not plugged in or led to another device.
void OpenRequestedPort(modComms& link, const PortRequest& request, const CommandNeeds& needs,
                       PortUsed& used, PendingOpenings::Held& claim) {
  used.ports = link.Ports();
  used.counted = true;
  if (request.named) {
    OpenNamedPort(link, *request.named, needs, used, claim);
    return;
  }
  const Standing standing =
      StandingOf(request.buttons, used.ports).at(static_cast<std::size_t>(request.button));
  used.rememberedTaken = standing.awaitedTaken;
  const PortChoice& choice = request.buttons.choices.at(static_cast<std::size_t>(request.button));
  // A port chosen for the button is the adapter it was, wherever it is counted now; never the
  // port that has taken its number.
  if (standing.chosenAbsent) {
    throw CommError(CommError::Kind::NoSuchPort,
                    Fill(Translate("DriveCommands",
                                   "The port chosen for the %1 button is not plugged in now (%2)."),
                         {request.buttonName, choice.description}),
                    Translate("DriveCommands",
                              "Plug it in again, then press Refresh; or press Search for the "
                              "drive."));
  }
  // Its own number is the other button's adapter, and no other port is left: never opened for
  // this button.
  if (standing.ownTaken) {
    used.port = {choice.defaultNumber, {}, {}, {}};
    throw CommError(CommError::Kind::NoSuchPort,
                    Fill(Translate("DriveCommands",
                                   "The %1 button has no port of its own: the other button stands "
                                   "for %2, and this computer has no other serial port."),
                         {request.buttonName, PortName(choice.defaultNumber)}),
                    Translate("DriveCommands", "Use the other button, or plug in another port."));
  }
  // No port for it at all: its own number, which the opening finds missing and says so.
  used.port = standing.port ? *standing.port : PortEntry{choice.defaultNumber, {}, {}, {}};
  if (needs.stage) needs.stage(CommandStage::Opening, used.port);
  OpenPort(link, used.port, needs.openings, claim);
  // The ports are counted afresh at the opening: an adapter plugged in or pulled out in between
  // may have given the number to another.
  const bool byKey =
      standing.port && (choice.Chosen() || standing.awaitedTaken || standing.standsIn);
  if (byKey) ExpectTheAdapter(link, standing.port->key, used.port);
}

// Opens the port for a command: true where the command may go on with the port open. The device
// stays claimed in `claim` until the caller has closed the port again.
bool Open(modComms& link, const PortRequest& request, const CommandNeeds& needs,
          CommandStart& start, PendingOpenings::Held& claim) {
  if (link.Stopped()) {
    start.stopped = true;
    return false;
  }
  try {
    OpenRequestedPort(link, request, needs, start.at, claim);
  } catch (const CommError& e) {
    // An opening still pending from before was not made again: the port of this one is named.
    const bool stillOpening = e.kind() == CommError::Kind::StillOpening;
    start.at.label = stillOpening ? PortLabelOf(start.at.port) : link.PortLabel();
    start.failure = DescribeFailure(e, start.at.label);
    if (stillOpening) start.stillOpening = OpeningKey(start.at.port);
    return false;
  } catch (const std::exception& e) {
    start.at.label = link.PortLabel();
    start.failure = DescribeFailure(e, start.at.label);
    return false;
  }
  start.at.label = link.PortLabel();
  // Asked while the device is open, and before any write: an adapter pulled out during the
  // writes leaves no name to remember it by.
  start.at.deviceKey = link.DeviceKey();
  // An opening that returned after a stop was asked: closed unused.
  if (link.Stopped()) {
    start.stopped = true;
    return false;
  }
  if (needs.stage) needs.stage(CommandStage::Talking, start.at.port);
  return true;
}

// The readout after a step that may have been stopped: none where a stop cut it.
std::optional<ReadoutResult> ReadUnlessStopped(modComms& link, const ReadoutTables& tables) {
  ReadoutResult readout = ReadDrive(link, tables);
  if (link.Stopped()) return std::nullopt;
  return readout;
}

void NoteUnconfirmed(const CommandNeeds& needs, CommandStart& start) {
  if (needs.memory != nullptr && !start.at.deviceKey.empty()) {
    start.unconfirmed = needs.memory->Find(start.at.deviceKey);
  }
}

}  // namespace

Message DescribeFailure(const std::exception& failure, const std::string& label) {
  if (const auto* port = dynamic_cast<const CommError*>(&failure)) {
    return {port->what(), port->details()};
  }
  return {label + ": " + failure.what(), {}};
}

RefreshResult RunRefresh(modComms& link, const PortRequest& request, const ReadoutTables& tables,
                         const CommandNeeds& needs) {
  RefreshResult result;
  PendingOpenings::Held claim;  // let go of after the port is closed, on every path
  if (Open(link, request, needs, result, claim)) {
    result.readout = ReadDrive(link, tables);
    result.stopped = link.Stopped();
    NoteUnconfirmed(needs, result);
  }
  link.CloseComms();  // also after a failure: a command never leaves the port open
  return result;
}

CorrectionResult RunCorrection(modComms& link, const PortRequest& request,
                               const ReadoutTables& tables, const CommandNeeds& needs) {
  using Kind = CorrectionOutcome::Kind;
  CorrectionResult result;
  PendingOpenings::Held claim;  // let go of after the port is closed, on every path
  if (Open(link, request, needs, result, claim)) {
    const std::string device = result.at.deviceKey;
    CorrectionMemory* memory = needs.memory;
    const std::optional<UnconfirmedCorrection> before =
        memory != nullptr ? memory->Find(device) : std::nullopt;
    bool begun = false;
    result.outcome = RunBrakeSwitchCorrection(
        link, tables.powerBoards, before.has_value(), [&]() -> std::optional<std::string> {
          if (memory != nullptr) {
            if (std::optional<std::string> notKept = memory->Begin(device, result.at.label)) {
              return notKept;
            }
          }
          begun = true;
          if (needs.stage) needs.stage(CommandStage::Writing, result.at.port);
          return std::nullopt;
        });
    if (!result.outcome.brakeSwitchValue.empty()) {
      result.brakeSwitchBefore =
          TableCaption(tables.brakeSwitch, LastDigitIndex(result.outcome.brakeSwitchValue));
    }
    if (memory != nullptr && result.outcome.AllConfirmed()) {
      memory->Confirmed(device);
    } else if (memory != nullptr && begun && result.outcome.WritesSent() == 0) {
      memory->PutBack(device, before);  // nothing went out: the drive is as it was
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
      case Kind::NotKept:
      case Kind::CutShort:  // nothing to read on a dead port
        break;
    }
    NoteUnconfirmed(needs, result);
  }
  link.CloseComms();
  return result;
}

}  // namespace rqn
