#pragma once
// One day of a child's prewriting scores (speed and accuracy), overall and per category: lines,
// letters, shapes, numbers and keywords.
#include "dashboard/core/TaskExtensions.h"
#include "dashboard/data/prewriting/PrewritingScoreModel.h"
#include "platform/runtime/DateTime.h"

namespace VazDashboard::Model {

class PrewritingDailyModel {
 public:
  explicit PrewritingDailyModel(Engine::DateTime date) : date(date) {}
  Engine::DateTime Date() const { return date; }

 private:
  Engine::DateTime date;

 public:
  PrewritingScoreModel All, Line, Letter, Shape, Number, Keyword;
};

}  // namespace VazDashboard::Model
