#include "ServiceRecord.h"

namespace rqn {

namespace {

// What the drive made of a write, as support reads it.
std::string AnswerCode(WriteAnswer answer) {
  switch (answer) {
    case WriteAnswer::Confirmed:
      return "ACK";
    case WriteAnswer::Refused:
      return "NAK";
    case WriteAnswer::Ended:
      return "EOT";
    case WriteAnswer::NoAnswer:
      return "no answer";
    case WriteAnswer::Garbled:
      return "garbled";
    case WriteAnswer::Unexpected:
      return "data reply";
    case WriteAnswer::LineFailed:
      return "line failed";
    case WriteAnswer::NotSent:
      break;
  }
  return "not sent";
}

std::string OutcomeCode(CorrectionOutcome::Kind kind) {
  using Kind = CorrectionOutcome::Kind;
  switch (kind) {
    case Kind::Stopped:
      return "stopped";
    case Kind::PreCheckFailed:
      return "pre-check failed";
    case Kind::NotKept:
      return "not started: its record could not be kept";
    case Kind::NotNeeded:
      return "not needed";
    case Kind::Written:
      return "written";
    case Kind::CutShort:
      return "cut short";
  }
  return {};
}

// The start every entry has: where, and whether there is anything to keep.
std::optional<LogEntry> Begun(const CommandStart& start, LogEntry::Kind kind) {
  if (start.failure || start.at.deviceKey.empty()) return std::nullopt;
  LogEntry entry;
  entry.kind = kind;
  entry.port = start.at.label;
  entry.device = start.at.deviceKey;
  return entry;
}

}  // namespace

LoggedValues ValuesOf(const ReadoutResult& readout) {
  LoggedValues values;
  if (!readout.Shown()) return values;
  const auto value = [&readout](const char* mnemonic, const std::string& shown) {
    return readout.Unread(mnemonic) ? std::nullopt : std::optional<std::string>(shown);
  };
  values.frame = value("PB", readout.frame);
  values.rating = value("PB", readout.rating);
  values.language = value("DL", readout.language);
  values.frequency = value("DF", readout.frequency);
  values.brakeSwitch = value("DB", readout.brakeSwitch);
  return values;
}

std::string AnsweredOf(const ReadoutResult& readout) {
  if (!readout.lineFailure.empty()) return "line failed: " + readout.lineFailure;
  switch (readout.identity) {
    case IdentityAnswer::Expected:
      return "RQN+ drive";
    case IdentityAnswer::NoAnswer:
      return "no answer";
    case IdentityAnswer::Garbled:
      return "garbled";
    case IdentityAnswer::OtherDevice:
      return "another device (" + readout.answeredText + ")";
  }
  return {};
}

std::optional<LogEntry> EntryOfRefresh(const RefreshResult& result) {
  if (result.stopped) return std::nullopt;
  std::optional<LogEntry> entry = Begun(result, LogEntry::Kind::Readout);
  if (!entry) return std::nullopt;
  entry->answered = AnsweredOf(result.readout);
  entry->values = ValuesOf(result.readout);
  entry->outcome = result.readout.Complete() ? "read" : "not read whole";
  return entry;
}

std::optional<LogEntry> EntryOfCorrection(const CorrectionResult& result,
                                          const std::string& before) {
  // A correction stopped before any write is the user's own doing, and changed nothing.
  if (result.stopped || result.outcome.kind == CorrectionOutcome::Kind::Stopped) {
    return std::nullopt;
  }
  std::optional<LogEntry> entry = Begun(result, LogEntry::Kind::Correction);
  if (!entry) return std::nullopt;
  entry->brakeSwitchBefore = result.brakeSwitchBefore.empty() ? before : result.brakeSwitchBefore;
  const std::array<std::string, kCorrectionWrites> writes = CorrectionWrites();
  if (result.outcome.WritesSent() > 0) {
    for (std::size_t i = 0; i < writes.size(); ++i) {
      const WriteAnswer answer = result.outcome.answers[i];
      entry->writes.push_back({writes[i], AnswerCode(answer), answer == WriteAnswer::Confirmed});
    }
  }
  entry->confirmed = result.outcome.AllConfirmed();
  entry->outcome = OutcomeCode(result.outcome.kind);
  if (result.outcome.failure) entry->outcome += ": " + result.outcome.failure->fact();
  if (result.readout) {
    entry->answered = AnsweredOf(*result.readout);
    entry->values = ValuesOf(*result.readout);
  }
  return entry;
}

}  // namespace rqn
