#pragma once
// The context menu's "Language" submenu: "System language", then each of the eight named in
// itself, whatever the language on show. A choice takes effect at once (every window gets its
// LanguageChange) and is remembered.

#include <QObject>

class QAction;
class QMenu;
class QWidget;

namespace rqn {

class Session;
class UiLanguage;

// The object name of the context menu's "Language" submenu.
inline constexpr const char* kLanguageMenuName = "languageMenu";

class LanguageMenu final : public QObject {
  Q_OBJECT

 public:
  // Adds the submenu to `window`'s actions; the language starts as `session` remembers it.
  LanguageMenu(QWidget* window, Session& session);

  void Retranslate();

 private:
  void Choose(const QString& choice);

  Session& session_;
  UiLanguage* language_;
  QMenu* menu_;
  QAction* system_ = nullptr;
};

}  // namespace rqn
