#pragma once
// One example of a sticker-quiz bar, the kinds of examples a bar shows, and the frame's draw of
// distinct indexes.
#include <string>
#include <vector>

namespace StickerQuiz {

struct AnswerInfo {
  // Picture name inside the quiz's resource folder; empty: an empty slot.
  std::string spriteName;
  bool isAnswer = false;
  // Played when the example is tapped.
  std::string soundPath;
  std::string subSoundPath;
};

enum class StageType { Sticker = 0, Letter = 1 };

// `k` distinct whole numbers in [0, m), drawn from the engine's shared generator: a draw with a
// repeat is thrown away whole and drawn again. With m < k no draw can succeed: logged, none.
std::vector<int> GetRandomIndexes(int k, int m);

// The part of a picture name after its last "_" (all of it without one).
std::string AfterLastUnderscore(const std::string& name);

}  // namespace StickerQuiz
