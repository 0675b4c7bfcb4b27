#pragma once
// The letter blocks of sound speaking as data: the colour mark-up of phonemes and trailing parts,
// the blanks of a keyword, the blank indexes of each phoneme and the check of a dropped block.
//
// Mark-up is the text renderer's "<color=" + colour + ">" + text + "</color>". Only the yellow
// #FFFF00 yields a text: a part in another colour has an empty plain text. The two patterns are
// "<color=(.+?)>" (the colour) and "<color=#FFFF00>(.*)</color>" (the text, greedy).
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/Math.h"

namespace SoundSpeaking {

struct SoundSpeakText {
  // A block is this wide per letter; a placed block rests at this local y.
  static constexpr float BlockWidthPerLetter = 117.0f;
  static constexpr float PlacedLocalY = 297.0f;
  // Blank slots are named this followed by their index.
  static constexpr const char* BlankPrefix = "block_blank_";

  static bool IsColoured(std::string_view text);
  // The colour of a coloured text, else empty.
  static std::string RichTextColor(std::string_view text);
  // The text of the yellow mark-up in a coloured text (empty for another colour); an uncoloured
  // text as it is.
  static std::string PlainText(std::string_view text);
  // Blanks of a keyword: its letters less those of its trailing part (plain text).
  static int BlankCount(std::string_view keyword, std::string_view trailingPlain);
  // Each phoneme's plain text with the blanks of its letters, counted along the keyword.
  static std::map<std::string, std::vector<int>> PhonemeBlankIndexes(
      const std::vector<std::string>& phonemes);
  static float BlockWidth(std::string_view plainPhoneme);
  // The phonemes as the answer record lists them: a coloured one by its yellow text (empty for
  // another colour), the others as they are.
  static std::vector<std::string> RandomInfo(const std::vector<std::string>& phonemes);
};

// What lies under one letter of a dropped block: a UI object's name, and for a blank slot its
// letter and position.
struct BlockHit {
  std::string name;
  std::string letter;
  Engine::Vector3 position;
};

// The check of a dropped block: its letters (the elements taking part), what lies under each, and
// the blank indexes of its phoneme.
struct BlockDrop {
  std::string question;
  std::string answer;
  std::vector<int> answerIndex;
  // Positions of the matching blanks under the first and the last letter.
  std::vector<Engine::Vector3> calcPosList;
  // At least one blank lies under the block: the drop is logged.
  bool overBlank = false;
  // Every letter lies on a blank of its letter that belongs to the phoneme.
  bool right = false;

  static BlockDrop Check(const std::vector<std::string>& letters,
                         const std::vector<std::vector<BlockHit>>& hits,
                         const std::vector<int>& phonemeIndexes);
  // Where a right block is placed: the one position's x, or halfway between the first two; y and
  // z of the first.
  Engine::Vector3 Placement() const;
};

}  // namespace SoundSpeaking
