#pragma once
// About RQN+ Product Info (F1, and the window's context menu): the version, how to reach support,
// where the settings and the service log are kept on this computer, and the terms of use in the
// language on show.

#include <QDialog>

class QLabel;
class QTextBrowser;

namespace rqn {

// The object name of the About dialog, by which it is found.
inline constexpr const char* kAboutName = "about";

// How support is reached, as the owner set it at build time; empty where none was set.
QString SupportContact();

class AboutDialog final : public QDialog {
  Q_OBJECT

 public:
  // `settings` and `log` are where the settings and the service log are kept (empty: nowhere,
  // as for a run that keeps nothing); `language` is the code of the language on show.
  AboutDialog(const QString& settings, const QString& log, const QString& language,
              QWidget* parent);

  // The terms of use in `language` ("de"), where a translation is built in, else in English.
  static QString Terms(const QString& language);

 private:
  QLabel* text_;
  QTextBrowser* terms_;
};

}  // namespace rqn
