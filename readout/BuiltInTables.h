#pragma once
// The contents of the window's four built-in code tables, entry i at index i. Blanks inside the
// texts are part of them: the power-board texts are laid out in columns (power field, blank,
// voltage, blank, frame letter), and the readout shows the first 11 characters and takes the last
// as the frame letter.

#include <span>
#include <string_view>

#include "CodeTable.h"

namespace rqn {

std::span<const std::string_view> PowerBoardTexts();
std::span<const std::string_view> LanguageTexts();
std::span<const std::string_view> FrequencyTexts();
std::span<const std::string_view> BrakeSwitchTexts();

// Adds `texts` to `table` at indexes 0, 1, 2, ... in order.
void FillInOrder(CodeTable& table, std::span<const std::string_view> texts);

// A table holding `texts` at indexes 0, 1, 2, ..., filled as the window's load step fills it.
CodeTable Filled(std::span<const std::string_view> texts);

}  // namespace rqn
