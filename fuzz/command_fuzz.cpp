// A whole refresh and a whole correction against a scripted port whose answers come from the
// fuzzer's bytes: the answer to the n-th frame sent is the n-th piece of the input (pieces are
// separated by 0xFF, which is no 7-bit character). What the drive sends is untrusted; whatever
// it is, the commands end in bounded time with the port closed, no write frame goes out unless
// the pre-check in the same opening identified a frame-B drive whose brake switch reads "Not
// Fitted" (or any frame-B drive, after a correction that the drive did not confirm in full), and
// the user is told of every correction that the drive did not confirm.
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "BuiltInTables.h"
#include "Check.h"
#include "Frames.h"
#include "Readout.h"
#include "ReplyAssembler.h"
#include "ScriptedLine.h"
#include "frmMain.h"

namespace {

using namespace rqn;
using namespace std::chrono_literals;

QApplication& App() {
  static int argc = 1;
  static char name[] = "command_fuzz";
  static char* argv[] = {name, nullptr};
  static bool platformSet = [] {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    return true;
  }();
  (void)platformSet;
  static QApplication app(argc, argv);
  return app;
}

const CodeTable& PowerBoards() {
  static const CodeTable table = Filled(PowerBoardTexts());
  return table;
}

std::vector<std::string> Pieces(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> pieces(1);
  for (std::size_t i = 0; i < size; ++i) {
    if (data[i] == 0xFF) {
      pieces.emplace_back();
    } else {
      pieces.back() += static_cast<char>(data[i]);
    }
  }
  return pieces;
}

// Mirrors what the tool's receiver makes of the answers delivered so far, frame by frame, so
// that the check below knows what the tool saw. Answers arrive at once, so a reception ends
// either on its own or when the buffer runs dry.
class Mirror {
 public:
  std::string Receive(const std::string& delivered) {
    buffer_ += delivered;
    ReplyAssembler a;
    std::size_t i = 0;
    while (i < buffer_.size() && a.state() != ReplyAssembler::State::Ended) a.Feed(buffer_[i++]);
    buffer_.erase(0, i);
    return a.state() == ReplyAssembler::State::Ended ? a.ReplyText() : std::string();
  }
  void Purge() { buffer_.clear(); }

 private:
  std::string buffer_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  App();
  const std::vector<std::string> answers = Pieces(data, size);

  auto clockOwned = std::make_unique<testsupport::FakeClock>();
  testsupport::FakeClock& clock = *clockOwned;
  auto portOwned = std::make_unique<testsupport::ScriptedPort>(clock);
  testsupport::ScriptedPort& port = *portOwned;
  auto pump = std::make_unique<testsupport::ScriptedPump>(clock, port);
  frmMain window(std::move(portOwned), std::move(pump), std::move(clockOwned));

  // What each frame was, and what the tool saw in answer, per opening of the port.
  struct Exchange {
    std::string frame, reply;
  };
  std::vector<std::vector<Exchange>> openings;
  Mirror mirror;
  std::size_t next = 0;
  port.respond = [&](const std::string& frame) {
    const std::string answer = next < answers.size() ? answers[next] : std::string();
    ++next;
    port.Arrive(answer, 0ns, 0ns);
    openings.back().push_back({frame, mirror.Receive(answer)});
  };

  // Whether each command left a new message for the user.
  std::vector<bool> told;
  const auto messages = [&] {
    return window.findChildren<QMessageBox*>(QString::fromLatin1(kFailureMessageName)).size();
  };
  auto run = [&](QPushButton* button) {
    openings.emplace_back();
    mirror.Purge();  // opening the port empties its receive buffer
    const auto start = clock.Now();
    const auto before = messages();
    button->click();
    told.push_back(messages() > before);
    FUZZ_CHECK(!window.MSComm1().PortOpen());
    FUZZ_CHECK(!window.CommandRunning());
    // At most 12 frames a command, each waited for at most two bounds per character.
    FUZZ_CHECK(clock.Now() - start <= 12 * 2 * (ReplyAssembler::kMaxReplyLength + 1) *
                                          modComms::kTick * (modComms::kWaitBound + 1));
  };

  run(window.CommandRefresh);
  run(window.CommandFix);
  run(window.CommandFix);

  // Whether the writes of the openings before left the drive unconfirmed: all the same port.
  bool unconfirmedBefore = false;
  for (std::size_t k = 0; k < openings.size(); ++k) {
    const std::vector<Exchange>& opening = openings[k];
    int writes = 0;
    int acknowledged = 0;
    for (std::size_t i = 0; i < opening.size(); ++i) {
      if (opening[i].frame.find(kStx) == std::string::npos) continue;
      // A write frame: it must come after II, PB and DB polls of this opening that identified
      // the drive as one the correction is for.
      if (writes == 0) {
        FUZZ_CHECK(i >= 3);
        FUZZ_CHECK(opening[0].frame == PollFrame("II"));
        FUZZ_CHECK(opening[1].frame == PollFrame("PB"));
        FUZZ_CHECK(opening[2].frame == PollFrame("DB"));
        FUZZ_CHECK(DriveIdentityOf(opening[0].reply) == kExpectedIdentity);
        const std::string pb = ValueTextOf(opening[1].reply);
        const std::optional<std::string> board = PowerBoards().Item(PowerBoardCode(pb));
        FUZZ_CHECK(OffersCorrection(board, ValueTextOf(opening[2].reply), unconfirmedBefore));
      }
      ++writes;
      acknowledged += opening[i].reply == std::string(1, kAck);
    }
    // A dead scripted port never happens here: all four go out, whatever the answers.
    FUZZ_CHECK(writes == 0 || writes == 4);
    if (writes > 0) unconfirmedBefore = acknowledged < writes;
    // Whatever the drive did not confirm, the user was told.
    if (unconfirmedBefore && writes > 0) FUZZ_CHECK(told[k]);
  }

  // The labels never show a frame letter the table does not have.
  const QString frame = window.Label9->text();
  if (!frame.isEmpty()) FUZZ_CHECK(frame.startsWith(QStringLiteral("RQN+ Frame ")));
  if (!window.CommandFix->isHidden()) {
    FUZZ_CHECK(frame == QStringLiteral("RQN+ Frame B"));
    FUZZ_CHECK(window.BrakeSwitch->text() == QStringLiteral("Not Fitted") || unconfirmedBefore);
  }
  return 0;
}
