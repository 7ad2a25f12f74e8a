#include "Translate.h"

#include <memory>
#include <mutex>
#include <vector>

namespace rqn {

namespace {

// Set from the window's thread, read from the commands' threads: a copy is taken under the lock,
// and the translation runs outside it. Never destroyed: a command's thread left behind by an
// opening that hangs may still word its result while the program ends.
std::mutex& TranslatorMutex() {
  static auto* mutex = new std::mutex;
  return *mutex;
}
std::shared_ptr<const Translator>& Current() {
  static auto* translator = new std::shared_ptr<const Translator>;
  return *translator;
}

std::string WithCount(std::string text, int n) {
  if (n < 0) return text;
  const std::string count = std::to_string(n);
  for (std::size_t at = text.find("%n"); at != std::string::npos; at = text.find("%n", at)) {
    text.replace(at, 2, count);
    at += count.size();
  }
  return text;
}

}  // namespace

void SetTranslator(Translator translator) {
  auto next = translator ? std::make_shared<const Translator>(std::move(translator)) : nullptr;
  std::lock_guard<std::mutex> lock(TranslatorMutex());
  Current() = std::move(next);
}

std::string Translate(const char* context, const char* source, const char* disambiguation, int n) {
  std::shared_ptr<const Translator> translator;
  {
    std::lock_guard<std::mutex> lock(TranslatorMutex());
    translator = Current();
  }
  if (translator) return (*translator)(context, source, disambiguation, n);
  return WithCount(source, n);
}

std::string Fill(std::string_view text, std::initializer_list<std::string_view> values) {
  const std::vector<std::string_view> v(values);
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
      const std::size_t which = static_cast<std::size_t>(text[i + 1] - '1');
      if (which < v.size()) {
        out += v[which];
        ++i;
        continue;
      }
    }
    out += text[i];
  }
  return out;
}

}  // namespace rqn
