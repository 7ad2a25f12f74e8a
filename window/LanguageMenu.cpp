#include "LanguageMenu.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QWidget>

#include "Session.h"
#include "UiLanguage.h"

namespace rqn {

LanguageMenu::LanguageMenu(QWidget* window, Session& session)
    : QObject(window),
      session_(session),
      language_(new UiLanguage(this)),
      menu_(new QMenu(window)) {
  // The language chosen last time, or the system's: before the window's first text is set.
  language_->Apply(session_.LanguageChoice());
  auto* group = new QActionGroup(menu_);
  auto add = [&](const QString& choice, const QString& name) {
    QAction* action = menu_->addAction(name);
    action->setCheckable(true);
    action->setChecked(choice == language_->Choice());
    group->addAction(action);
    connect(action, &QAction::triggered, this, [this, choice] { Choose(choice); });
    return action;
  };
  system_ = add(QString::fromLatin1(kSystemLanguage), QString());
  menu_->addSeparator();
  for (const LanguageOffered& offered : kLanguagesOffered) {
    add(QString::fromLatin1(offered.code), QString::fromUtf8(offered.nameInItself));
  }
  QAction* submenu = menu_->menuAction();
  submenu->setObjectName(QString::fromLatin1(kLanguageMenuName));
  window->addAction(submenu);
}

void LanguageMenu::Choose(const QString& choice) {
  session_.ChooseLanguage(choice);
  language_->Apply(choice);  // every window gets its LanguageChange; the group checks the entry
}

void LanguageMenu::Retranslate() {
  menu_->setTitle(tr("Language"));
  system_->setText(tr("System language"));
}

}  // namespace rqn
