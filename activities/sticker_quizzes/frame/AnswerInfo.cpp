/*
 * Draws distinct random indexes and cuts the last part out of picture names.
 */
#include "activities/sticker_quizzes/frame/AnswerInfo.h"

#include <algorithm>

#include "engine/debug/Debug.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Random.h"

namespace StickerQuiz {

std::vector<int> GetRandomIndexes(int k, int m) {
  if (k < 0 || m < k) {
    Debug::LogError(Engine::Format("GetRandomIndexes: cannot draw {0} distinct of {1}", k, m));
    return {};
  }
  for (;;) {
    std::vector<int> draw;
    for (int i = 0; i < k; ++i) draw.push_back(Engine::Random::Range(0, m));
    // Sorting a copy brings equal numbers together and keeps the draw's own order: 2, 0, 2 sorts
    // to 0, 2, 2 and is drawn again.
    auto sorted = draw;
    std::sort(sorted.begin(), sorted.end());
    if (std::adjacent_find(sorted.begin(), sorted.end()) == sorted.end()) return draw;
  }
}

std::string AfterLastUnderscore(const std::string& name) {
  auto at = name.rfind('_');
  // "st_apple" gives "apple".
  return at == std::string::npos ? name : name.substr(at + 1);
}

}  // namespace StickerQuiz
