#include "CommandLineRun.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>

#include "CommandLineOutput.h"
#include "PortChoice.h"
#include "ServiceLog.h"

namespace rqn {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

QJsonValue Value(const std::optional<std::string>& value) {
  // The table's blanks around a rating are layout, not data.
  return value ? QJsonValue(Q(*value).trimmed()) : QJsonValue(QJsonValue::Null);
}

QJsonObject ValuesJson(const LoggedValues& values) {
  return {{QStringLiteral("frame"), Value(values.frame)},
          {QStringLiteral("rating"), Value(values.rating)},
          {QStringLiteral("language"), Value(values.language)},
          {QStringLiteral("frequency"), Value(values.frequency)},
          {QStringLiteral("brakeSwitch"), Value(values.brakeSwitch)}};
}

const char* ProbeResult(PortProbe::Result result) {
  using R = PortProbe::Result;
  switch (result) {
    case R::Drive:
      return "drive";
    case R::NoAnswer:
      return "no answer";
    case R::Garbled:
      return "garbled";
    case R::OtherDevice:
      return "another device";
    case R::InUse:
      return "in use";
    case R::NotOpened:
      return "not opened";
    case R::Failed:
      return "line failed";
    case R::NotOpenedInTime:
      return "not opened in time";
    case R::StillOpening:
      return "still opening";
    case R::Stopped:
      break;
  }
  return "stopped";
}

const char* CommandName(CommandLineAnswer::Kind kind) {
  switch (kind) {
    case CommandLineAnswer::Kind::Fix:
      return "fix";
    case CommandLineAnswer::Kind::Search:
      return "search";
    default:
      break;
  }
  return "read";
}

// The lines for a person: the values as Copy readout has them, a correction's writes with the
// drive's answers, or the ports where a drive answered.
QString LinesOf(const CommandLineAnswer& command, const CommandEnd& end, const Session& session) {
  if (command.kind == CommandLineAnswer::Kind::Search) {
    QString lines;
    for (const PortEntry& port : end.search.Drives()) lines += Q(PortMenuText(port)) + '\n';
    return lines;
  }
  QString lines;
  if (end.driveRead || session.Shown().lastCorrection) lines = Q(session.CopyText());
  if (end.entry && !end.entry->writes.empty()) {
    for (std::size_t i = 0; i < end.entry->writes.size(); ++i) {
      const LoggedWrite& write = end.entry->writes[i];
      lines += QStringLiteral("%1. %2: %3\n").arg(i + 1).arg(Q(write.sent), Q(write.answer));
    }
  }
  return lines;
}

}  // namespace

int ExitStatusOf(const CommandEnd& end) {
  using Kind = CorrectionOutcome::Kind;
  switch (end.command) {
    case CommandEnd::Command::Search:
      return end.search.Drives().empty() ? kExitNoDrive : kExitDone;
    case CommandEnd::Command::Refresh:
      // A line that failed part way is the port's failure, whatever was read before it.
      if (end.portFailed) return kExitPortFailed;
      return end.driveRead ? kExitDone : kExitNoDrive;
    case CommandEnd::Command::Correction:
      break;
  }
  if (!end.correction) return end.portFailed ? kExitPortFailed : kExitNoDrive;
  const CorrectionOutcome& outcome = *end.correction;
  switch (outcome.kind) {
    case Kind::Stopped:
      return kExitNoDrive;
    case Kind::PreCheckFailed:
      return outcome.failure ? kExitPortFailed : kExitNoDrive;
    case Kind::NotKept:
      return kExitNotKept;
    case Kind::NotNeeded:
      return end.driveRead ? kExitNothingToCorrect : kExitNoDrive;
    case Kind::Written:
    case Kind::CutShort:
      break;
  }
  return outcome.AllConfirmed() ? kExitDone : kExitUnconfirmed;
}

QJsonObject JsonOf(const CommandLineAnswer& command, const CommandEnd& end, int status) {
  const PortEntry& port = end.port;
  QJsonObject json{{QStringLiteral("command"), QLatin1String(CommandName(command.kind))},
                   {QStringLiteral("status"), status}};
  json[QStringLiteral("message")] =
      end.told ? QJsonValue(Q(end.told->message.text)) : QJsonValue(QJsonValue::Null);
  if (command.kind == CommandLineAnswer::Kind::Search) {
    QJsonArray ports;
    for (const PortProbe& probe : end.search.probes) {
      ports.append(QJsonObject{{QStringLiteral("port"), Q(PortName(probe.port.number))},
                               {QStringLiteral("device"), Q(probe.port.device)},
                               {QStringLiteral("adapter"), Q(probe.port.adapter)},
                               {QStringLiteral("result"), QLatin1String(ProbeResult(probe.result))},
                               {QStringLiteral("detail"), Q(probe.detail)}});
    }
    json[QStringLiteral("ports")] = ports;
    json[QStringLiteral("drives")] = static_cast<int>(end.search.Drives().size());
    return json;
  }
  json[QStringLiteral("port")] =
      port.number != 0 ? QJsonValue(Q(PortName(port.number))) : QJsonValue(QJsonValue::Null);
  json[QStringLiteral("device")] =
      port.device.empty() ? QJsonValue(QJsonValue::Null) : QJsonValue(Q(port.device));
  if (!end.entry) {
    json[QStringLiteral("time")] = QJsonValue(QJsonValue::Null);
    json[QStringLiteral("values")] = ValuesJson({});
    return json;
  }
  const LogEntry& entry = *end.entry;
  json[QStringLiteral("label")] = Q(entry.port);
  json[QStringLiteral("key")] = Q(entry.device);
  json[QStringLiteral("time")] = Q(entry.at);
  json[QStringLiteral("answered")] = Q(entry.answered);
  json[QStringLiteral("values")] = ValuesJson(entry.values);
  json[QStringLiteral("note")] = Q(entry.note);
  if (command.kind == CommandLineAnswer::Kind::Fix) {
    QJsonArray steps;
    for (const LoggedWrite& write : entry.writes) {
      steps.append(QJsonObject{{QStringLiteral("write"), Q(write.sent)},
                               {QStringLiteral("answer"), Q(write.answer)},
                               {QStringLiteral("confirmed"), write.confirmed}});
    }
    json[QStringLiteral("brakeSwitchBefore")] = Q(entry.brakeSwitchBefore);
    json[QStringLiteral("steps")] = steps;
    json[QStringLiteral("confirmed")] = entry.confirmed;
    json[QStringLiteral("outcome")] = Q(entry.outcome);
  }
  return json;
}

void StopOnInterrupt(Session& session) {
  if (session.Stage() == CommandStage::Writing && session.Busy()) {
    SayOnStandardError(QCoreApplication::translate(
        "CommandLine",
        "The correction's writes have begun: they run to their end first, so that the drive's "
        "parameters are not left unlocked. What the drive made of them follows."));
  }
  session.Stop();
}

int RunCommandLine(const CommandLineAnswer& command, Session& session,
                   const std::function<void()>& kept, const bool& interrupted) {
  std::optional<CommandEnd> end;
  QEventLoop loop;
  QObject::connect(&session, &Session::ended, &loop, [&end](const CommandEnd& e) { end = e; });
  QObject::connect(&session, &Session::commandEnded, &loop, &QEventLoop::quit);
  QObject::connect(&session, &Session::told, &loop,
                   [](const Told& told) { SayOnStandardError(Q(WholeText(told.message))); });
  const std::optional<std::string> port =
      command.port.isEmpty() ? std::nullopt : std::optional<std::string>(command.port.toStdString());
  if (!command.note.isEmpty()) session.NoteEntriesWith(command.note.toStdString());
  switch (command.kind) {
    case CommandLineAnswer::Kind::Read:
      session.Refresh(0, port);
      break;
    case CommandLineAnswer::Kind::Fix:
      session.Correct(0, port);
      break;
    case CommandLineAnswer::Kind::Search:
      session.Search(0, false);
      break;
    default:
      return kExitMistake;
  }
  loop.exec();
  if (kept) kept();
  // No end reached here where the session let the command go (an opening left behind): told
  // as a command that read nothing.
  const CommandEnd ended = end.value_or(CommandEnd{});
  // Stopped before any write: nothing was done, whatever had been read. A command that ended
  // before the stop reached it keeps its own status.
  const bool written = ended.correction && ended.correction->WritesSent() > 0;
  const bool stopped = interrupted && !written &&
                       (!end || ended.stopped || ended.command == CommandEnd::Command::Search);
  const QString stoppedWords = QCoreApplication::translate(
      "CommandLine", "Stopped before it was done: nothing was written to the drive.");
  if (stopped) SayOnStandardError(stoppedWords);
  const int status = stopped ? kExitStopped : ExitStatusOf(ended);
  // The window offers the correction only where it is needed; here the user is told why nothing
  // was written.
  if (status == kExitNothingToCorrect && ended.entry) {
    SayOnStandardError(QCoreApplication::translate(
                           "CommandLine",
                           "Nothing was written: the drive on %1 needs no brake switch correction, "
                           "which is only for a frame-B drive whose brake switch reads Not "
                           "Fitted.")
                           .arg(Q(ended.entry->port)));
  }
  // A correction through this drive's device that the drive did not confirm, remembered from
  // an earlier run: said as the window says it beside the brake switch.
  const std::string unconfirmed =
      command.kind == CommandLineAnswer::Kind::Read ? FixReason(session.Shown()) : std::string();
  if (!unconfirmed.empty()) SayOnStandardError(Q(unconfirmed));
  if (command.json) {
    QJsonObject json = JsonOf(command, ended, status);
    if (stopped) json[QStringLiteral("message")] = stoppedWords;
    if (command.kind == CommandLineAnswer::Kind::Read) {
      const std::optional<UnconfirmedCorrection>& earlier = session.Shown().unconfirmed;
      json[QStringLiteral("unconfirmedCorrection")] =
          earlier ? QJsonValue(QJsonObject{{QStringLiteral("when"), Q(earlier->when)},
                                           {QStringLiteral("through"), Q(earlier->through)},
                                           {QStringLiteral("words"), Q(unconfirmed)}})
                  : QJsonValue(QJsonValue::Null);
    }
    SayOnStandardOutput(
        QString::fromUtf8(QJsonDocument(json).toJson(QJsonDocument::Compact) + '\n'));
  } else {
    SayOnStandardOutput(LinesOf(command, ended, session));
  }
  return status;
}

int ExportLog(const CommandLineAnswer& command, ServiceLog& log) {
  QString why;
  bool done = false;
  QEventLoop loop;
  log.Export({}, command.file, FormatOfName(command.file), &loop, [&](QString failure) {
    why = std::move(failure);
    done = true;
    loop.quit();
  });
  if (!done) loop.exec();
  if (!why.isEmpty()) {
    SayOnStandardError(why);
    return kExitMistake;
  }
  SayOnStandardError(QCoreApplication::translate("CommandLine", "The service log was written to %1.")
                         .arg(QDir::toNativeSeparators(command.file)));
  return kExitDone;
}

}  // namespace rqn
