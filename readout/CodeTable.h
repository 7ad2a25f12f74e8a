#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace rqn {

// One of the window's built-in code tables: texts indexed from 0 without gaps.
class CodeTable {
 public:
  // Puts `text` at `index`, moving later entries up. Throws std::out_of_range for an index
  // below 0 or past the end.
  void AddItem(std::string text, std::int16_t index);

  // The entry at `index`; nothing for an index outside the table.
  std::optional<std::string> Item(std::int16_t index) const;

  int ListCount() const { return static_cast<int>(items_.size()); }

 private:
  std::vector<std::string> items_;
};

}  // namespace rqn
