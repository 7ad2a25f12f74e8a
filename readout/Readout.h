#pragma once
// Decoding the drive's value texts into what the window shows. Pure functions: the window asks
// the link for texts, and these turn them into indexes and captions.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "CodeTable.h"

namespace rqn {

inline constexpr std::string_view kExpectedIdentity = "0RQN";
inline constexpr std::string_view kFrameCaptionPrefix = "RQN+ Frame ";
inline constexpr char kFrameLetterOfferingFix = 'B';
inline constexpr char kBrakeSwitchOfferingFix = '1';

// What a label shows for a value that cannot be decoded or is not in its table, so that an
// engineer never reads a wrong value as if it were right, nor an empty label as "no change".
inline constexpr std::string_view kUnknown = "Unknown";
// A frame caption for a power board that is not in the table: no frame letter is made up.
inline constexpr std::string_view kUnknownFrameLetter = "?";

// The power-board code: characters 7 to 10 of the PB value text (those that exist) read as
// hexadecimal. Blanks, tabs and line feeds are skipped; digits 0-9 and A-F (either case) are read
// up to the first other character; no digit gives 0. At most four digits count, as a 16-bit
// two's-complement number: 0000-7FFF give 0 to 32767, 8000-FFFF give -32768 to -1.
std::int16_t PowerBoardCode(std::string_view pbValueText);

// The language index: the DL value text without its last character, read as a decimal whole
// number. Nothing when that rest is empty, holds anything but digits, or passes 32767.
std::optional<std::int16_t> LanguageIndex(std::string_view dlValueText);

// The frequency or brake switch index: the last character of the DF or DB value text as a digit.
// Nothing when the text is empty or ends in anything but a digit.
std::optional<std::int16_t> LastDigitIndex(std::string_view valueText);

// The first 11 characters of a power-board text (power field, blank, voltage field), or all of a
// shorter text.
std::string RatingText(std::string_view boardText);

// The last character of a power-board text; nothing for an empty text.
std::optional<char> FrameLetter(std::string_view boardText);

// True for a frame-B board whose DB value text ends in "1": a brake switch that reads
// "Not Fitted" where frame B always has one. Never true for a board that is not in the table.
bool FixCondition(const std::optional<std::string>& boardText, std::string_view dbValueText);

// Whether the window offers the correction: where FixCondition holds, and also for any frame-B
// board from the table when an earlier correction through the same device was not confirmed by
// the drive (a write unanswered or refused, or a line that failed), since its DB write may have
// gone through (so DB reads "Fitted") while the drive was left unlocked.
bool OffersCorrection(const std::optional<std::string>& boardText, std::string_view dbValueText,
                      bool earlierCorrectionUnconfirmed);

// The brake switch index of "Fitted": the last digit of the correction's "DB>00".
inline constexpr std::int16_t kBrakeSwitchFitted = 0;

// What came back to the identity poll.
enum class IdentityAnswer {
  Expected,     // a reply with the drive identity "0RQN"
  NoAnswer,     // nothing came
  Garbled,      // characters came, but no reply could be made of them (a wrong block check, no ETX)
  OtherDevice,  // a reply, but not an RQN+ drive's: another identity, or an ACK, NAK or EOT alone
};

// Tells the answers to the identity poll apart: `identity` is what the link cut out of the reply,
// `received` every character the reception took, `replyText` the reply text made of them.
IdentityAnswer ClassifyIdentityAnswer(std::string_view identity, std::string_view received,
                                      std::string_view replyText);

// What another device sent, for a message: only its printable characters, at most
// kExcerptLength of them, then "..." where there were more.
inline constexpr std::size_t kExcerptLength = 24;
std::string PrintableExcerpt(std::string_view text);

// What another device answered the identity poll, in words for a message: the identity it gave
// (`identity`, the four characters where an RQN+ drive's "0RQN" stands: the identity "0ABC"),
// else its printable characters quoted, or "only control characters".
std::string AnswerInWords(std::string_view identity, std::string_view replyText);
// What AnswerInWords tells, as data for a record in any language: the identity where it is
// printable, else the reply's printable excerpt; empty for control characters alone.
std::string AnswerExcerpt(std::string_view identity, std::string_view replyText);

// The captions of the readout, with kUnknown where the value cannot be shown.
std::string FrameCaption(const std::optional<std::string>& boardText);
std::string RatingCaption(const std::optional<std::string>& boardText, std::int16_t code);
std::string TableCaption(const CodeTable& table, std::optional<std::int16_t> index);

}  // namespace rqn
