/*
 * Prepares keywords and sentences for display by plain string work without any stored state.
 * Highlight splits the sentence at spaces, finds the words that hold the keyword and hands each to
 * SplitSpeacialCharacters for the colour tags, then joins them again. Keyword and sentence casing
 * matter, because only the sentence's words are folded.
 */
#include "activities/speaking/talk_speaking/TalkSpeakingText.h"

#include <vector>

#include "platform/runtime/Text.h"

namespace TalkSpeaking {

namespace {

// Two characters, a backslash and an n, not a line feed.
constexpr std::string_view BreakPair = "\\n";

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

}  // namespace

std::string TalkSpeakingText::Spaced(std::string_view keyword) {
  return Engine::Strings::Replace(keyword, BreakPair, " ");
}

std::string TalkSpeakingText::Broken(std::string_view keyword) {
  return Engine::Strings::Replace(keyword, BreakPair, "\n");
}

// "cat" gives 60, 60, 50, and 55, 55, 45 on a result house; "ice cream" gives 45 three times, or
// 40.
FontSizes TalkSpeakingText::SizesFor(std::string_view keyword, bool resultHouse) {
  bool isLong =
      keyword.find(' ') != std::string_view::npos || keyword.find(BreakPair) != std::string_view::npos;
  FontSizes sizes = isLong ? FontSizes{longTextFontSize, longTextFontSize, longTextFontSize}
                           : FontSizes{originFontMaxSize, originFontMaxSize, originFontMinSize};
  if (resultHouse) sizes = {sizes.fontSize - 5, sizes.maxSize - 5, sizes.minSize - 5};
  return sizes;
}

std::string TalkSpeakingText::SplitSpeacialCharacters(const std::string& word, const std::string& folded,
                                                      const std::string& keywordWord) {
  const std::string open(OpenTag), close(CloseTag);
  if (keywordWord.empty()) return word;
  // For "cat," the parts are "" and ",", so the comma is the extra text and goes behind the
  // closing tag. For "(cat" the first part is the extra and goes in front. With no extra, the
  // whole word is marked in its own casing.
  auto parts = Engine::Strings::Split(folded, keywordWord);
  int b = -1;
  for (int i = 0; i < static_cast<int>(parts.size()); ++i)
    if (!parts[static_cast<size_t>(i)].empty()) b = i;
  if (b < 0) return open + word + close;
  const std::string& extra = parts[static_cast<size_t>(b)];
  auto pieces = Engine::Strings::Split(word, extra, Engine::Strings::SplitOptions::RemoveEmptyEntries);
  // A lower-case word without the key is itself the extra, which leaves no pieces, so it comes
  // back unmarked.
  if (pieces.empty()) return word;
  if (b == 0) return extra + open + pieces[0] + close;
  return open + pieces[0] + close + extra;
}

std::string TalkSpeakingText::Highlight(std::string_view keyword, std::string_view sentence) {
  auto keys = Engine::Strings::Split(keyword, ' ');
  auto words = Engine::Strings::Split(sentence, ' ');
  const int m = static_cast<int>(keys.size()), n = static_cast<int>(words.size());
  auto mark = [&](int i, const std::string& folded, const std::string& key) {
    auto& word = words[static_cast<size_t>(i)];
    auto marked = SplitSpeacialCharacters(word, folded, key);
    if (!marked.empty()) word = marked;
  };
  auto lower = [&](int i) { return Engine::Strings::ToLower(words[static_cast<size_t>(i)]); };
  if (keyword.empty()) return std::string(sentence);
  if (m == 1) {
    const std::string key(keyword);
    for (int i = 0; i < n; ++i) {
      auto folded = lower(i);
      if (Contains(folded, key)) {
        mark(i, folded, key);
        continue;
      }
      // Upper case is tried second for keywords such as "I", which no lower-cased word contains.
      folded = Engine::Strings::ToUpper(words[static_cast<size_t>(i)]);
      if (Contains(folded, key)) mark(i, folded, key);
    }
  } else {
    for (int i = 0; i < n; ++i) {
      auto folded = lower(i);
      bool started = false;
      for (int j = 0; j < m; ++j) {
        const auto& key = keys[static_cast<size_t>(j)];
        // A run starts only where two neighbouring words hold two neighbouring keys. After that,
        // each remaining key takes the next word without this test.
        bool holds = started || (i + 1 < n && j + 1 < m && !key.empty() && Contains(folded, key) &&
                                 Contains(lower(i + 1), keys[static_cast<size_t>(j + 1)]));
        if (!holds) continue;
        mark(i, folded, key);
        started = true;
        if (i + 1 < n) folded = lower(++i);
      }
      // Only the first run is marked.
      if (started) break;
    }
  }
  return Engine::Strings::Join(" ", words);
}

}  // namespace TalkSpeaking
