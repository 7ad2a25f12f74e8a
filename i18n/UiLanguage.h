#pragma once
// The language the tool speaks: English, or one of the seven others the drives are sold with. The
// user's choice ("System language", or one of the eight) is remembered with the port choices
// (Remembered); the system language is taken where it is one of the eight, English otherwise. The
// translations, Qt's own included, are built into the program (":/i18n/"), so nothing extra is
// deployed.

#include <QObject>
#include <QString>
#include <QStringList>
#include <array>
#include <memory>

class QTranslator;

namespace rqn {

struct LanguageOffered {
  const char* code;          // "de"
  const char* nameInItself;  // "Deutsch"
};

// English first, then the drives' own order of their display languages.
inline constexpr std::array<LanguageOffered, 8> kLanguagesOffered{{
    {"en", "English"},
    {"de", "Deutsch"},
    {"fr", "Fran\u00e7ais"},
    {"es", "Espa\u00f1ol"},
    {"it", "Italiano"},
    {"sv", "Svenska"},
    {"pl", "Polski"},
    {"pt", "Portugu\u00eas"},
}};

// The choice that follows the system.
inline constexpr const char* kSystemLanguage = "";

// The first of the eight among `preferred`, the user's languages in their order of preference
// ("de-AT", "ja", "pt-BR"): "de" for "de-AT"; "en" where none is one of the eight.
QString LanguageAmong(const QStringList& preferred);
// The system's user-interface language where it is one of the eight, else "en".
QString SystemLanguage();
// `choice` where it is one of the eight, else the system's.
QString LanguageFor(const QString& choice);

// The tool's own translation for `code`, loaded; none for English.
std::unique_ptr<QTranslator> LoadOwnTranslation(const QString& code);

// Installs the translations of the chosen language in the application (the tool's own and Qt's),
// and connects the units without Qt to them. Every window gets a LanguageChange event.
class UiLanguage : public QObject {
  Q_OBJECT
 public:
  explicit UiLanguage(QObject* parent = nullptr);
  ~UiLanguage() override;

  // "" for the system's language, or one of the eight codes.
  void Apply(const QString& choice);
  QString Choice() const { return choice_; }
  // The language on show now: one of the eight codes.
  QString Code() const { return code_; }

 private:
  void RemoveTranslators();

  QString choice_ = QString::fromLatin1(kSystemLanguage);
  QString code_ = QStringLiteral("en");
  std::unique_ptr<QTranslator> own_;
  std::unique_ptr<QTranslator> qt_;
};

}  // namespace rqn
