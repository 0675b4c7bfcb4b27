/*
 * Turns raw values, texts and files into checked results and holds no state of its own, so the
 * functions can be called in any order. Bad input is answered in two ways: number conversions
 * throw, while the text checks answer false and a missing file gives an empty digest. The address
 * check feeds both sides of the at sign through one dot splitter with different piece rules.
 * Localized text goes from key to table text to real line breaks, and the edit distance compares
 * UTF-16 units row by row.
 */
#include "engine/extensions/CommonExtension.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "engine/localization/LocalizedTextManager.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/Md5.h"
#include "platform/runtime/Utf8.h"

double CommonExtension::ConvertSecondsToMilliseconds(float seconds) {
  if (std::isnan(seconds))
    throw Engine::ArgumentException("TimeSpan does not accept floating point Not-a-Number values.");
  // Widened before the product so that the multiplication adds no single-precision error: 0.0015f
  // rounds to 2 and -0.0015f to -2.
  double ms = std::round(static_cast<double>(seconds) * 1000.0);  // std::round: half away from zero
  // A time span holds at most 2^63 - 1 ticks of 100 ns.
  constexpr double kMaxMs = 922337203685477.0;
  // Infinity passes the NaN test above and is caught here.
  if (ms > kMaxMs || ms < -kMaxMs)
    throw Engine::OverflowException("TimeSpan overflowed because the duration is too long.");
  return ms;
}

namespace {

// The dot is absent because DotSeparated splits on it, and bytes of non-ASCII characters fail as
// well.
bool IsAtomChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
         std::string_view("!#$%&'*+/=?^_`{|}~-").find(c) != std::string_view::npos;
}
bool IsLetterOrDigit(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// Splits `text` at `dot` and checks every piece; false when a piece fails or `minPieces` are
// not reached.
template <class Piece>
bool DotSeparated(std::string_view text, std::size_t minPieces, Piece piece) {
  // Counts the pieces before the current one, hence the +1 at the end: for "a.b" it is 1 when "b"
  // is reached, which meets a minimum of 2.
  std::size_t pieces = 0;
  for (std::size_t at = 0;; ++pieces) {
    std::size_t end = text.find('.', at);
    if (!piece(text.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at)))
      return false;
    if (end == std::string_view::npos) return pieces + 1 >= minPieces;
    // At most text.size(), where substr is still legal and gives an empty piece. A trailing dot is
    // thus rejected by the piece check.
    at = end + 1;
  }
}

}  // namespace

// The whole text must be one address: dot-separated runs of the atom characters, the at sign, and
// two or more dot-separated labels of letters, digits and inner hyphens. One pass over the text,
// so an entry of any length is checked in bounded stack.
bool CommonExtension::IsValidEmail(std::string_view email) {
  // Splits at the first at sign. A second one lands in the domain part, where no label accepts it.
  std::size_t at = email.find('@');
  if (at == std::string_view::npos) return false;
  auto atom = [](std::string_view run) {
    return !run.empty() && std::all_of(run.begin(), run.end(), IsAtomChar);
  };
  auto label = [](std::string_view run) {
    // The empty test must come first, since front() and back() are undefined on an empty view.
    return !run.empty() && IsLetterOrDigit(run.front()) && IsLetterOrDigit(run.back()) &&
           std::all_of(run.begin(), run.end(), [](char c) { return IsLetterOrDigit(c) || c == '-'; });
  };
  return DotSeparated(email.substr(0, at), 1, atom) && DotSeparated(email.substr(at + 1), 2, label);
}

std::string CommonExtension::RemoveSpecialChars(std::string_view input) {
  std::string out;
  // Works on bytes. Each byte of a multi-byte UTF-8 character is outside these ranges, so such a
  // character disappears whole.
  for (char c : input)
    if ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '.' || c == '_')
      out += c;
  return out;
}

std::string CommonExtension::ToLocalizedText(std::string_view key) {
  std::string text = LocalizedTextManager::GetText(Engine::Strings::Trim(Engine::Strings::ToUpper(key)));
  // The search is for the two characters backslash and n, as a table file spells a line break.
  if (text.find("\\n") != std::string::npos) text = Engine::Strings::Replace(text, "\\n", "\n");
  return std::string(Engine::Strings::Trim(text));
}

std::string CommonExtension::ToUpperFirstCharOnly(std::string_view input) {
  if (input.empty()) return {};
  size_t pos = 0;
  // Decode moves pos past the first character, so the rest starts on a character boundary: for
  // "élan" pos becomes 2.
  char32_t first = Engine::Utf8::Decode(input, pos);
  std::string out;
  Engine::Utf8::Append(out, Engine::Strings::ToUpper(first));
  out += Engine::Strings::ToLower(input.substr(pos));
  return out;
}

bool CommonExtension::HasSpecialChars(std::string_view value) {
  // No increment here: Decode advances pos.
  for (size_t pos = 0; pos < value.size();)
    if (!Engine::Strings::IsLetterOrDigit(Engine::Utf8::Decode(value, pos))) return true;
  return false;
}

int32_t CommonExtension::ToInt32(uint32_t value) {
  if (value > static_cast<uint32_t>(INT32_MAX))
    throw Engine::OverflowException("Value was either too large or too small for an Int32.");
  return static_cast<int32_t>(value);
}

uint32_t CommonExtension::ToUInt(int32_t value) {
  if (value < 0) throw Engine::OverflowException("Value was either too large or too small for a UInt32.");
  return static_cast<uint32_t>(value);
}

uint32_t CommonExtension::ToUInt(std::string_view text) {
  auto trimmed = Engine::Strings::Trim(text);
  bool negative = trimmed.starts_with('-');
  auto digits = trimmed.substr(trimmed.starts_with('+') || negative ? 1 : 0);
  if (digits.empty() ||
      !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
    throw Engine::FormatException("Input string was not in a correct format.");
  // The digits are already checked, so a failed parse means the number exceeds 64 bits and counts
  // as overflow, not as bad format. "-0" is accepted as 0, while "-1" overflows.
  auto value = Engine::TryParseUInt64(digits);
  bool zero = value && *value == 0;
  if (!value || *value > UINT32_MAX || (negative && !zero))
    throw Engine::OverflowException("Value was either too large or too small for a UInt32.");
  return static_cast<uint32_t>(*value);
}

std::string CommonExtension::CalculateMD5FromFile(const std::string& filename) {
  // A directory also gives the empty result.
  if (!std::filesystem::is_regular_file(filename)) return {};
  std::ifstream in(filename, std::ios::binary);
  if (!in) throw Engine::IOException("Could not open file '" + filename + "'.");
  Engine::Md5 md5;
  std::vector<char> buffer(1 << 16);
  while (in) {
    in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
    if (in.bad()) throw Engine::IOException("Could not read file '" + filename + "'.");
    // The last, short read sets the stream's fail state but gcount still holds its bytes, so they
    // must be added before the loop tests the stream. A file of 100000 bytes arrives as 65536 and
    // then 34464.
    md5.Update(std::string_view(buffer.data(), static_cast<size_t>(in.gcount())));
  }
  return md5.FinishHex();
}

int LevenshteinDistance::LD(std::string_view s, std::string_view t) const {
  std::u16string a = Engine::Utf8::ToUtf16(s), b = Engine::Utf8::ToUtf16(t);
  size_t n = a.size(), m = b.size();
  if (n == 0) return static_cast<int>(m);
  if (m == 0) return static_cast<int>(n);
  // Two rows of the grid are enough: each cell needs only the row above.
  std::vector<int> above(m + 1), row(m + 1);
  // Row zero: building j units from an empty text takes j insertions.
  for (size_t j = 0; j <= m; ++j) above[j] = static_cast<int>(j);
  for (size_t i = 1; i <= n; ++i) {
    row[0] = static_cast<int>(i);
    for (size_t j = 1; j <= m; ++j) {
      int cost = a[i - 1] == b[j - 1] ? 0 : 1;
      // Replace or keep, insert, delete. For "ab" against "b" the rows are 0 1, then 1 1, then 2
      // 1, so the distance is 1.
      row[j] = Minimum(above[j - 1] + cost, row[j - 1] + 1, above[j] + 1);
    }
    std::swap(above, row);
  }
  // The swap has moved the finished row into above; row holds older values.
  return above[m];
}
