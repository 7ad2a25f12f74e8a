#pragma once
// What the window tells the user: a message at a command's end, and the list of drives the search
// found to pick one from. Window-modal but never blocking: each returns at once, and the window
// keeps repainting. A message's text can be selected, or copied whole with its details by Ctrl+C.

#include <QString>
#include <functional>
#include <vector>

#include "OnShow.h"
#include "PortDirectory.h"

class QWidget;

namespace rqn {

// The object names of the message a command leaves for the user and of the list to pick a drive
// from, by which they are found.
inline constexpr const char* kFailureMessageName = "failureMessage";
inline constexpr const char* kDrivePickName = "drivePick";
// The captions of the message's buttons that search for the drive and choose a port by hand.
inline constexpr const char* kSearchButtonText =
    QT_TRANSLATE_NOOP("rqn::Messages", "Search for the drive");
inline constexpr const char* kChoosePortButtonText =
    QT_TRANSLATE_NOOP("rqn::Messages", "Choose a port\u2026");

// Put after each "!" of a message, so that a write text such as "!1>0000" is never broken over
// two lines after its "!": invisible, and passed over by screen readers.
inline constexpr char16_t kWordJoiner = u'\u2060';

// Shows `told` over `window`. Where it offers the search, its default button ("Search for the
// drive": Return) calls `search`, and another ("Choose a port…") calls `choosePort`, each once
// the message has closed.
void ShowMessage(QWidget* window, const Told& told, std::function<void()> search,
                 std::function<void()> choosePort);

// Moves `dialog`, shown, beside `window` (to its right, else below, else to its left) where the
// screen has room for it there, so that it covers nothing of the window.
void PlaceBeside(QWidget* window, QWidget* dialog);

// Offers `drives` to pick one from, each named as its port's menu names it, the first chosen;
// Return, a double-click or "Read this drive" reads one. `read` is called with the one picked,
// once the list has closed.
void OfferDrives(QWidget* window, const std::vector<PortEntry>& drives,
                 std::function<void(const PortEntry&)> read);

}  // namespace rqn
