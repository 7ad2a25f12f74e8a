// The readout's decoding of arbitrary value texts: PB, DL, DF and DB, separated by NUL bytes.
#include <cstdint>
#include <string>
#include <vector>

#include "BuiltInTables.h"
#include "Check.h"
#include "Readout.h"

namespace {

std::vector<std::string> Split(const std::string& s) {
  std::vector<std::string> parts(1);
  for (char c : s) {
    if (c == '\0' && parts.size() < 4) {
      parts.emplace_back();
    } else {
      parts.back() += c;
    }
  }
  parts.resize(4);
  return parts;
}

const rqn::CodeTable& Boards() {
  static const rqn::CodeTable table = rqn::Filled(rqn::PowerBoardTexts());
  return table;
}

const rqn::CodeTable& BrakeSwitch() {
  static const rqn::CodeTable table = rqn::Filled(rqn::BrakeSwitchTexts());
  return table;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto v = Split(std::string(reinterpret_cast<const char*>(data), size));

  const std::int16_t code = rqn::PowerBoardCode(v[0]);
  const std::optional<std::string> board = Boards().Item(code);
  const std::string frame = rqn::FrameCaption(board);
  const std::string rating = rqn::RatingCaption(board, code);
  FUZZ_CHECK(frame.rfind("RQN+ Frame ", 0) == 0 && frame.size() == 12);
  FUZZ_CHECK(!rating.empty() && rating.size() <= 20);
  // A code outside the table is never shown as a board, nor given a frame letter.
  if (!board) FUZZ_CHECK(frame == "RQN+ Frame ?" && rating.rfind("Unknown", 0) == 0);

  const auto language = rqn::LanguageIndex(v[1]);
  if (language) FUZZ_CHECK(*language >= 0);
  for (const std::string& text : {v[2], v[3]}) {
    const auto index = rqn::LastDigitIndex(text);
    if (index) FUZZ_CHECK(*index >= 0 && *index <= 9 && text.back() == '0' + *index);
  }
  FUZZ_CHECK(!rqn::TableCaption(BrakeSwitch(), rqn::LastDigitIndex(v[3])).empty());

  // The correction is offered only for a frame-B board in the table and a DB ending in "1".
  if (rqn::FixCondition(board, v[3])) {
    FUZZ_CHECK(board && board->back() == 'B' && v[3].back() == '1');
  }
  return 0;
}
