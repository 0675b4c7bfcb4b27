#pragma once
// The daily report card: the child's level and lesson, and the study time and the activities,
// keywords, sentences, songs and books counted since yesterday, per category.
#include <cstdint>
#include <string>
#include <vector>

#include "dashboard/core/TaskExtensions.h"
#include "dashboard/data/base/CategorizedStatistic.h"
#include "platform/runtime/DateTime.h"

namespace VazDashboard::Model {

// The daily report card: what a child did, per content category (a value; copies are independent).
class DailyReportCardModel {
 public:
  DailyReportCardModel(std::string id, int32_t level, int32_t lesson, Engine::TimeSpan studyDuration,
                       std::vector<CategorizedStatistic> statsOrderedByMostRecent,
                       int32_t completedActivityCount, int32_t learnedKeywordCount,
                       int32_t spokenSentenceCount, int32_t learnedSongCount, int32_t readBookCount);
  // No id, level and lesson 1, the minimum duration, nothing counted; built once, read as copies.
  static DailyReportCardModel Empty();

  const std::string& ID() const { return id; }
  int32_t Level() const { return level; }
  int32_t Lesson() const { return lesson; }
  Engine::TimeSpan StudyDuration() const { return studyDuration; }
  Engine::DateTime GeneratedDate() const { return generatedDate; }
  const std::vector<CategorizedStatistic>& StatsOrderedByMostRecent() const { return stats; }
  int32_t CompletedActivityCount() const { return completedActivityCount; }
  int32_t LearnedKeywordCount() const { return learnedKeywordCount; }
  int32_t SpokenSentenceCount() const { return spokenSentenceCount; }
  int32_t LearnedSongCount() const { return learnedSongCount; }
  int32_t ReadBookCount() const { return readBookCount; }

 private:
  std::string id;
  int32_t level, lesson;
  Engine::TimeSpan studyDuration;
  Engine::DateTime generatedDate;
  std::vector<CategorizedStatistic> stats;
  int32_t completedActivityCount, learnedKeywordCount, spokenSentenceCount, learnedSongCount, readBookCount;
};

}  // namespace VazDashboard::Model
