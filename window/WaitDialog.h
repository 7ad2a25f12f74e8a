#pragma once
// The one progress the window shows while the session waits: for a command once it has waited a
// moment (what for: "Opening COM4 (Standard Serial over Bluetooth link)…", "Waiting for the drive
// on COM1 (/dev/ttyUSB0)…"), and for the search at once (how many ports have answered, which are
// still waited for). Cancel, Escape or its close box stop what it waits for; while the
// correction's writes run it has no Cancel, since they run to their end.

#include <QObject>
#include <QPointer>

class QProgressBar;
class QProgressDialog;
class QWidget;

namespace rqn {

class Session;

// The object names of the progress, by which it is found: a command's, and the search's.
inline constexpr const char* kCommandProgressName = "commandProgress";
inline constexpr const char* kSearchProgressName = "searchProgress";

class WaitDialog final : public QObject {
  Q_OBJECT

 public:
  WaitDialog(QWidget* window, Session& session);

  // Its words anew, in the language on show.
  void Retranslate();

 private:
  void Show();
  void Update();
  void Hide();

  QWidget* window_;
  Session& session_;
  QPointer<QProgressDialog> dialog_;
  QProgressBar* bar_ = nullptr;  // the dialog's
};

}  // namespace rqn
