#include "Readout.h"

#include <algorithm>
#include <cctype>

#include "Translate.h"

namespace rqn {

namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

}  // namespace

std::int16_t PowerBoardCode(std::string_view pbValueText) {
  constexpr std::size_t kFieldStart = 6;  // character 7, counting from 1
  constexpr std::size_t kFieldLength = 4;
  if (pbValueText.size() <= kFieldStart) return 0;
  const std::string_view field = pbValueText.substr(kFieldStart, kFieldLength);
  std::uint16_t value = 0;
  for (char c : field) {
    if (c == ' ' || c == '\t' || c == '\n') continue;
    const int digit = HexDigit(c);
    if (digit < 0) break;
    value = static_cast<std::uint16_t>((value << 4) | digit);
  }
  return static_cast<std::int16_t>(value);
}

std::optional<std::int16_t> LanguageIndex(std::string_view dlValueText) {
  if (dlValueText.size() < 2) return std::nullopt;
  const std::string_view digits = dlValueText.substr(0, dlValueText.size() - 1);
  int value = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
    if (value > 32767) return std::nullopt;
  }
  return static_cast<std::int16_t>(value);
}

std::optional<std::int16_t> LastDigitIndex(std::string_view valueText) {
  if (valueText.empty()) return std::nullopt;
  const char last = valueText.back();
  if (last < '0' || last > '9') return std::nullopt;
  return static_cast<std::int16_t>(last - '0');
}

std::string RatingText(std::string_view boardText) { return std::string(boardText.substr(0, 11)); }

std::optional<char> FrameLetter(std::string_view boardText) {
  if (boardText.empty()) return std::nullopt;
  return boardText.back();
}

bool FixCondition(const std::optional<std::string>& boardText, std::string_view dbValueText) {
  if (!boardText || dbValueText.empty()) return false;
  return FrameLetter(*boardText) == kFrameLetterOfferingFix &&
         dbValueText.back() == kBrakeSwitchOfferingFix;
}

bool OffersCorrection(const std::optional<std::string>& boardText, std::string_view dbValueText,
                      bool earlierCorrectionUnconfirmed) {
  if (FixCondition(boardText, dbValueText)) return true;
  return earlierCorrectionUnconfirmed && boardText &&
         FrameLetter(*boardText) == kFrameLetterOfferingFix;
}

IdentityAnswer ClassifyIdentityAnswer(std::string_view identity, std::string_view received,
                                      std::string_view replyText) {
  if (identity == kExpectedIdentity) return IdentityAnswer::Expected;
  if (!replyText.empty()) return IdentityAnswer::OtherDevice;
  return received.empty() ? IdentityAnswer::NoAnswer : IdentityAnswer::Garbled;
}

std::string PrintableExcerpt(std::string_view text) {
  std::string shown;
  for (char c : text) {
    if (c < ' ' || c > '~') continue;
    if (shown.size() == kExcerptLength) return shown + "...";
    shown += c;
  }
  return shown;
}

std::string AnswerExcerpt(std::string_view identity, std::string_view replyText) {
  const bool printable =
      !identity.empty() &&
      std::all_of(identity.begin(), identity.end(), [](char c) { return c >= ' ' && c <= '~'; });
  return printable ? std::string(identity) : PrintableExcerpt(replyText);
}

std::string AnswerInWords(std::string_view identity, std::string_view replyText) {
  const bool printable =
      !identity.empty() &&
      std::all_of(identity.begin(), identity.end(), [](char c) { return c >= ' ' && c <= '~'; });
  if (printable) return Fill(Translate("Readout", "the identity \"%1\""), {identity});
  const std::string excerpt = PrintableExcerpt(replyText);
  if (excerpt.empty()) return Translate("Readout", "only control characters");
  // The quotes are the language's own, as in "the identity" above.
  return Fill(Translate("Readout", "\"%1\"", "characters a device sent, quoted"), {excerpt});
}

std::string FrameCaption(const std::optional<std::string>& boardText) {
  std::string caption(kFrameCaptionPrefix);
  const std::optional<char> letter = boardText ? FrameLetter(*boardText) : std::nullopt;
  if (letter) {
    caption += *letter;
  } else {
    caption += kUnknownFrameLetter;
  }
  return caption;
}

std::string RatingCaption(const std::optional<std::string>& boardText, std::int16_t code) {
  if (boardText) return RatingText(*boardText);
  return std::string(kUnknown) + " board " + std::to_string(code);
}

std::string TableCaption(const CodeTable& table, std::optional<std::int16_t> index) {
  if (!index) return std::string(kUnknown);
  if (std::optional<std::string> entry = table.Item(*index)) return *entry;
  return std::string(kUnknown) + " (" + std::to_string(*index) + ")";
}

}  // namespace rqn
