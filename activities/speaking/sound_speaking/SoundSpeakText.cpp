/*
 * Strips colour mark-up from phonemes, numbers a keyword's blanks and judges a dropped block.
 * PlainText underlies the rest: blank indexes and the answer record are built from its result, so
 * a phoneme without plain text takes up no blank. The indexes counted by PhonemeBlankIndexes are
 * compared in Check with the numbers parsed from slot names, and Placement then reads the
 * positions Check gathered.
 */
#include "activities/speaking/sound_speaking/SoundSpeakText.h"

#include <algorithm>
#include <charconv>
#include <regex>

#include "platform/runtime/Utf8.h"

namespace SoundSpeaking {

namespace {
const std::regex& ColourPattern() {
  static const std::regex pattern("<color=(.+?)>");
  return pattern;
}
// The match is exact and case-sensitive, so "#ffff00" counts as another colour.
const std::regex& YellowPattern() {
  static const std::regex pattern("<color=#FFFF00>(.*)</color>");
  return pattern;
}
// The search finds the leftmost match anywhere in the text, and no match gives an empty string.
std::string FirstGroup(std::string_view text, const std::regex& pattern) {
  std::match_results<std::string_view::const_iterator> match;
  if (!std::regex_search(text.begin(), text.end(), match, pattern)) return {};
  return match[1].str();
}
}  // namespace

bool SoundSpeakText::IsColoured(std::string_view text) {
  return text.find("<color=") != std::string_view::npos;
}

std::string SoundSpeakText::RichTextColor(std::string_view text) {
  return IsColoured(text) ? FirstGroup(text, ColourPattern()) : std::string();
}

std::string SoundSpeakText::PlainText(std::string_view text) {
  return IsColoured(text) ? FirstGroup(text, YellowPattern()) : std::string(text);
}

int SoundSpeakText::BlankCount(std::string_view keyword, std::string_view trailingPlain) {
  // The lengths become int before the subtraction because unsigned values would wrap when the
  // trailing part is the longer one; such a result is clamped to 0.
  auto blanks =
      static_cast<int>(Engine::Utf8::Length(keyword)) - static_cast<int>(Engine::Utf8::Length(trailingPlain));
  return std::max(blanks, 0);
}

std::map<std::string, std::vector<int>> SoundSpeakText::PhonemeBlankIndexes(
    const std::vector<std::string>& phonemes) {
  std::map<std::string, std::vector<int>> indexes;
  int offset = 0;
  for (const auto& phoneme : phonemes) {
    std::string plain = PlainText(phoneme);
    int n = static_cast<int>(Engine::Utf8::Length(plain));
    auto& list = indexes[plain];
    // A plain text that occurs again keeps only the blanks of its last occurrence.
    list.clear();
    for (int i = 0; i < n; ++i) list.push_back(offset + i);
    offset += n;
  }
  return indexes;
}

float SoundSpeakText::BlockWidth(std::string_view plainPhoneme) {
  return BlockWidthPerLetter * static_cast<float>(Engine::Utf8::Length(plainPhoneme));
}

std::vector<std::string> SoundSpeakText::RandomInfo(const std::vector<std::string>& phonemes) {
  std::vector<std::string> out;
  for (const auto& phoneme : phonemes) out.push_back(PlainText(phoneme));
  return out;
}

BlockDrop BlockDrop::Check(const std::vector<std::string>& letters,
                           const std::vector<std::vector<BlockHit>>& hits,
                           const std::vector<int>& phonemeIndexes) {
  BlockDrop drop;
  // Without the empty check, size() - 1 would wrap. For a single letter, first and last are the
  // same index and one position is stored.
  const size_t last = letters.empty() ? 0 : letters.size() - 1;
  int matched = 0, blanks = 0;
  for (const auto& letter : letters) drop.question += letter;
  for (size_t k = 0; k < letters.size() && k < hits.size(); ++k) {
    for (const auto& hit : hits[k]) {
      auto at = hit.name.find("block_blank");
      if (at == std::string::npos) continue;
      // Stays -1 if the name has no "block_blank_" prefix or no number follows it; the hit still
      // enters the answer.
      int index = -1;
      auto digits = hit.name.find(SoundSpeakText::BlankPrefix);
      if (digits != std::string::npos) {
        const char* first = hit.name.data() + digits + std::string_view(SoundSpeakText::BlankPrefix).size();
        std::from_chars(first, hit.name.data() + hit.name.size(), index);
      }
      drop.answerIndex.push_back(index);
      if (hit.letter == letters[k]) {
        if (k == 0 || k == last) drop.calcPosList.push_back(hit.position);
        if (std::find(phonemeIndexes.begin(), phonemeIndexes.end(), index) != phonemeIndexes.end()) ++matched;
      }
      drop.answer += hit.letter;
      ++blanks;
    }
  }
  drop.overBlank = blanks > 0;
  // With no letters, 0 matches would equal 0 letters, so the empty block is ruled out first.
  drop.right = !letters.empty() && matched == static_cast<int>(letters.size());
  return drop;
}

Engine::Vector3 BlockDrop::Placement() const {
  if (calcPosList.empty()) return {};
  Engine::Vector3 at = calcPosList.front();
  // Blanks at x -117 and 0 give -117 + 117 / 2 = -58.5.
  if (calcPosList.size() >= 2) at.x = calcPosList[0].x + (calcPosList[1].x - calcPosList[0].x) / 2;
  return at;
}

}  // namespace SoundSpeaking
