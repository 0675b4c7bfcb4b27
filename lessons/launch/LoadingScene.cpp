/*
 * Keeps one shared loading scene per world, so Current answers null until Install has been called
 * there.
 */
#include "lessons/launch/LoadingScene.h"

#include "platform/runtime/PerWorld.h"

namespace Lessons {

namespace {
Engine::PerWorld<std::shared_ptr<ILoadingScene>> installed;
}  // namespace

ILoadingScene* ILoadingScene::Current() { return installed->get(); }

void ILoadingScene::Install(std::shared_ptr<ILoadingScene> scene) { *installed = std::move(scene); }

}  // namespace Lessons
