#pragma once
// The texts of talk speaking: keywords stored with the two characters backslash and n are shown
// with a line break and logged and compared with a space; house font sizes; and the sentence with
// the keyword's words in blue, punctuation kept outside the colour.
#include <string>
#include <string_view>

namespace TalkSpeaking {

struct FontSizes {
  int fontSize = 0;
  int maxSize = 0;
  int minSize = 0;
  bool operator==(const FontSizes&) const = default;
};

struct TalkSpeakingText {
  static constexpr std::string_view OpenTag = "<color=#0061da>";
  static constexpr std::string_view CloseTag = "</color>";
  static constexpr int originFontMaxSize = 60;
  static constexpr int originFontMinSize = 50;
  static constexpr int longTextFontSize = 45;

  // Each backslash-n pair replaced by a space, or by a line break.
  static std::string Spaced(std::string_view keyword);
  static std::string Broken(std::string_view keyword);
  // A keyword with a space or a backslash-n pair is long; result houses are 5 smaller.
  static FontSizes SizesFor(std::string_view keyword, bool resultHouse);
  // `sentence` with the words of `keyword` (spaces for backslash-n pairs) marked.
  static std::string Highlight(std::string_view keyword, std::string_view sentence);
  // `word` marked where `folded` (its case-folded form) holds `keywordWord`.
  static std::string SplitSpeacialCharacters(const std::string& word, const std::string& folded,
                                             const std::string& keywordWord);
};

}  // namespace TalkSpeaking
