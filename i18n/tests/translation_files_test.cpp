// The .ts files as a translator leaves them: every text of the sources translated, nothing left
// over, and no translation that loses a placeholder or changes a text that is data.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>

namespace {

const QString kSourceDir = QStringLiteral(RQN_SOURCE_DIR);

struct Entry {
  QString file;
  QString context;
  QString source;
  QString type;              // "unfinished", "obsolete", "vanished", or empty
  QStringList translations;  // one, or each plural form
};

std::vector<Entry> ReadTs(const QString& path) {
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
  QXmlStreamReader xml(&file);
  std::vector<Entry> entries;
  QString context;
  Entry entry;
  while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement()) continue;
    const auto name = xml.name();
    if (name == QLatin1String("name")) {
      context = xml.readElementText();
    } else if (name == QLatin1String("message")) {
      entry = Entry{QFileInfo(path).fileName(), context, {}, {}, {}};
    } else if (name == QLatin1String("source")) {
      entry.source = xml.readElementText();
    } else if (name == QLatin1String("translation")) {
      entry.type = xml.attributes().value(QLatin1String("type")).toString();
      QString text;
      // Either text, or <numerusform> children.
      while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isCharacters()) text += xml.text();
        if (xml.isStartElement() && xml.name() == QLatin1String("numerusform")) {
          entry.translations << xml.readElementText();
        }
        if (xml.isEndElement() && xml.name() == QLatin1String("translation")) break;
      }
      if (entry.translations.isEmpty()) entry.translations << text;
      entries.push_back(entry);
    }
  }
  EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
  return entries;
}

QStringList TsFiles(const QString& dir, const QString& pattern) {
  QStringList files;
  for (const QString& name : QDir(dir).entryList({pattern}, QDir::Files, QDir::Name)) {
    files << QDir(dir).filePath(name);
  }
  return files;
}

std::string Where(const Entry& e) {
  return (e.file + QStringLiteral(" [") + e.context + QStringLiteral("] \"") + e.source +
          QLatin1Char('"'))
      .toStdString();
}

// How often each match of `pattern` occurs in `text`.
QMap<QString, int> Occurrences(const QRegularExpression& pattern, const QString& text) {
  QMap<QString, int> found;
  for (auto it = pattern.globalMatch(text); it.hasNext();) ++found[it.next().captured(0)];
  return found;
}

TEST(TranslationFiles, EveryLanguageHasBothFiles) {
  const QString i18n = kSourceDir + QStringLiteral("/i18n");
  for (const char* code : {"de", "fr", "es", "it", "sv", "pl", "pt"}) {
    EXPECT_TRUE(QFile::exists(i18n + QStringLiteral("/rqn_%1.ts").arg(QLatin1String(code))))
        << code;
  }
  for (const char* code : {"sv", "pt"}) {
    EXPECT_TRUE(QFile::exists(i18n + QStringLiteral("/qt_%1.ts").arg(QLatin1String(code)))) << code;
  }
}

// lupdate, run on copies, finds nothing new in the sources (it would come in unfinished) and
// nothing gone from them (it would stay as obsolete or vanished), and nothing is left unfinished.
TEST(TranslationFiles, AreCompleteAndUpToDateWithTheSources) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QProcess update;
  update.start(QStringLiteral("bash"), {kSourceDir + QStringLiteral("/scripts/update-translations"),
                                        QStringLiteral("--into"), dir.path()});
  ASSERT_TRUE(update.waitForFinished(120000));
  ASSERT_EQ(update.exitCode(), 0) << update.readAllStandardError().toStdString();
  QStringList files = TsFiles(dir.path(), QStringLiteral("rqn_*.ts"));
  files << TsFiles(kSourceDir + QStringLiteral("/i18n"), QStringLiteral("qt_*.ts"));
  ASSERT_EQ(files.size(), 9);
  for (const QString& path : files) {
    const std::vector<Entry> entries = ReadTs(path);
    EXPECT_FALSE(entries.empty()) << path.toStdString();
    for (const Entry& e : entries) {
      EXPECT_TRUE(e.type.isEmpty()) << e.type.toStdString() << ": " << Where(e);
      for (const QString& t : e.translations) EXPECT_FALSE(t.isEmpty()) << Where(e);
    }
  }
}

// Each translation has the same numbered placeholders as its source ("%n" in every plural
// form), and keeps every text that is data: the protocol's texts, the product's name, port and
// device names, parameter mnemonics, the control characters' names, command-line options.
TEST(TranslationFiles, KeepPlaceholdersAndTextsThatAreNeverTranslated) {
  const QRegularExpression placeholder(QStringLiteral("%[1-9n]"));
  const QRegularExpression data(QStringLiteral(
      R"(![0-9]>[0-9]{4}|\b[A-Z]{2}>[0-9]{2}\b|0RQN|19200,E,7,1|RQN\+|\bCOM[0-9]*\b|/dev/\S+)"
      R"(|\b(?:ACK|NAK|DB|DF|DL|PB|II)\b|(?<![\w-])--?[a-z][a-z-]*|/\?|\bdialout\b|\$USER)"));
  QStringList files = TsFiles(kSourceDir + QStringLiteral("/i18n"), QStringLiteral("*.ts"));
  ASSERT_EQ(files.size(), 9);
  for (const QString& path : files) {
    for (const Entry& e : ReadTs(path)) {
      for (const QString& t : e.translations) {
        EXPECT_EQ(Occurrences(placeholder, t), Occurrences(placeholder, e.source))
            << Where(e) << " -> \"" << t.toStdString() << '"';
        const QMap<QString, int> kept = Occurrences(data, e.source);
        const QMap<QString, int> found = Occurrences(data, t);
        for (auto it = kept.begin(); it != kept.end(); ++it) {
          EXPECT_GE(found.value(it.key()), it.value())
              << it.key().toStdString() << " lost in " << Where(e) << " -> \"" << t.toStdString()
              << '"';
        }
      }
    }
  }
}

// A message that tells the user to press a button names it as the button's own translation
// does ("press Refresh" in German names "Aktualisieren"), and one that quotes the brake switch's
// value uses the value's translation.
TEST(TranslationFiles, MessagesNameTheControlsAsTheyAreTranslated) {
  for (const QString& path :
       TsFiles(kSourceDir + QStringLiteral("/i18n"), QStringLiteral("rqn_*.ts"))) {
    const std::vector<Entry> entries = ReadTs(path);
    const auto translationOf = [&entries](const char* context, const char* source) {
      for (const Entry& e : entries) {
        if (e.context == QLatin1String(context) && e.source == QLatin1String(source)) {
          return e.translations.value(0);
        }
      }
      return QString();
    };
    const std::pair<QString, QString> named[] = {
        {QStringLiteral("press Refresh"), translationOf("rqn::frmMain", "Refresh")},
        {QStringLiteral("press Search for the drive"),
         translationOf("rqn::Messages", "Search for the drive")},
        {QStringLiteral("Not Fitted"), translationOf("DriveValues", "Not Fitted")}};
    for (const auto& [phrase, caption] : named) {
      ASSERT_FALSE(caption.isEmpty()) << path.toStdString() << ": " << phrase.toStdString();
      for (const Entry& e : entries) {
        if (e.context == QLatin1String("DriveValues") || !e.source.contains(phrase)) continue;
        for (const QString& t : e.translations) {
          EXPECT_TRUE(t.contains(caption)) << Where(e) << " -> \"" << t.toStdString()
                                           << "\" does not name " << caption.toStdString();
        }
      }
    }
  }
}

// A translation that is the source again is a text left in English: only a few words are the
// same in another language.
TEST(TranslationFiles, LeaveNoSentenceInEnglish) {
  for (const QString& path :
       TsFiles(kSourceDir + QStringLiteral("/i18n"), QStringLiteral("*.ts"))) {
    for (const Entry& e : ReadTs(path)) {
      if (!e.source.contains(QLatin1Char(' ')) || e.source.size() < 20) continue;
      for (const QString& t : e.translations) EXPECT_NE(t, e.source) << Where(e);
    }
  }
}

// Faults a native service engineer found in the translations, and mended: none comes back. In
// each language that tells them apart, the drive's parameters are unlocked or locked again, never
// the drive itself (a locked drive reads as one whose output is inhibited); captions are written
// whole; data a device sent is quoted with the language's own marks; no literal "identity", no
// "left without an answer", no "a new lock", no date without its preposition.
struct MendedFault {
  const char* file;
  const char* never;  // a piece of text no translation of the file holds
  const char* why;
};

void PrintTo(const MendedFault& f, std::ostream* os) { *os << f.file << ": " << f.never; }

class Mended : public ::testing::TestWithParam<MendedFault> {};

TEST_P(Mended, FaultsAreNotRepeated) {
  const MendedFault& f = GetParam();
  const QString never = QString::fromUtf8(f.never);
  for (const Entry& e : ReadTs(kSourceDir + QStringLiteral("/i18n/") + QLatin1String(f.file))) {
    for (const QString& t : e.translations) {
      EXPECT_FALSE(t.contains(never, Qt::CaseInsensitive)) << f.why << "\n"
                                                           << Where(e) << " -> " << t.toStdString();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    TranslationFiles, Mended,
    ::testing::Values(
        MendedFault{"rqn_de.ts", "Umrichter ist möglicherweise noch entsperrt",
                    "the parameters are unlocked, not the drive"},
        MendedFault{"rqn_de.ts", "Umrichter wieder gesperrt",
                    "a locked drive is one whose output is inhibited"},
        MendedFault{"rqn_de.ts", "neue Sperre", "locking again is no new lock"},
        MendedFault{"rqn_de.ts", "erneute Sperre", "locking again is no new lock"},
        MendedFault{"rqn_de.ts", "unbeantwortet", "did not answer, not left without an answer"},
        MendedFault{"rqn_de.ts", "Identität", "the code a device answers with is its Kennung"},
        MendedFault{"rqn_de.ts", "geantwortet, mit", "the answer's word order"},
        MendedFault{"rqn_fr.ts", "resté déverrouillé",
                    "the parameters are unlocked, not the drive"},
        MendedFault{"rqn_fr.ts", "nouveau verrouillage", "locking again is no new lock"},
        MendedFault{"rqn_fr.ts", "Recensement des ports", "counting the ports, taken literally"},
        MendedFault{"rqn_fr.ts", "bit de stop", "the file says bit d'arrêt"},
        MendedFault{"rqn_fr.ts", "variateur soit de nouveau verrouillé",
                    "the parameters are locked again, not the drive"},
        MendedFault{"rqn_fr.ts", "a laissé sans réponse",
                    "did not answer, not left without an answer"},
        MendedFault{"rqn_fr.ts", "identité", "the code a device answers with is its identifiant"},
        MendedFault{"rqn_fr.ts", "Hacheur de frein.", "a caption cut short"},
        MendedFault{"rqn_fr.ts", "Fréq.", "a caption cut short"},
        MendedFault{"rqn_es.ts", "variador haya quedado desbloqueado",
                    "the parameters are unlocked, not the drive"},
        MendedFault{"rqn_es.ts", "variador quede bloqueado",
                    "the parameters are locked again, not the drive"},
        MendedFault{"rqn_es.ts", "dejó sin respuesta",
                    "did not answer, not left without an answer"},
        MendedFault{"rqn_es.ts", "nuevo bloqueo", "locking again is no new lock"},
        MendedFault{"rqn_es.ts", "identidad",
                    "the code a device answers with is its identificador"},
        MendedFault{"rqn_es.ts", "Corrección %1", "a date needs its preposition"},
        MendedFault{"rqn_es.ts", "variador desbloqueado",
                    "the parameters are unlocked, not the drive"},
        MendedFault{"rqn_es.ts", "variador bloqueado",
                    "the parameters are locked again, not the drive"},
        MendedFault{"rqn_es.ts", "Frec.", "a caption cut short"},
        MendedFault{"rqn_es.ts", "contando los puertos", "counting the ports, taken literally"},
        MendedFault{"rqn_it.ts", "Se il cavo potrebbe",
                    "a supposition after se wants the subjunctive"},
        MendedFault{"rqn_it.ts", "identità",
                    "the code a device answers with is its codice identificativo"},
        MendedFault{"rqn_it.ts", "Conteggio delle porte", "counting the ports, taken literally"},
        MendedFault{"rqn_it.ts", "Chopper frenatura", "the caption lacks its di"},
        MendedFault{"rqn_it.ts", "nuovo blocco", "locking again is no new lock"},
        MendedFault{"rqn_it.ts", "inverter è bloccato",
                    "the parameters are locked again, not the drive"},
        MendedFault{"rqn_it.ts", "inverter è sbloccato",
                    "the parameters are unlocked, not the drive"},
        MendedFault{"rqn_it.ts", "Correzione %1", "a date needs its preposition"},
        MendedFault{"rqn_it.ts", "Letto %1", "a date needs its preposition"},
        MendedFault{"rqn_it.ts", "Freq. ", "a caption cut short"},
        MendedFault{"rqn_sv.ts", "frekvensomriktaren kan ha lämnats upplåst",
                    "the parameters are unlocked, not the drive"},
        MendedFault{"rqn_sv.ts", "frekvensomriktaren låses igen",
                    "the parameters are locked again, not the drive"},
        MendedFault{"rqn_sv.ts", "identiteten", "the code a device answers with is its ID-kod"},
        MendedFault{"rqn_sv.ts", "Korrigering %1", "a date needs its preposition"},
        MendedFault{"rqn_sv.ts", "Räknar upp serieportarna", "counting the ports, taken literally"},
        MendedFault{"rqn_sv.ts", "ny låsning", "locking again is no new lock"},
        MendedFault{"rqn_sv.ts", "Avläst %1", "a date needs its preposition"},
        MendedFault{"rqn_sv.ts", "räknades portarna upp", "counting the ports, taken literally"},
        MendedFault{"rqn_pl.ts", "identyfikatorem „%1”", "after odpowiedź: the nominative"},
        MendedFault{"rqn_pl.ts", "znakami sterującymi", "after odpowiedź: the nominative"},
        MendedFault{"rqn_pl.ts", "Częst.", "a caption cut short"},
        MendedFault{"rqn_pl.ts", "Korekta %1", "a date needs its preposition"},
        MendedFault{"rqn_pl.ts", "Odczytano %1", "a date needs its preposition"},
        MendedFault{"rqn_pl.ts", "Liczenie portów", "counting the ports, taken literally"},
        MendedFault{"rqn_pt.ts", "deixou sem resposta",
                    "did not answer, not left without an answer"},
        MendedFault{"rqn_pt.ts", "novo bloqueio", "locking again is no new lock"},
        MendedFault{"rqn_pt.ts", "identidade",
                    "the code a device answers with is its código de identificação"},
        MendedFault{"rqn_pt.ts", "Chopper travagem", "the caption lacks its de"},
        MendedFault{"rqn_pt.ts", "definições", "a drive engineer says parâmetros"},
        MendedFault{"rqn_pt.ts", "variador está bloqueado",
                    "the parameters are locked again, not the drive"},
        MendedFault{"rqn_pt.ts", "variador está desbloqueado",
                    "the parameters are unlocked, not the drive"},
        MendedFault{"rqn_pt.ts", "Freq. ", "a caption cut short"}),
    [](const auto& row) {
      std::string name = std::string(row.param.file).substr(4, 2) + "_" + std::to_string(row.index);
      return name;
    });

// Data a device sent is quoted with the language's own marks, which the translation gives: never
// with straight ASCII quotes, where every one of the seven has marks of its own.
TEST(TranslationFiles, QuoteWhatADeviceSentWithTheLanguagesOwnMarks) {
  const QRegularExpression straight(QStringLiteral("[\"'](%[1-9])[\"']"));
  for (const QString& path :
       TsFiles(kSourceDir + QStringLiteral("/i18n"), QStringLiteral("rqn_*.ts"))) {
    for (const Entry& e : ReadTs(path)) {
      for (const QString& t : e.translations) {
        EXPECT_FALSE(straight.match(t).hasMatch()) << Where(e) << " -> " << t.toStdString();
      }
    }
  }
}

}  // namespace
