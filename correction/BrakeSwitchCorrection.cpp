#include "BrakeSwitchCorrection.h"

#include <algorithm>
#include <exception>

#include "Frames.h"
#include "Readout.h"

namespace rqn {

namespace {

enum class Check { Passes, NotNeeded, NoUsableAnswer };

// The drive on this opening, read again: the correction writes to nothing else. A reply that
// cannot be used stops it at once, without the polls after it.
Check PreCheck(modComms& link, const CodeTable& powerBoards, bool earlierCorrectionUnconfirmed,
               std::string& db) {
  const std::string identity = link.ReadIdentity();
  if (identity != kExpectedIdentity) {
    const modComms::Answer& answer = link.LastAnswer();
    return ClassifyIdentityAnswer(identity, answer.received, answer.reply) ==
                   IdentityAnswer::OtherDevice
               ? Check::NotNeeded
               : Check::NoUsableAnswer;
  }
  const std::string pb = link.ReadParameter("PB");
  if (pb.empty()) return Check::NoUsableAnswer;
  db = link.ReadParameter("DB");
  if (db.empty()) return Check::NoUsableAnswer;
  return OffersCorrection(powerBoards.Item(PowerBoardCode(pb)), db, earlierCorrectionUnconfirmed)
             ? Check::Passes
             : Check::NotNeeded;
}

}  // namespace

std::array<std::string, kCorrectionWrites> CorrectionWrites() {
  return {"!1>" + std::string(kFirstCommandWord), "DB>00", "!3>" + std::string(kSecondCommandWord),
          "!1>" + std::string(kThirdCommandWord)};
}

WriteAnswer ClassifyWriteAnswer(std::string_view received, std::string_view replyText) {
  if (replyText.empty()) return received.empty() ? WriteAnswer::NoAnswer : WriteAnswer::Garbled;
  if (replyText.size() == 1) {
    switch (replyText.front()) {
      case kAck:
        return WriteAnswer::Confirmed;
      case kNak:
        return WriteAnswer::Refused;
      case kEot:
        return WriteAnswer::Ended;
      default:
        break;
    }
  }
  return WriteAnswer::Unexpected;
}

int CorrectionOutcome::WritesSent() const {
  return static_cast<int>(std::count_if(answers.begin(), answers.end(),
                                        [](WriteAnswer a) { return a != WriteAnswer::NotSent; }));
}

bool CorrectionOutcome::AllConfirmed() const {
  return std::all_of(answers.begin(), answers.end(),
                     [](WriteAnswer a) { return a == WriteAnswer::Confirmed; });
}

bool CorrectionOutcome::LeftUnconfirmed() const { return WritesSent() > 0 && !AllConfirmed(); }

CorrectionOutcome RunBrakeSwitchCorrection(modComms& link, const CodeTable& powerBoards,
                                           bool earlierCorrectionUnconfirmed,
                                           const BeforeWrites& beforeWrites) {
  using Kind = CorrectionOutcome::Kind;
  CorrectionOutcome outcome;
  Check check = Check::NoUsableAnswer;
  try {
    check = PreCheck(link, powerBoards, earlierCorrectionUnconfirmed, outcome.brakeSwitchValue);
  } catch (const std::exception&) {
    // A port failure while the identity came in; the link keeps it (LineFailure).
  }
  if (link.Stopped()) {
    outcome.kind = Kind::Stopped;
    return outcome;
  }
  // The polls trap a failing port and read like silence; the link tells them apart.
  if (const std::optional<CommError>& failure = link.LineFailure()) {
    outcome.kind = Kind::PreCheckFailed;
    outcome.failure = *failure;
    return outcome;
  }
  if (check != Check::Passes) {
    outcome.kind = check == Check::NotNeeded ? Kind::NotNeeded : Kind::PreCheckFailed;
    return outcome;
  }

  // A stop asked up to this moment writes nothing; from here on the four run to their end.
  if (!link.BeginWrites()) {
    outcome.kind = Kind::Stopped;
    return outcome;
  }
  // Without its record, a drive left unlocked would be forgotten at the next start.
  if (beforeWrites) {
    if (std::optional<std::string> notKept = beforeWrites()) {
      link.EndWrites();
      outcome.kind = Kind::NotKept;
      outcome.notKept = std::move(*notKept);
      return outcome;
    }
  }
  outcome.kind = Kind::Written;
  const std::array<std::string, kCorrectionWrites> writes = CorrectionWrites();
  for (std::size_t i = 0; i < writes.size(); ++i) {
    const int framesBefore = link.FramesSent();
    const std::string reply = link.WriteParameter(writes[i]);
    if (const std::optional<CommError>& failure = link.LineFailure()) {
      outcome.answers[i] =
          link.FramesSent() > framesBefore ? WriteAnswer::LineFailed : WriteAnswer::NotSent;
      outcome.kind = Kind::CutShort;
      outcome.failure = *failure;
      break;
    }
    outcome.answers[i] = ClassifyWriteAnswer(link.LastAnswer().received, reply);
  }
  link.EndWrites();
  return outcome;
}

}  // namespace rqn
