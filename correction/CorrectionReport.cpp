#include "CorrectionReport.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "ReadoutReport.h"
#include "Translate.h"

namespace rqn {

namespace {

using Kind = CorrectionOutcome::Kind;

// What to do after a correction the drive did not confirm: run it again, and where that fails too,
// hand the message with its details to support.
std::string Again() {
  return Translate(
      "CorrectionReport",
      "Check the cable and the drive's power, press Refresh, and run the correction again. "
      "If the drive still does not confirm it, contact RQN+ service (F1 in the window says "
      "how) and give them this message with its details.");
}
std::string AgainAfterARefusal() {
  return Translate(
      "CorrectionReport",
      "Press Refresh, and run the correction again. If the drive refuses it again, it does "
      "not take this correction: contact RQN+ service (F1 in the window says how) and give "
      "them this message with its details.");
}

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
      return Translate("CorrectionReport", "confirmed (ACK)");
    case WriteAnswer::Refused:
      return Translate("CorrectionReport", "refused (NAK)");
    case WriteAnswer::Ended:
      return Translate("CorrectionReport", "refused (EOT)");
    case WriteAnswer::NoAnswer:
      return Translate("CorrectionReport", "no answer");
    case WriteAnswer::Garbled:
      return Translate("CorrectionReport", "an answer that could not be read");
    case WriteAnswer::Unexpected:
      return Translate("CorrectionReport", "a data reply, no confirmation");
    case WriteAnswer::LineFailed:
      return Translate("CorrectionReport", "the line failed before an answer came");
    case WriteAnswer::NotSent:
      break;
  }
  return Translate("CorrectionReport", "not sent");
}

// One sentence for the steps the drive answered in one way; `first` for the first sentence of
// the paragraph, which names the drive, the others say "It".
std::string StepsSentence(Told told, bool first, bool several) {
  switch (told) {
    case Told::Confirmed:
      return first ? Translate("CorrectionReport", "The drive confirmed %1.")
                   : Translate("CorrectionReport", "It confirmed %1.");
    case Told::Refused:
      return first ? Translate("CorrectionReport", "The drive refused %1.")
                   : Translate("CorrectionReport", "It refused %1.");
    case Told::NoAnswer:
      return first ? Translate("CorrectionReport", "The drive did not answer %1.")
                   : Translate("CorrectionReport", "It did not answer %1.");
    case Told::Garbled:
      return several ? Translate("CorrectionReport", "The drive's answers to %1 could not be read.")
                     : Translate("CorrectionReport", "The drive's answer to %1 could not be read.");
    case Told::Unexpected:
      return first ? Translate("CorrectionReport",
                               "The drive answered %1 with something other than a confirmation.")
                   : Translate("CorrectionReport",
                               "It answered %1 with something other than a confirmation.");
    case Told::LineFailed:
      return Translate("CorrectionReport", "The line failed before the drive answered %1.");
    case Told::NotSent:
      break;
  }
  return several ? Translate("CorrectionReport", "These steps were not sent: %1.")
                 : Translate("CorrectionReport", "This step was not sent: %1.");
}

// What the drive made of each step, a sentence for each way, in the order the steps went out:
// "The drive confirmed unlocking its parameters and setting its brake switch to Fitted. It did
// not answer saving the new setting and locking its parameters again."
std::string StepsInWords(const CorrectionOutcome& outcome) {
  std::vector<Told> order;
  for (WriteAnswer a : outcome.answers) {
    const Told told = HowTold(a);
    if (std::find(order.begin(), order.end(), told) == order.end()) order.push_back(told);
  }
  std::string text;
  bool first = true;
  for (Told told : order) {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < outcome.answers.size(); ++i) {
      if (HowTold(outcome.answers[i]) == told) names.push_back(StepName(i));
    }
    if (!text.empty()) text += ' ';
    text += Fill(StepsSentence(told, first, names.size() > 1), {ListInWords(names)});
    // Sentences that name no drive of their own leave the next one to name it.
    first = first && (told == Told::Garbled || told == Told::LineFailed || told == Told::NotSent);
  }
  return text;
}

// What matters most about a correction that went out but was not confirmed whole, said first:
// what the drive may be left with.
std::string Headline(const std::string& at, const CorrectionOutcome& outcome) {
  // Only the drive's confirmations are told: whether it keeps the setting, the readout after the
  // writes says.
  if (outcome.answers[kLock] != WriteAnswer::Confirmed) {
    return Fill(Translate("CorrectionReport",
                          "The parameters of the drive on %1 may be left unlocked, that is, open "
                          "to changes, until a correction that the drive confirms locks them "
                          "again."),
                {at});
  }
  if (outcome.answers[kBrakeSwitchSetting] != WriteAnswer::Confirmed) {
    return Fill(Translate("CorrectionReport",
                          "The brake switch setting may not have been made on the drive on %1: "
                          "the drive locked its parameters again, but did not confirm the new "
                          "setting."),
                {at});
  }
  if (outcome.answers[kUnlock] == WriteAnswer::Confirmed) {
    return Fill(Translate("CorrectionReport",
                          "The drive on %1 locked its parameters again, but did not confirm that "
                          "it saved the new setting."),
                {at});
  }
  return Fill(Translate("CorrectionReport",
                        "The drive on %1 locked its parameters again, but did not confirm every "
                        "step of the brake switch correction."),
              {at});
}

// The details for support: each write as it went on the line and what came of it, then the
// system's own words where the port failed.
std::string Details(const CorrectionOutcome& outcome) {
  const std::array<std::string, kCorrectionWrites> writes = CorrectionWrites();
  std::string text =
      Translate("CorrectionReport", "The correction's writes and the drive's answers:");
  for (std::size_t i = 0; i < writes.size(); ++i) {
    text += "\n  " + Fill(Translate("CorrectionReport", "%1. %2: %3"),
                          {std::to_string(i + 1), writes[i], AnswerForSupport(outcome.answers[i])});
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
    return Fill(Translate("CorrectionReport", "Reading the drive again afterwards failed: %1"),
                {readout.lineFailure});
  }
  if (!readout.Complete()) {
    return ShortfallSentence(readout, ShortfallLead::ReadAgain);
  }
  if (outcome.AllConfirmed()) {
    if (readout.brakeSwitchFitted) return {};
    return Fill(
        Translate("CorrectionReport",
                  "But when the drive was read again afterwards, its brake switch still read %1."),
        {ValuesInWords(readout).brakeSwitch});
  }
  return Fill(Translate("CorrectionReport",
                        "When the drive was read again afterwards, its brake switch read %1."),
              {ValuesInWords(readout).brakeSwitch});
}

}  // namespace

std::string StepName(std::size_t index) {
  switch (index) {
    case kUnlock:
      return Translate("CorrectionReport", "unlocking its parameters");
    case kBrakeSwitchSetting:
      return Translate("CorrectionReport", "setting its brake switch to Fitted");
    case kLock:
      return Translate("CorrectionReport", "locking its parameters again");
    default:
      break;
  }
  // The command between the setting and the lock, which keeps the new setting in the drive.
  return Translate("CorrectionReport", "saving the new setting");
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
        return Message{
            Fill(Translate("CorrectionReport",
                           "%1\n\nThe brake switch correction did not start: nothing was "
                           "written to the drive. Check the cable and the adapter, then "
                           "press Refresh."),
                 {outcome.failure->fact()}),
            outcome.failure->details()};
      }
      return Message{
          Fill(Translate("CorrectionReport",
                         "The drive on %1 gave no usable answer when the tool checked it "
                         "before the brake switch correction, so nothing was written to "
                         "it.\n\nCheck the cable, that the drive is switched on, and that "
                         "this is its port. Then press Refresh."),
               {at}),
          {}};
    case Kind::NotKept:
      return Message{
          Fill(Translate("CorrectionReport",
                         "The brake switch correction did not start: nothing was written to the "
                         "drive on %1. The tool could not keep its record of the correction, "
                         "which it needs to warn you later should the drive not confirm it: "
                         "%2\n\nMake sure the tool can write there, then run the correction "
                         "again."),
               {at, outcome.notKept}),
          {}};
    case Kind::Written:
    case Kind::CutShort:
      break;
  }

  if (outcome.kind == Kind::Written && outcome.AllConfirmed() && readout != nullptr &&
      readout->Complete() && readout->brakeSwitchFitted) {
    return std::nullopt;  // done, and the window shows it
  }
  const int sent = outcome.WritesSent();
  if (sent == 0) {
    std::vector<std::string> paragraphs;
    if (outcome.failure) paragraphs.push_back(outcome.failure->fact());
    paragraphs.push_back(Translate(
        "CorrectionReport",
        "The brake switch correction did not start: nothing went out to the drive, and it was "
        "not changed. Check the cable, then press Refresh."));
    return Message{Joined(paragraphs), Details(outcome)};
  }

  // Every step confirmed, and yet the readout after them does not show it done.
  if (outcome.AllConfirmed()) {
    std::string confirmed =
        Fill(Translate("CorrectionReport",
                       "The drive on %1 confirmed every step of the brake switch correction."),
             {at});
    if (readout != nullptr) {
      const std::string again = ReadAgain(outcome, *readout);
      if (!again.empty()) confirmed += " " + again;
    }
    std::vector<std::string> paragraphs{confirmed};
    if (outcome.failure) paragraphs.push_back(outcome.failure->fact());
    if (readout != nullptr && !readout->Complete()) {
      paragraphs.push_back(Translate(
          "CorrectionReport", "Check the cable, then press Refresh to see its brake switch."));
    } else if (readout != nullptr && !readout->brakeSwitchFitted) {
      paragraphs.push_back(Translate(
          "CorrectionReport",
          "Run the correction again. If the brake switch still reads Not Fitted afterwards, the "
          "drive does not keep the setting: contact RQN+ service (F1 in the window says how) and "
          "give them this message with its details."));
    }
    return Message{Joined(paragraphs), Details(outcome)};
  }

  // Not confirmed whole: first what the drive may be left with, then what to do, then, once,
  // what the drive made of each step and what the readout after them found.
  std::vector<std::string> paragraphs{Headline(at, outcome)};
  // A drive that answered every write, and refused one, has no cable to check.
  const auto refused = [](WriteAnswer a) {
    return a == WriteAnswer::Refused || a == WriteAnswer::Ended;
  };
  const bool answeredEach =
      std::all_of(outcome.answers.begin(), outcome.answers.end(), [&](WriteAnswer a) {
        return a == WriteAnswer::Confirmed || refused(a) || a == WriteAnswer::Unexpected;
      });
  const bool anyRefused = std::any_of(outcome.answers.begin(), outcome.answers.end(), refused);
  paragraphs.push_back(answeredEach && anyRefused ? AgainAfterARefusal() : Again());

  std::string facts;
  if (outcome.failure) facts = outcome.failure->fact() + " ";
  const int total = static_cast<int>(kCorrectionWrites);
  if (outcome.kind == Kind::CutShort) {
    facts += sent < total
                 ? Fill(Translate("CorrectionReport",
                                  "The brake switch correction stopped after %1 of its %2 steps."),
                        {std::to_string(sent), std::to_string(total)})
                 : Fill(Translate("CorrectionReport",
                                  "The brake switch correction stopped before the drive answered "
                                  "the last of its %1 steps."),
                        {std::to_string(total)});
    facts += " ";
  }
  facts += StepsInWords(outcome);
  if (readout != nullptr) {
    const std::string again = ReadAgain(outcome, *readout);
    if (!again.empty()) facts += " " + again;
  }
  paragraphs.push_back(facts);
  return Message{Joined(paragraphs), Details(outcome)};
}

}  // namespace rqn
