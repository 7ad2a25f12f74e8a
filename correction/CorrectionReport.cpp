#include "CorrectionReport.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

namespace rqn {

namespace {

using Kind = CorrectionOutcome::Kind;

// What to do after a correction the drive did not confirm: run it again, and where that fails too,
// hand the message with its details to support.
constexpr std::string_view kAgain =
    "Check the cable and the drive's power, press Refresh, and run the correction again. If the "
    "drive still does not confirm it, contact RQN+ service and give them this message with its "
    "details.";
constexpr std::string_view kAgainAfterARefusal =
    "Press Refresh, and run the correction again. If the drive refuses it again, it does not take "
    "this correction: contact RQN+ service and give them this message with its details.";

// Which write is which, by its place in the sequence.
constexpr std::size_t kUnlock = 0;
constexpr std::size_t kBrakeSwitchSetting = 1;
constexpr std::size_t kLock = kCorrectionWrites - 1;

// Answers told the same way share a sentence: NAK and EOT both refuse.
enum class Told { Confirmed, Refused, NoAnswer, Garbled, Unexpected, LineFailed, NotSent };

Told HowTold(WriteAnswer answer) {
  switch (answer) {
    case WriteAnswer::Confirmed:
      return Told::Confirmed;
    case WriteAnswer::Refused:
    case WriteAnswer::Ended:
      return Told::Refused;
    case WriteAnswer::NoAnswer:
      return Told::NoAnswer;
    case WriteAnswer::Garbled:
      return Told::Garbled;
    case WriteAnswer::Unexpected:
      return Told::Unexpected;
    case WriteAnswer::LineFailed:
      return Told::LineFailed;
    case WriteAnswer::NotSent:
      break;
  }
  return Told::NotSent;
}

// The answer to one write, for the details, with its control character where it had one.
std::string AnswerForSupport(WriteAnswer answer) {
  switch (answer) {
    case WriteAnswer::Confirmed:
      return "confirmed (ACK)";
    case WriteAnswer::Refused:
      return "refused (NAK)";
    case WriteAnswer::Ended:
      return "refused (EOT)";
    case WriteAnswer::NoAnswer:
      return "no answer";
    case WriteAnswer::Garbled:
      return "an answer that could not be read";
    case WriteAnswer::Unexpected:
      return "a data reply, no confirmation";
    case WriteAnswer::LineFailed:
      return "the line failed before an answer came";
    case WriteAnswer::NotSent:
      break;
  }
  return "not sent";
}

std::string Capitalised(std::string text) {
  if (!text.empty() && text.front() >= 'a' && text.front() <= 'z') {
    text.front() = static_cast<char>(text.front() - 'a' + 'A');
  }
  return text;
}

// What the drive made of each step, a sentence for each way, in the order the steps went out:
// "The drive confirmed unlocking its settings and the new brake switch setting. It did not answer
// the command after it and locking its settings again."
std::string StepsInWords(const CorrectionOutcome& outcome) {
  std::vector<Told> order;
  for (WriteAnswer a : outcome.answers) {
    const Told told = HowTold(a);
    if (std::find(order.begin(), order.end(), told) == order.end()) order.push_back(told);
  }
  std::string text;
  std::string drive = "The drive";
  for (Told told : order) {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < outcome.answers.size(); ++i) {
      if (HowTold(outcome.answers[i]) == told) names.push_back(StepName(i));
    }
    const std::string list = ListInWords(names);
    if (!text.empty()) text += ' ';
    switch (told) {
      case Told::Confirmed:
        text += drive + " confirmed " + list + ".";
        break;
      case Told::Refused:
        text += drive + " refused " + list + ".";
        break;
      case Told::NoAnswer:
        text += drive + " did not answer " + list + ".";
        break;
      case Told::Garbled:
        text += (names.size() == 1 ? "The drive's answer to " : "The drive's answers to ") + list +
                " could not be read.";
        break;
      case Told::Unexpected:
        text += drive + " answered " + list + " with something other than a confirmation.";
        break;
      case Told::LineFailed:
        text += "The line failed before the drive answered " + list + ".";
        break;
      case Told::NotSent:
        text += Capitalised(list) + (names.size() == 1 ? " was" : " were") + " not sent.";
        break;
    }
    drive = "It";
  }
  return text;
}

// What happened to the drive, in one sentence, for a correction that went out but was not
// confirmed whole.
std::string WhatHappened(const std::string& at, const CorrectionOutcome& outcome) {
  // Only the drive's confirmations are told: whether it keeps the setting, the readout after the
  // writes says.
  const bool settingConfirmed = outcome.answers[kBrakeSwitchSetting] == WriteAnswer::Confirmed;
  const bool locked = outcome.answers[kLock] == WriteAnswer::Confirmed;
  if (settingConfirmed && !locked) {
    return "The drive on " + at +
           " confirmed the new brake switch setting, but not that it locked its settings again.";
  }
  if (settingConfirmed) {
    return "The drive on " + at +
           " confirmed the new brake switch setting, but not every step of the correction.";
  }
  return "The drive on " + at + " did not confirm the new brake switch setting.";
}

// The details for support: each write as it went on the line and what came of it, then the
// system's own words where the port failed.
std::string Details(const CorrectionOutcome& outcome) {
  const std::array<std::string, kCorrectionWrites> writes = CorrectionWrites();
  std::string text = "The correction's writes and the drive's answers:";
  for (std::size_t i = 0; i < writes.size(); ++i) {
    text += "\n  " + std::to_string(i + 1) + ". " + writes[i] + ": " +
            AnswerForSupport(outcome.answers[i]);
  }
  if (outcome.failure && !outcome.failure->details().empty()) {
    text += "\n" + outcome.failure->details();
  }
  return text;
}

std::string Joined(const std::vector<std::string>& paragraphs) {
  std::string text;
  for (const std::string& p : paragraphs) {
    if (p.empty()) continue;
    if (!text.empty()) text += "\n\n";
    text += p;
  }
  return text;
}

// What the readout after the writes found, where it bears on them; empty where it adds nothing.
std::string ReadAgain(const CorrectionOutcome& outcome, const ReadoutResult& readout) {
  if (!readout.lineFailure.empty()) {
    return "Reading the drive again afterwards failed: " + readout.lineFailure;
  }
  if (!readout.Complete()) {
    return ShortfallSentence(readout, ShortfallLead::ReadAgain);
  }
  if (outcome.AllConfirmed()) {
    if (readout.brakeSwitchFitted) return {};
    return "But when the drive was read again afterwards, its brake switch still read " +
           readout.brakeSwitch + ".";
  }
  return "When the drive was read again afterwards, its brake switch read " + readout.brakeSwitch +
         ".";
}

}  // namespace

std::string StepName(std::size_t index) {
  // Kept whole in one table (not built from literals in the code, which the compiler may cut into
  // immediate stores that spell odd words in the binary).
  static constexpr std::array<std::string_view, kCorrectionWrites> kSteps = {
      "unlocking its settings", "the new brake switch setting", "the command after the setting",
      "locking its settings again"};
  static_assert(kUnlock == 0 && kBrakeSwitchSetting == 1 && kLock == 3);
  return std::string(kSteps.at(index));
}

std::optional<Message> CorrectionMessage(std::string_view port, const CorrectionOutcome& outcome,
                                         const ReadoutResult* readout) {
  const std::string at(port);
  switch (outcome.kind) {
    case Kind::Stopped:
      return std::nullopt;
    case Kind::NotNeeded:
      return readout != nullptr ? ReadoutMessage(port, *readout) : std::nullopt;
    case Kind::PreCheckFailed:
      if (outcome.failure) {
        return Message{outcome.failure->fact() +
                           "\n\nThe brake switch correction did not start: nothing was written "
                           "to the drive. Check the cable and the adapter, then press Refresh.",
                       outcome.failure->details()};
      }
      return Message{"The drive on " + at +
                         " gave no usable answer when the tool checked it before the brake "
                         "switch correction, so nothing was written to it.\n\nCheck the cable, "
                         "that the drive is switched on, and that this is its port. Then press "
                         "Refresh.",
                     {}};
    case Kind::Written:
    case Kind::CutShort:
      break;
  }

  if (outcome.kind == Kind::Written && outcome.AllConfirmed() && readout != nullptr &&
      readout->Complete() && readout->brakeSwitchFitted) {
    return std::nullopt;  // done, and the window shows it
  }
  std::vector<std::string> paragraphs;
  if (outcome.failure) paragraphs.push_back(outcome.failure->fact());
  const int sent = outcome.WritesSent();
  if (sent == 0) {
    paragraphs.emplace_back(
        "The brake switch correction did not start: nothing went out to the drive, and it was "
        "not changed. Check the cable, then press Refresh.");
    return Message{Joined(paragraphs), Details(outcome)};
  }

  const int total = static_cast<int>(kCorrectionWrites);
  if (outcome.kind == Kind::CutShort) {
    paragraphs.push_back(
        (sent < total ? "The brake switch correction stopped after " + std::to_string(sent) +
                            " of its " + std::to_string(total) + " steps."
                      : "The brake switch correction stopped before the drive answered the last "
                        "of its " +
                            std::to_string(total) + " steps.") +
        " " + StepsInWords(outcome));
  } else if (!outcome.AllConfirmed()) {
    paragraphs.push_back(WhatHappened(at, outcome) + " " + StepsInWords(outcome));
  } else {
    paragraphs.push_back("The drive on " + at +
                         " confirmed every step of the brake switch correction.");
  }
  if (outcome.answers[kLock] != WriteAnswer::Confirmed) {
    paragraphs.emplace_back(
        "The drive's settings may be left unlocked, that is, open to changes, until a correction "
        "the drive confirms locks them again.");
  } else if (outcome.answers[kBrakeSwitchSetting] != WriteAnswer::Confirmed) {
    paragraphs.emplace_back(
        "The drive confirmed that it locked its settings again, but not the new brake switch "
        "setting: it may not have been made.");
  } else if (!outcome.AllConfirmed()) {
    paragraphs.emplace_back(
        "The drive confirmed that it locked its settings again, but not every step before it.");
  }
  if (readout != nullptr) paragraphs.push_back(ReadAgain(outcome, *readout));

  if (!outcome.AllConfirmed()) {
    // A drive that answered every write, and refused one, has no cable to check.
    const auto refused = [](WriteAnswer a) {
      return a == WriteAnswer::Refused || a == WriteAnswer::Ended;
    };
    const bool answeredEach =
        std::all_of(outcome.answers.begin(), outcome.answers.end(), [&](WriteAnswer a) {
          return a == WriteAnswer::Confirmed || refused(a) || a == WriteAnswer::Unexpected;
        });
    const bool anyRefused = std::any_of(outcome.answers.begin(), outcome.answers.end(), refused);
    paragraphs.emplace_back(answeredEach && anyRefused ? kAgainAfterARefusal : kAgain);
  } else if (readout != nullptr && !readout->Complete()) {
    paragraphs.emplace_back("Check the cable, then press Refresh to see its brake switch.");
  } else if (readout != nullptr && !readout->brakeSwitchFitted) {
    paragraphs.emplace_back(
        "Run the correction again. If the brake switch still reads Not Fitted afterwards, the "
        "drive does not keep the setting: contact RQN+ service and give them this message with "
        "its details.");
  }
  return Message{Joined(paragraphs), Details(outcome)};
}

}  // namespace rqn
