#include "OnShow.h"

#include "CorrectionReport.h"
#include "Readout.h"
#include "Translate.h"

namespace rqn {

namespace {

// The values of `readout` through `at` on show, or none where no RQN+ drive was read.
OnShow Showing(const OnShow& before, const ReadoutResult& readout, const CommandStart& at,
               const std::string& now) {
  OnShow shown;
  shown.lastCorrection = before.lastCorrection;
  if (!readout.Shown()) return shown;
  shown.readout = readout;
  shown.readFrom = at.at.label;
  shown.readAt = now;
  shown.unconfirmed = at.unconfirmed;
  return shown;
}

OnShow Cleared(const OnShow& before) {
  OnShow shown;
  shown.lastCorrection = before.lastCorrection;
  return shown;
}

}  // namespace

bool OnShow::FixOffered() const {
  return readout &&
         OffersCorrection(readout->board, readout->brakeSwitchValue, unconfirmed.has_value());
}

bool OnShow::BrakeSwitchRed() const { return readout && readout->FixCondition(); }

AfterCommand AfterRefresh(const OnShow& before, const RefreshResult& result, int button,
                          const std::string& now) {
  AfterCommand after;
  if (result.failure) {
    // Nothing was read on this port: whatever was on show came from another opening, maybe of
    // another drive.
    after.shown = Cleared(before);
    after.told = Told{*result.failure, true, button};
    return after;
  }
  if (result.stopped) {
    after.shown = Cleared(before);  // the user's own doing: nothing read, and nothing to tell
    return after;
  }
  after.shown = Showing(before, result.readout, result, now);
  if (std::optional<Message> message = ReadoutMessage(result.at.label, result.readout)) {
    // No RQN+ drive answered here, on a line that works: it may be on another port.
    const bool elsewhere = !result.readout.Shown() && result.readout.lineFailure.empty();
    after.told = Told{*message, elsewhere, button};
  }
  return after;
}

AfterCommand AfterCorrection(const OnShow& before, const CorrectionResult& result, int button,
                             const std::string& now) {
  using Kind = CorrectionOutcome::Kind;
  AfterCommand after;
  after.shown = before;
  if (result.failure) {
    after.shown = Cleared(before);
    after.told = Told{*result.failure, true, button};
    return after;
  }
  if (result.stopped) return after;
  const CorrectionOutcome& outcome = result.outcome;
  const ReadoutResult* readout = result.readout ? &*result.readout : nullptr;
  switch (outcome.kind) {
    case Kind::Stopped:
    case Kind::NotKept:  // nothing was written: the drive is as it was on show
      break;
    case Kind::PreCheckFailed:
      after.shown = Cleared(before);  // what this port now leads to could not be read
      break;
    case Kind::NotNeeded:
    case Kind::Written:
    case Kind::CutShort:
      if (readout != nullptr) after.shown = Showing(before, *readout, result, now);
      break;
  }
  if (outcome.WritesSent() > 0) {
    // What the brake switch read just before the writes; else what was on show.
    std::string brakeSwitchBefore = result.brakeSwitchBefore;
    if (brakeSwitchBefore.empty() && before.readout) brakeSwitchBefore = before.readout->brakeSwitch;
    after.shown.lastCorrection = CorrectionRecord{
        now, result.at.label, brakeSwitchBefore,
        readout != nullptr && readout->Shown() ? readout->brakeSwitch : std::string(),
        outcome.AllConfirmed()};
  }
  if (std::optional<Message> message = CorrectionMessage(result.at.label, outcome, readout)) {
    after.told = Told{*message, false, button};
  }
  // The only place the user learns that the drive may be left unlocked. Where nothing was
  // written, a close asked for goes on: the drive is as it was.
  after.keepWindow = outcome.LeftUnconfirmed();
  return after;
}

OnShow AfterStoppedRefresh(const OnShow& before) { return Cleared(before); }

OnShow ForAnotherPort() { return {}; }

std::optional<Told> AfterSearch(const SearchOutcome& outcome, int button) {
  if (outcome.cancelled || !outcome.Drives().empty()) return std::nullopt;
  // Once the cable is seen to or the other program closed, the way on is to search again.
  return Told{NoDriveFoundMessage(outcome), true, button};
}

ShownValues ValuesOnShow(const OnShow& shown) {
  if (!shown.readout) return {};
  return ValuesInWords(*shown.readout);
}

std::string FixReason(const OnShow& shown) {
  if (!shown.FixOffered() || !shown.unconfirmed) return {};
  return Fill(Translate("OnShow",
                        "The drive did not confirm the brake switch correction made through %1 on "
                        "%2: its parameters may be left unlocked. Press the button below to run "
                        "the correction again."),
              {shown.unconfirmed->through, shown.unconfirmed->when});
}

std::string CopyText(const OnShow& shown, const std::string& version) {
  if (!shown.Copyable()) return {};
  const ShownValues values = ValuesOnShow(shown);
  ReadoutCopy copy{version,
                   shown.readAt,
                   shown.readFrom,
                   values.frame,
                   values.rating,
                   values.language,
                   values.frequency,
                   values.brakeSwitch,
                   shown.readout ? shown.readout->unread : std::vector<std::string>{},
                   shown.HasValues(),
                   shown.lastCorrection};
  return ReadoutCopyText(copy);
}

}  // namespace rqn
