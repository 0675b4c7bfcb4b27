/*
 * Keeps one shared book reader per world; Install replaces it, and Current lends a plain pointer
 * without ownership.
 */
#include "lessons/launch/BookLauncher.h"

#include "platform/runtime/PerWorld.h"

namespace Lessons {

namespace {
Engine::PerWorld<std::shared_ptr<IBookLauncher>> installed;
}  // namespace

IBookLauncher* IBookLauncher::Current() { return installed->get(); }

void IBookLauncher::Install(std::shared_ptr<IBookLauncher> launcher) { *installed = std::move(launcher); }

}  // namespace Lessons
