/*
 * Cuts the id at its dots, then the third piece at its dashes, and fills the fields by position;
 * parts missing at the end keep their defaults.
 */
#include "speech/score/ActivityIdParser.h"

#include <charconv>
#include <regex>
#include <vector>

namespace VeskSpeechModule {
namespace {

const std::regex& JustText() {
  static const std::regex pattern("[a-zA-Z]+");
  return pattern;
}
const std::regex& Lesson() {
  static const std::regex pattern("lesson([0-9]+)");
  return pattern;
}

// Empty pieces are kept and the result is never empty: "" gives one empty piece, which is why
// parts[0] can be read unchecked.
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> out;
  std::size_t start = 0;
  for (;;) {
    std::size_t at = text.find(separator, start);
    out.push_back(text.substr(start, at - start));
    if (at == std::string::npos) return out;
    start = at + 1;
  }
}

std::int64_t ParseInt64(const std::string& text) {
  std::int64_t value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be digits: "12x" stops early and gives 0, as does a value too large for 64
  // bits.
  return error == std::errc() && end == text.data() + text.size() && !text.empty() ? value : 0;
}

}  // namespace

ActivityInfo ActivityIdParser::Parse(const std::string& activityId) const {
  ActivityInfo info;
  auto pieces = Split(activityId, '.');
  if (pieces.size() < 3) return info;
  auto parts = Split(pieces[2], '-');
  info.subprogram = parts[0];
  std::smatch letters;
  // Takes the first run of letters, so "x1y" gives "x".
  if (std::regex_search(parts[0], letters, JustText())) info.program = letters.str(0);
  if (parts.size() > 1) {
    std::smatch lesson;
    if (std::regex_search(parts[1], lesson, Lesson())) info.lessonNumber = ParseInt64(lesson.str(1));
  }
  if (parts.size() > 2) info.activityType = parts[2];
  if (parts.size() > 3) info.mid = ParseInt64(parts[3]);
  return info;
}

}  // namespace VeskSpeechModule
