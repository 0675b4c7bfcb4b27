/*
 * Keeps one dashboard per world with shared ownership; Current lends a bare pointer, which callers
 * test for null before use.
 */
#include "lessons/map/ParentsDashboard.h"

#include "platform/runtime/PerWorld.h"

namespace Lessons {

namespace {
Engine::PerWorld<std::shared_ptr<IParentsDashboard>> installed;
}  // namespace

IParentsDashboard* IParentsDashboard::Current() { return installed->get(); }

void IParentsDashboard::Install(std::shared_ptr<IParentsDashboard> dashboard) {
  *installed = std::move(dashboard);
}

}  // namespace Lessons
