#pragma once
// The user's language for the texts a person reads that the units without Qt make (the
// correction's report, the readout's shortfalls, the search's results, the port advice). Each
// text is a whole English sentence with numbered placeholders ("%1", "%2", ...), passed through
// Translate and then filled (Fill), so that a translation can put the words in its own order. The
// program connects Qt's translator (SetTranslator); without one, as in these units' tests, the
// English text comes back as it stands. lupdate reads the calls through an alias of Qt's
// translate(): `-tr-function-alias translate+=Translate`.

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

namespace rqn {

// context, source, disambiguation (may be null), count (-1: none) -> the text in the user's
// language, "%n" already replaced by the count.
using Translator = std::function<std::string(const char* context, const char* source,
                                             const char* disambiguation, int n)>;

// Takes effect for every Translate from then on, on any thread; an empty one puts English back.
void SetTranslator(Translator translator);

// `source` in the user's language. `n`, where given, chooses the plural form and replaces "%n".
std::string Translate(const char* context, const char* source, const char* disambiguation = nullptr,
                      int n = -1);

// Marks `source` for translation where it stands in a table, and gives it back as it is; the
// text is translated where it is shown, by Translate with the same context. lupdate reads it
// through an alias of QT_TRANSLATE_NOOP: `-tr-function-alias QT_TRANSLATE_NOOP+=TranslateLater`.
constexpr const char* TranslateLater(const char* /*context*/, const char* source) { return source; }

// `text` with "%1" to "%9" replaced by `values` in one pass: a value that holds "%2" stays as it
// is. A placeholder without a value stays too.
std::string Fill(std::string_view text, std::initializer_list<std::string_view> values);

}  // namespace rqn
