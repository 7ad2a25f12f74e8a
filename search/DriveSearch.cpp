#include "DriveSearch.h"

#include "CommError.h"
#include "PortChoice.h"
#include "Readout.h"

namespace rqn {

namespace {

using Result = PortProbe::Result;

// Polls the identity on the open port and says what came back.
PortProbe Probe(modComms& link, const PortEntry& port) {
  PortProbe probe{port, Result::NoAnswer, {}};
  std::string identity;
  try {
    identity = link.ReadIdentity();
  } catch (const CommError& e) {
    return {port, Result::Failed, e.fact()};
  }
  if (const std::optional<CommError>& failure = link.LineFailure()) {
    return {port, Result::Failed, failure->fact()};
  }
  const modComms::Answer& answer = link.LastAnswer();
  switch (ClassifyIdentityAnswer(identity, answer.received, answer.reply)) {
    case IdentityAnswer::Expected:
      probe.result = Result::Drive;
      break;
    case IdentityAnswer::NoAnswer:
      break;
    case IdentityAnswer::Garbled:
      probe.result = Result::Garbled;
      break;
    case IdentityAnswer::OtherDevice:
      probe.result = Result::OtherDevice;
      probe.detail = PrintableExcerpt(answer.reply);
      break;
  }
  return probe;
}

// One line of the list of what each port gave. A port's own failure names the port already.
std::string WhatItGave(const PortProbe& probe) {
  const std::string port = PortLabelOf(probe.port) + ": ";
  switch (probe.result) {
    case Result::Drive:
      return port + "an RQN+ drive answered";
    case Result::NoAnswer:
      return port + "no answer";
    case Result::Garbled:
      return port + "characters, but no readable answer";
    case Result::OtherDevice:
      return port + (probe.detail.empty()
                         ? "another device answered"
                         : "another device answered, with \"" + probe.detail + "\"");
    case Result::InUse:
      return port + "in use by another program, so it was left alone";
    case Result::NotOpened:
    case Result::Failed:
      break;
  }
  return probe.detail;
}

}  // namespace

std::vector<PortEntry> SearchOutcome::Drives() const {
  std::vector<PortEntry> drives;
  for (const PortProbe& probe : probes) {
    if (probe.result == Result::Drive) drives.push_back(probe.port);
  }
  return drives;
}

SearchOutcome SearchForDrive(modComms& link, const std::vector<PortEntry>& ports,
                             const std::string& settings, SearchProgress& progress) {
  SearchOutcome outcome;
  for (std::size_t i = 0; i < ports.size(); ++i) {
    if (progress.Cancelled()) {
      outcome.cancelled = true;
      break;
    }
    const PortEntry& port = ports[i];
    progress.Trying(port, i, ports.size());
    try {
      link.OpenComms(port.number, settings);
    } catch (const CommError& e) {
      link.CloseComms();
      const bool busy = e.kind() == CommError::Kind::Busy;
      outcome.probes.push_back({port, busy ? Result::InUse : Result::NotOpened, e.fact()});
      continue;
    } catch (const std::exception& e) {
      link.CloseComms();
      outcome.probes.push_back({port, Result::NotOpened, e.what()});
      continue;
    }
    PortProbe probe = Probe(link, port);
    // A cancel ends the wait as if the port were silent: that silence says nothing of the port.
    const bool cancelled = link.Aborted() || progress.Cancelled();
    link.CloseComms();
    if (cancelled) {
      outcome.cancelled = true;
      break;
    }
    outcome.probes.push_back(std::move(probe));
  }
  return outcome;
}

std::string NoDriveFoundMessage(const SearchOutcome& outcome) {
  if (outcome.probes.empty()) {
    return "No RQN+ drive was found: this computer has no serial port now.\n\nPlug the adapter "
           "in, then search again.";
  }
  std::string text = "No RQN+ drive answered on any serial port of this computer:";
  for (const PortProbe& probe : outcome.probes) {
    text += "\n  " + WhatItGave(probe);
  }
  return text +
         "\n\nCheck the cable, and that the drive is switched on. A port in use is free once the "
         "program holding it is closed. Then search again.";
}

}  // namespace rqn
