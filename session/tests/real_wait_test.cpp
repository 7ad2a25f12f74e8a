// A real wait for the drive, in Qt's event loop of the command's own thread, that only a stop can
// end: its clock runs a thousand times slow, so that the wait's own bound lies a quarter of an
// hour away, and the stop must wake the sleep at once. The test's bound is wide; a stop that
// failed to wake the pump would leave the wait asleep far beyond it.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <atomic>

#include "EventWait.h"
#include "LinkRun.h"
#include "QtEventPump.h"

namespace rqn {
namespace {

using namespace std::chrono_literals;

constexpr int kSlowdown = 1000;

// Time as the link counts it, from the moment it was made.
class SlowClock final : public Clock {
 public:
  LinkClock::time_point Now() const override {
    return start_ + (LinkClock::now() - start_) / kSlowdown;
  }
  LinkClock::time_point Start() const { return start_; }

 private:
  LinkClock::time_point start_ = LinkClock::now();
};

// Qt's event loop, asked to sleep until a moment of the slow clock: as long, in real time.
class SlowPump final : public EventPump {
 public:
  explicit SlowPump(const SlowClock& clock) : clock_(clock) {}
  void ProcessPendingEvents(std::optional<LinkClock::time_point> sleepUntil) override {
    if (sleepUntil) sleepUntil = clock_.Start() + (*sleepUntil - clock_.Start()) * kSlowdown;
    pump_.ProcessPendingEvents(sleepUntil);
  }
  void Wake() override { pump_.Wake(); }

 private:
  const SlowClock& clock_;
  QtEventPump pump_;
};

// A port on which nothing ever arrives; `sent` counts what went out.
class SilentPort final : public MSComm {
 public:
  explicit SilentPort(std::atomic<int>& sent) : sent_(sent) {}
  void SetCommPort(std::int16_t) override {}
  void SetSettings(const std::string&) override {}
  void SetPortOpen(bool open) override { open_ = open; }
  bool PortOpen() const override { return open_; }
  void SetInputLen(std::int16_t) override {}
  std::string Input() override { return {}; }
  void SetOutput(const std::string&) override { sent_.fetch_add(1); }
  int InBufferCount() override { return 0; }
  std::vector<PortEntry> Ports() const override { return {{1, "/dev/ttyS0", {}, "key"}}; }
  std::string PortLabel() const override { return "COM1 (/dev/ttyS0)"; }
  std::string DeviceKey() const override { return "key"; }

 private:
  std::atomic<int>& sent_;
  bool open_ = false;
};

TEST(RealWait, AStopEndsTheWaitAtOnce) {
  std::atomic<int> sent{0};
  QObject owner;
  std::optional<std::string> reply;
  LinkRun* run = LinkRun::Start<std::string>(
      &owner,
      [&sent] {
        auto clock = std::make_unique<SlowClock>();
        auto pump = std::make_unique<SlowPump>(*clock);
        return LinkParts{std::make_unique<SilentPort>(sent), std::move(pump), std::move(clock)};
      },
      nullptr,
      [](modComms& link, const Post&) {
        link.OpenComms(1, "19200,E,7,1");
        return link.ReadIdentity();
      },
      [&reply](std::string identity) { reply = std::move(identity); });
  // The poll has gone out: the wait for its answer is under way.
  ASSERT_TRUE(testsupport::WaitUntil([&sent] { return sent.load() == 1; }));
  QElapsedTimer stopped;
  stopped.start();
  EXPECT_FALSE(run->Stop()) << "no writes under way";
  ASSERT_TRUE(testsupport::WaitUntil([&reply] { return reply.has_value(); }, 20s))
      << "the stop did not end the wait";
  EXPECT_EQ(*reply, "");
  EXPECT_LT(stopped.elapsed(), 20000);
  run->LetGo();
  EXPECT_TRUE(testsupport::WaitForLink());
}

}  // namespace
}  // namespace rqn
