#pragma once
// What the records hold on one keyword for one child: how often it was shown (text, audio) and
// quizzed, the correct rate, the current streak and whether it is scheduled for re-teaching.
#include <string>

namespace VazDashboard::Model {

class WordStatisticsModel {
 public:
  WordStatisticsModel(std::string word, int exposedTotalCount, int exposedTextCount, int exposedAudioCount,
                      int quizedTotalCount, int quizedCorrectCount, bool streakIsCorrect, int streak,
                      bool scheduledForReteach)
      : Word(std::move(word)),
        ExposedTotalCount(exposedTotalCount),
        ExposedTextCount(exposedTextCount),
        ExposedAudioCount(exposedAudioCount),
        QuizedTotalCount(quizedTotalCount),
        QuizedCorrectCount(quizedCorrectCount),
        CorrectStreak(streakIsCorrect ? streak : 0),
        IncorrectStreak(streakIsCorrect ? 0 : streak),
        ScheduledForReteach(scheduledForReteach) {}

  float CorrectRate() const {
    return QuizedTotalCount < 1
               ? 0.0f
               : static_cast<float>(QuizedCorrectCount) / static_cast<float>(QuizedTotalCount);
  }

  std::string Word;
  int ExposedTotalCount, ExposedTextCount, ExposedAudioCount, QuizedTotalCount, QuizedCorrectCount;
  int CorrectStreak, IncorrectStreak;
  bool ScheduledForReteach;  // settable
};

}  // namespace VazDashboard::Model
