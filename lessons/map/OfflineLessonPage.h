#pragma once
// How a lesson card of the map reaches the offline home's lesson page, which lives in the offline
// screens above the map. The offline screens install it at start-up in each world; without one a
// card's start button in the offline mode does nothing.
#include <memory>

#include "masterdata/tables/CurriculumTables.h"

class IOfflineLessonPage {
 public:
  virtual ~IOfflineLessonPage() = default;
  // Remembers the offline list's position for the lesson's level and shows the lesson's page.
  virtual void OpenFromList(const Orvane::MasterInfoVazLesson& lesson) = 0;

  // The installed page of this world, or none.
  static IOfflineLessonPage* Current();
  static void Install(std::shared_ptr<IOfflineLessonPage> page);
};
