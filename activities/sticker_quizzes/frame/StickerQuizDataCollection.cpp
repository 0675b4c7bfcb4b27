#include "activities/sticker_quizzes/frame/StickerQuizDataCollection.h"

namespace StickerQuizDataCollection {

void RandomInfo2::SetRandomData(const std::vector<std::string>& options) {
  correct_answer = options.empty() ? std::string() : options.front();
  distractor.assign(options.empty() ? options.end() : options.begin() + 1, options.end());
}

}  // namespace StickerQuizDataCollection
