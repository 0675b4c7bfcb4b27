/*
 * Keeps one shared download queue per world: Install replaces the held pointer, and Current lends
 * it without giving up ownership.
 */
#include "lessons/launch/DownloadQueue.h"

#include "platform/runtime/PerWorld.h"

namespace Lessons {

namespace {
Engine::PerWorld<std::shared_ptr<IDownloadQueue>> installed;
}  // namespace

IDownloadQueue* IDownloadQueue::Current() { return installed->get(); }

void IDownloadQueue::Install(std::shared_ptr<IDownloadQueue> queue) { *installed = std::move(queue); }

}  // namespace Lessons
