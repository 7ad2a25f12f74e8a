#include "CorrectionReport.h"

#include <algorithm>
#include <vector>

namespace rqn {

namespace {

using Kind = CorrectionOutcome::Kind;

constexpr std::string_view kAgain =
    "Check the cable and the drive's power, press Refresh, and run the correction again.";
constexpr std::string_view kAgainAfterARefusal = "Press Refresh, and run the correction again.";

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

std::string Capitalised(std::string text) {
  if (!text.empty() && text.front() >= 'a' && text.front() <= 'z') {
    text.front() = static_cast<char>(text.front() - 'a' + 'A');
  }
  return text;
}

// What the drive made of each write, a sentence for each way, in the order the writes went out:
// "The drive confirmed the unlock !1>1111 and DB>00. It did not answer !3>3333 and the lock
// !1>0000."
std::string WritesInWords(const CorrectionOutcome& outcome) {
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
      if (HowTold(outcome.answers[i]) == told) names.push_back(WriteName(i));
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
        text += drive + " answered " + list + " with characters that could not be read.";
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
    return "When the drive was read again afterwards, " + ReadoutShortfall(readout) + ".";
  }
  if (outcome.AllConfirmed()) {
    if (readout.brakeSwitchFitted) return {};
    return "But read again afterwards, its brake switch still reads " + readout.brakeSwitch + ".";
  }
  return "Read again afterwards, its brake switch reads " + readout.brakeSwitch + ".";
}

}  // namespace

std::string WriteName(std::size_t index) {
  const std::string text = CorrectionWrites().at(index);
  if (index == 0) return "the unlock " + text;
  if (index + 1 == kCorrectionWrites) return "the lock " + text;
  return text;
}

std::optional<std::string> CorrectionMessage(std::string_view port,
                                             const CorrectionOutcome& outcome,
                                             const ReadoutResult* readout) {
  const std::string at(port);
  switch (outcome.kind) {
    case Kind::Stopped:
      return std::nullopt;
    case Kind::NotNeeded:
      return readout != nullptr ? ReadoutMessage(port, *readout) : std::nullopt;
    case Kind::PreCheckFailed:
      if (outcome.failure) {
        return outcome.failure->fact() +
               "\n\nThe brake switch correction did not start: nothing was written to the drive. "
               "Check the cable and the adapter, then press Refresh.";
      }
      return "The drive on " + at +
             " gave no usable answer when the tool checked it before the brake switch "
             "correction, so nothing was written to it.\n\nCheck the cable, that the drive is "
             "switched on, and that this is its port. Then press Refresh.";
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
        "The brake switch correction did not start: none of its writes went out, and the drive "
        "was not changed. Check the cable, then press Refresh.");
    return Joined(paragraphs);
  }

  const int total = static_cast<int>(kCorrectionWrites);
  std::string writes;
  if (outcome.kind == Kind::CutShort) {
    writes = sent < total ? "The brake switch correction stopped after " + std::to_string(sent) +
                                " of its " + std::to_string(total) + " writes"
                          : "The brake switch correction stopped before the drive answered the "
                            "last of its " +
                                std::to_string(total) + " writes";
    writes += ", so the drive may be left unlocked. " + WritesInWords(outcome);
  } else if (!outcome.AllConfirmed()) {
    writes = "The drive on " + at +
             " did not confirm every write of the brake switch correction, so it may be left "
             "unlocked. " +
             WritesInWords(outcome);
  } else {
    writes = "The drive on " + at + " confirmed all four writes of the brake switch correction.";
  }
  paragraphs.push_back(writes);
  if (readout != nullptr) paragraphs.push_back(ReadAgain(outcome, *readout));

  if (!outcome.AllConfirmed()) {
    // A drive that answered every write, but refused one, has no cable to check.
    const bool answeredEach =
        std::all_of(outcome.answers.begin(), outcome.answers.end(), [](WriteAnswer a) {
          return a == WriteAnswer::Confirmed || a == WriteAnswer::Refused ||
                 a == WriteAnswer::Ended || a == WriteAnswer::Unexpected;
        });
    paragraphs.emplace_back(answeredEach ? kAgainAfterARefusal : kAgain);
  } else if (readout != nullptr && !readout->Complete()) {
    paragraphs.emplace_back("Check the cable, then press Refresh to see its brake switch.");
  } else if (readout != nullptr && !readout->brakeSwitchFitted) {
    paragraphs.emplace_back(
        "Run the correction again; if the brake switch still reads Not Fitted, the drive does "
        "not keep the setting.");
  }
  return Joined(paragraphs);
}

}  // namespace rqn
