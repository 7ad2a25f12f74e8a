#pragma once
// What the tool remembers of corrections the drive did not confirm, kept in a map, for tests and
// the fuzzer that run the commands without the window.

#include <functional>
#include <map>
#include <string>

#include "CorrectionMemory.h"

namespace rqn::testsupport {

class KeptCorrections final : public CorrectionMemory {
 public:
  std::optional<UnconfirmedCorrection> Find(const std::string& key) const override {
    const auto it = kept.find(key);
    if (it == kept.end()) return std::nullopt;
    return it->second;
  }
  std::optional<std::string> Begin(const std::string& key, const std::string& through) override {
    if (notKept) return notKept;
    kept[key] = {"now", through};
    if (onBegin) onBegin();
    return std::nullopt;
  }
  void Confirmed(const std::string& key) override { kept.erase(key); }
  void PutBack(const std::string& key,
               const std::optional<UnconfirmedCorrection>& before) override {
    if (before) {
      kept[key] = *before;
    } else {
      kept.erase(key);
    }
  }

  std::map<std::string, UnconfirmedCorrection> kept;
  std::function<void()> onBegin;  // called as each correction's writes begin
  // Where set, nothing can be kept, for that reason.
  std::optional<std::string> notKept;
};

}  // namespace rqn::testsupport
