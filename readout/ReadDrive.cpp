#include "ReadDrive.h"

#include "Readout.h"

namespace rqn {

ReadoutResult ReadDrive(modComms& link, const ReadoutTables& tables) {
  ReadoutResult result;
  const auto noteLineFailure = [&] {
    if (const std::optional<CommError>& failure = link.LineFailure()) {
      result.lineFailure = failure->fact();
    }
  };
  std::string identity;
  try {
    identity = link.ReadIdentity();
  } catch (const CommError&) {
    noteLineFailure();  // the link keeps what the port said
    return result;
  }
  const modComms::Answer& answer = link.LastAnswer();
  result.identity = ClassifyIdentityAnswer(identity, answer.received, answer.reply);
  if (result.identity != IdentityAnswer::Expected) {
    result.answered = AnswerInWords(identity, answer.reply);
    result.answeredText = AnswerExcerpt(identity, answer.reply);
    noteLineFailure();
    return result;
  }
  const auto read = [&](const char* mnemonic) {
    std::string value = link.ReadParameter(mnemonic);
    if (value.empty()) result.unread.emplace_back(mnemonic);
    return value;
  };

  // An empty PB is no power-board code 0: the board is not known, and no frame letter is made up.
  const std::string pb = read("PB");
  if (pb.empty()) {
    result.frame = FrameCaption(std::nullopt);
    result.rating = std::string(kUnknown);
  } else {
    const std::int16_t code = PowerBoardCode(pb);
    result.board = tables.powerBoards.Item(code);
    result.frame = FrameCaption(result.board);
    result.rating = RatingCaption(result.board, code);
  }
  result.language = TableCaption(tables.languages, LanguageIndex(read("DL")));
  result.frequency = TableCaption(tables.frequencies, LastDigitIndex(read("DF")));
  result.brakeSwitchValue = read("DB");
  const std::optional<std::int16_t> brakeSwitchIndex = LastDigitIndex(result.brakeSwitchValue);
  result.brakeSwitch = TableCaption(tables.brakeSwitch, brakeSwitchIndex);
  result.brakeSwitchFitted = brakeSwitchIndex == kBrakeSwitchFitted;
  noteLineFailure();
  return result;
}

}  // namespace rqn
