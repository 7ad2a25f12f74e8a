#include "DriveSearch.h"

#include <algorithm>

#include "CommError.h"
#include "PortChoice.h"
#include "Readout.h"
#include "Translate.h"

namespace rqn {

namespace {

using Result = PortProbe::Result;

// Polls the identity on the open port and says what came back.
PortProbe Ask(modComms& link, const PortEntry& port) {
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
      probe.detail = AnswerInWords(identity, answer.reply);
      break;
  }
  return probe;
}

// One line of the list of what each port gave. A port's own failure names the port already.
std::string WhatItGave(const PortProbe& probe) {
  const std::string port = PortLabelOf(probe.port);
  switch (probe.result) {
    case Result::Drive:
      return Fill(Translate("DriveSearch", "%1: an RQN+ drive answered"), {port});
    case Result::NoAnswer:
      return Fill(Translate("DriveSearch", "%1: no answer"), {port});
    case Result::Garbled:
      return Fill(Translate("DriveSearch", "%1: characters, but no readable answer"), {port});
    case Result::OtherDevice:
      return Fill(Translate("DriveSearch", "%1: another device answered, with %2"),
                  {port, probe.detail});
    case Result::InUse:
      return Fill(Translate("DriveSearch", "%1: in use by another program, so it was left alone"),
                  {port});
    case Result::NotOpenedInTime:
      return Fill(Translate("DriveSearch", "%1: did not open in time, so it was given up"), {port});
    case Result::StillOpening:
      return Fill(
          Translate("DriveSearch", "%1: still opening from the last attempt, so it was not asked"),
          {port});
    case Result::NotOpened:
    case Result::Failed:
    case Result::Stopped:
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

PortProbe ProbePort(modComms& link, const PortEntry& port, PendingOpenings* pending,
                    OpeningRace* race, const std::function<void()>& opened) {
  if (link.Stopped()) return {port, Result::Stopped, {}};
  // Declared first, so let go of only after every CloseComms below.
  PendingOpenings::Held claim;
  try {
    OpenPort(link, port, pending, claim);
  } catch (const CommError& e) {
    link.CloseComms();
    if (race != nullptr && !race->Returned()) return {port, Result::Stopped, {}};
    switch (e.kind()) {
      case CommError::Kind::Busy:
        return {port, Result::InUse, e.fact(), e.details()};
      case CommError::Kind::StillOpening:
        return {port, Result::StillOpening, e.fact()};
      default:
        return {port, Result::NotOpened, e.fact(), e.details()};
    }
  } catch (const std::exception& e) {
    link.CloseComms();
    return {port, Result::NotOpened, e.what()};
  }
  // Given up at the bound while it opened: closed unused, never polled.
  if (race != nullptr && !race->Returned()) {
    link.CloseComms();
    return {port, Result::Stopped, {}};
  }
  if (opened) opened();
  PortProbe probe = link.Stopped() ? PortProbe{port, Result::Stopped, {}} : Ask(link, port);
  // A stop ends the wait as if the port were silent: that silence says nothing of the port.
  if (link.Stopped()) probe = {port, Result::Stopped, {}};
  link.CloseComms();
  return probe;
}

SearchTally::SearchTally(std::vector<PortEntry> ports)
    : ports_(std::move(ports)), states_(ports_.size(), State::Opening), probes_(ports_.size()) {
  for (std::size_t i = 0; i < ports_.size(); ++i) probes_[i].port = ports_[i];
}

void SearchTally::Opened(std::size_t i) {
  if (states_.at(i) == State::Opening) states_[i] = State::Asking;
}

void SearchTally::Ended(std::size_t i, PortProbe probe) {
  if (cancelled_ || states_.at(i) == State::Ended) return;
  states_[i] = State::Ended;
  probes_[i] = std::move(probe);
}

std::vector<std::size_t> SearchTally::GiveUpOpenings(
    const std::function<bool(std::size_t)>& giveUp) {
  std::vector<std::size_t> givenUp;
  if (cancelled_) return givenUp;
  for (std::size_t i = 0; i < states_.size(); ++i) {
    if (states_[i] != State::Opening) continue;
    if (!giveUp(i)) {
      states_[i] = State::Asking;  // it opened just now: its answer is waited for
      continue;
    }
    states_[i] = State::Ended;
    probes_[i] = {ports_[i], Result::NotOpenedInTime, {}};
    givenUp.push_back(i);
  }
  return givenUp;
}

void SearchTally::Cancel() { cancelled_ = true; }

bool SearchTally::Done() const {
  return cancelled_ ||
         std::all_of(states_.begin(), states_.end(), [](State s) { return s == State::Ended; });
}

std::size_t SearchTally::EndedCount() const {
  return static_cast<std::size_t>(std::count(states_.begin(), states_.end(), State::Ended));
}

std::vector<PortEntry> SearchTally::Waiting() const {
  std::vector<PortEntry> waiting;
  for (std::size_t i = 0; i < states_.size(); ++i) {
    if (states_[i] != State::Ended) waiting.push_back(ports_[i]);
  }
  return waiting;
}

bool SearchTally::StillOpening(std::size_t i) const { return states_.at(i) == State::Opening; }

SearchOutcome SearchTally::Outcome() const {
  SearchOutcome outcome;
  outcome.cancelled = cancelled_;
  if (!cancelled_) outcome.probes = probes_;
  return outcome;
}

std::string SearchProgressText(const SearchTally& tally) {
  const std::string ended = std::to_string(tally.EndedCount());
  const int count = static_cast<int>(tally.Count());
  // One port is a sentence of its own in English; the others take the count's plural form.
  const std::string answered =
      count == 1 ? Fill(Translate("DriveSearch", "%1 of 1 port has answered."), {ended})
                 : Fill(Translate("DriveSearch", "%1 of %n ports have answered.", nullptr, count),
                        {ended});
  const std::vector<PortEntry> waiting = tally.Waiting();
  if (waiting.empty()) return answered;
  std::string list;
  for (const PortEntry& port : waiting) list += "\n  " + PortMenuText(port);
  return Fill(Translate("DriveSearch", "%1 Waiting for:%2"), {answered, list});
}

Message NoDriveFoundMessage(const SearchOutcome& outcome) {
  if (outcome.probes.empty()) {
    return {Translate("DriveSearch",
                      "No RQN+ drive was found: this computer has no serial port now.\n\nPlug the "
                      "adapter in, then search again."),
            {}};
  }
  std::string list;
  std::string details;
  for (const PortProbe& probe : outcome.probes) {
    list += "\n  " + WhatItGave(probe);
    if (!probe.systemWords.empty()) {
      if (!details.empty()) details += '\n';
      details +=
          Fill(Translate("DriveSearch", "%1: %2"), {PortLabelOf(probe.port), probe.systemWords});
    }
  }
  const bool inUse =
      std::any_of(outcome.probes.begin(), outcome.probes.end(),
                  [](const PortProbe& probe) { return probe.result == Result::InUse; });
  const std::string text =
      inUse
          ? Translate("DriveSearch",
                      "No RQN+ drive answered on any serial port of this computer:%1\n\nCheck the "
                      "cable, and that the drive is switched on. A port in use is free once the "
                      "program holding it is closed. Then search again.")
          : Translate("DriveSearch",
                      "No RQN+ drive answered on any serial port of this computer:%1\n\nCheck the "
                      "cable, and that the drive is switched on. Then search again.");
  return {Fill(text, {list}), details};
}

}  // namespace rqn
