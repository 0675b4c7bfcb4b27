#pragma once
// How a lesson card of the map (and the learning manager) reach the offline home's lesson page, which lives
// in the offline screens above the map. The offline screens install it at start-up in each world; while the
// offline home is not shown, the map's cards and page serve the offline mode themselves.
#include <memory>

#include "masterdata/tables/CurriculumTables.h"

namespace Lessons {

class IOfflineLessonPage {
 public:
  virtual ~IOfflineLessonPage() = default;
  // Remembers the offline list's position for the lesson's level and shows the lesson's page.
  virtual void OpenFromList(const Orvane::MasterInfoVazLesson& lesson) = 0;
  // Whether the offline home is the scene shown now.
  virtual bool IsShown() const = 0;

  // The installed page of this world, or none.
  static IOfflineLessonPage* Current();
  static void Install(std::shared_ptr<IOfflineLessonPage> page);
  // The installed page when the offline home is shown; the embedded default plays the offline
  // mode on the lesson map, whose own page and cards then serve.
  static IOfflineLessonPage* Shown();
};

}  // namespace Lessons
