#pragma once
// What the tool remembers of corrections that the drive did not confirm: the drive behind such a
// device may be left unlocked, so a frame-B drive there is offered the correction again whatever
// its brake switch reads, until a correction through it is confirmed in full. Kept by the device
// (MSComm::DeviceKey: what stays with an adapter, not the number it is counted as), and across
// runs, since a crash or a flat battery must not lose it.
//
// Asked and told from the window's thread and the link's: implementations are thread-safe.

#include <optional>
#include <string>

namespace rqn {

struct UnconfirmedCorrection {
  std::string when;     // when its writes began: "2026-12-15 23:24:05"
  std::string through;  // the port it went through, as messages name it: "COM4 (/dev/ttyUSB0)"

  bool operator==(const UnconfirmedCorrection&) const = default;
};

class CorrectionMemory {
 public:
  virtual ~CorrectionMemory() = default;

  // The correction through `deviceKey` that the drive has not confirmed, if any.
  virtual std::optional<UnconfirmedCorrection> Find(const std::string& deviceKey) const = 0;

  // A correction's writes are about to go out through `deviceKey` (named `through`): until the
  // drive confirms all four, it is unconfirmed. Kept before the first write goes out. Returns why
  // it could not be kept, and where (a folder that cannot be written, a full disk), or nothing
  // where it was kept: then no write may go out.
  virtual std::optional<std::string> Begin(const std::string& deviceKey,
                                           const std::string& through) = 0;

  // The drive confirmed all four writes of a correction through `deviceKey`.
  virtual void Confirmed(const std::string& deviceKey) = 0;

  // Puts back what was kept for `deviceKey` before a correction whose writes, begun, never went
  // out (the line failed first): nothing, or an earlier correction's record.
  virtual void PutBack(const std::string& deviceKey,
                       const std::optional<UnconfirmedCorrection>& before) = 0;
};

}  // namespace rqn
