/*
 * Holds one shared page per world: Install replaces it, Current lends a raw pointer that may be
 * null, and Shown asks IsShown afresh on each call.
 */
#include "lessons/state/OfflineLessonPage.h"

#include "platform/runtime/PerWorld.h"

namespace Lessons {

namespace {
Engine::PerWorld<std::shared_ptr<IOfflineLessonPage>> installed;
}  // namespace

IOfflineLessonPage* IOfflineLessonPage::Current() { return installed->get(); }

void IOfflineLessonPage::Install(std::shared_ptr<IOfflineLessonPage> page) { *installed = std::move(page); }

IOfflineLessonPage* IOfflineLessonPage::Shown() {
  auto* page = Current();
  return page && page->IsShown() ? page : nullptr;
}

}  // namespace Lessons
