/*
 * Keeps the installed page in a slot per world with shared ownership; a later Install replaces the
 * earlier page.
 */
#include "lessons/map/OfflineLessonPage.h"

#include "platform/runtime/PerWorld.h"

namespace {
Engine::PerWorld<std::shared_ptr<IOfflineLessonPage>> installed;
}  // namespace

IOfflineLessonPage* IOfflineLessonPage::Current() { return installed->get(); }

void IOfflineLessonPage::Install(std::shared_ptr<IOfflineLessonPage> page) { *installed = std::move(page); }
