#include "UiLanguage.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

#include "Translate.h"

namespace rqn {

namespace {

bool Offered(const QString& code) {
  for (const LanguageOffered& language : kLanguagesOffered) {
    if (code == QLatin1String(language.code)) return true;
  }
  return false;
}

std::unique_ptr<QTranslator> Load(const QString& file) {
  auto translator = std::make_unique<QTranslator>();
  if (!translator->load(file)) return nullptr;
  return translator;
}

}  // namespace

QString LanguageAmong(const QStringList& preferred) {
  // In the user's order of preference: "de-AT", "de", "en-US", ...; the first of the eight wins.
  for (const QString& tag : preferred) {
    const QString code = QLocale(tag).name().section(QLatin1Char('_'), 0, 0);
    if (Offered(code)) return code;
  }
  return QStringLiteral("en");
}

QString SystemLanguage() { return LanguageAmong(QLocale::system().uiLanguages()); }

QString LanguageFor(const QString& choice) { return Offered(choice) ? choice : SystemLanguage(); }

std::unique_ptr<QTranslator> LoadOwnTranslation(const QString& code) {
  if (code == QLatin1String("en")) return nullptr;
  return Load(QStringLiteral(":/i18n/rqn_%1.qm").arg(code));
}

UiLanguage::UiLanguage(QObject* parent) : QObject(parent) {
  // The units without Qt (the correction's, the search's and the readout's words, the port
  // advice) ask Qt's translator, from whichever thread they run on.
  SetTranslator([](const char* context, const char* source, const char* disambiguation, int n) {
    return QCoreApplication::translate(context, source, disambiguation, n).toStdString();
  });
}

UiLanguage::~UiLanguage() {
  SetTranslator({});
  RemoveTranslators();
}

void UiLanguage::RemoveTranslators() {
  for (std::unique_ptr<QTranslator>* translator : {&own_, &qt_}) {
    if (*translator) QCoreApplication::removeTranslator(translator->get());
    translator->reset();
  }
}

void UiLanguage::Apply(const QString& choice) {
  choice_ = Offered(choice) ? choice : QString::fromLatin1(kSystemLanguage);
  const QString code = LanguageFor(choice_);
  if (code == code_) return;
  code_ = code;
  RemoveTranslators();
  if (code_ == QLatin1String("en")) {
    // Removing the translators sent every window its LanguageChange.
    return;
  }
  // Qt's own words in its dialogs (OK, Cancel, Copy, Select All, Show Details...): Qt's
  // translation where Qt has one, the tool's own for the few that Swedish and Portuguese need.
  qt_ = Load(QStringLiteral(":/i18n/qtbase_%1.qm").arg(code_));
  own_ = LoadOwnTranslation(code_);
  if (qt_) QCoreApplication::installTranslator(qt_.get());
  if (own_) QCoreApplication::installTranslator(own_.get());
}

}  // namespace rqn
