#include "CodeTable.h"

#include <stdexcept>

namespace rqn {

void CodeTable::AddItem(std::string text, std::int16_t index) {
  if (index < 0 || index > ListCount()) throw std::out_of_range("code table index");
  items_.insert(items_.begin() + index, std::move(text));
}

std::optional<std::string> CodeTable::Item(std::int16_t index) const {
  if (index < 0 || index >= ListCount()) return std::nullopt;
  return items_[static_cast<std::size_t>(index)];
}

}  // namespace rqn
