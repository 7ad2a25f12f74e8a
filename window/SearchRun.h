#pragma once
// One search for the drive, under way: every port asked at once, each on a thread of the link's
// (ProbePort), what they gave kept in a SearchTally, and the openings that hang given up at their
// bound. Opens no port itself and never waits: the window shows its progress and its end.

#include <QObject>
#include <QTimer>
#include <chrono>
#include <memory>
#include <vector>

#include "DriveSearch.h"
#include "LinkParts.h"
#include "LinkTask.h"

namespace rqn {

class SearchRun final : public QObject {
  Q_OBJECT

 public:
  // Starts asking `ports` at once, each on a link of parts that `make` makes; an opening that has
  // not returned within `openBound` is given up.
  SearchRun(const std::vector<PortEntry>& ports, const MakeLinkParts& make,
            std::shared_ptr<LinkTrace> trace, std::chrono::milliseconds openBound, QObject* parent);
  // Stops and forgets every port's part that has not ended: each closes what it opened by itself.
  ~SearchRun() override;

  // Ends the search at once, with nothing found; no port's result counts after it.
  void Cancel();
  const SearchTally& Tally() const { return tally_; }
  bool Done() const { return tally_.Done(); }

 signals:
  // A port's opening returned, or a port ended or was given up.
  void progressed();
  // Every port has ended or been given up, or the search was cancelled. Emitted once.
  void finished();

 private:
  void GiveUpOpenings();
  void EndIfDone();

  SearchTally tally_;
  std::vector<std::shared_ptr<LinkTask>> tasks_;
  QTimer openBound_;
  bool finished_ = false;
  // Posted reports from a port's thread check it on the window's thread: false once this is gone.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace rqn
