#include "BuiltInTables.h"

#include <array>
#include <cstdint>
#include <string>

namespace rqn {

namespace {

// The tables are laid out as they are read: a row a block.
// clang-format off
constexpr std::array<std::string_view, 71> kPowerBoards = {
    "dummy",
    // 1-6, and 7-12 again: the same six 230 V frame-B boards.
    "0.37kW 230V B", "0.55kW 230V B", "0.75kW 230V B", " 1.5kW 230V B", " 2.2kW 230V B",
    " 4.0kW 230V B",
    "0.37kW 230V B", "0.55kW 230V B", "0.75kW 230V B", " 1.5kW 230V B", " 2.2kW 230V B",
    " 4.0kW 230V B",
    // 13-30
    "0.37kW 400V B", "0.55kW 400V B", "0.75kW 400V B", " 1.5kW 400V B", " 2.2kW 400V B",
    " 4.0kW 400V B",
    "0.37kW 500V B", "0.55kW 500V B", "0.75kW 500V B", " 1.5kW 500V B", " 2.2kW 500V B",
    " 4.0kW 500V B",
    "0.37kW 575V B", "0.55kW 575V B", "0.75kW 575V B", " 1.5kW 575V B", " 2.2kW 575V B",
    " 4.0kW 575V B",
    // 31-42; entry 33 is a frame-D board inside the frame-C block.
    " 5.5kW 230V C", " 7.5kW 230V C", "  11kW 230V D",
    " 5.5kW 400V C", " 7.5kW 400V C", "  11kW 400V C",
    " 5.5kW 500V C", " 7.5kW 500V C", "  11kW 500V C",
    " 5.5kW 575V C", " 7.5kW 575V C", "  11kW 575V C",
    // 43-51
    "  15kW 400V D", "18.5kW 400V D", "  22kW 400V D",
    "  15kW 500V D", "18.5kW 500V D", "  22kW 500V D",
    "  15kW 575V D", "18.5kW 575V D", "  22kW 575V D",
    // 52-60
    "  30kW 400V E", "  37kW 400V E", "  45kW 400V E",
    "  30kW 500V E", "  37kW 500V E", "  45kW 500V E",
    "  30kW 575V E", "  37kW 575V E", "  45kW 575V E",
    // 61-69
    "  55kW 400V F", "  75kW 400V F", "  90kW 400V F",
    "  55kW 500V F", "  75kW 500V F", "  90kW 500V F",
    "  55kW 575V F", "  75kW 575V F", "  90kW 575V F",
    // 70
    "  15kW 230V D",
};

constexpr std::array<std::string_view, 11> kLanguages = {
    "English", "German",     "French",     "Spanish",    "Italian",     "Swedish",
    "Polish",  "Portugese",  "Language 8", "Language 9", "Language 10",
};

constexpr std::array<std::string_view, 2> kFrequencies = {"50Hz", "60Hz"};

constexpr std::array<std::string_view, 2> kBrakeSwitch = {"Fitted", "Not Fitted"};
// clang-format on

}  // namespace

std::span<const std::string_view> PowerBoardTexts() { return kPowerBoards; }
std::span<const std::string_view> LanguageTexts() { return kLanguages; }
std::span<const std::string_view> FrequencyTexts() { return kFrequencies; }
std::span<const std::string_view> BrakeSwitchTexts() { return kBrakeSwitch; }

void FillInOrder(CodeTable& table, std::span<const std::string_view> texts) {
  std::int16_t index = 0;
  for (std::string_view text : texts) table.AddItem(std::string(text), index++);
}

CodeTable Filled(std::span<const std::string_view> texts) {
  CodeTable table;
  FillInOrder(table, texts);
  return table;
}

}  // namespace rqn
