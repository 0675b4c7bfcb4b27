/*
 * Keeps one refresher per world and passes refresh requests to it. Installing another replaces the
 * first; with none installed, Refresh runs a given callback itself, so the caller can go on.
 */
#include "lessons/map/SignedUrlRefresher.h"

#include "platform/runtime/PerWorld.h"

namespace Lessons {

namespace {
Engine::PerWorld<std::shared_ptr<ISignedUrlRefresher>> installed;
}  // namespace

void ISignedUrlRefresher::Refresh(std::vector<std::string> bundles, std::function<void()> done) {
  if (auto* refresher = Current()) return refresher->UpdateSignedURL(std::move(bundles), std::move(done));
  if (done) done();
}

ISignedUrlRefresher* ISignedUrlRefresher::Current() { return installed->get(); }

void ISignedUrlRefresher::Install(std::shared_ptr<ISignedUrlRefresher> refresher) {
  *installed = std::move(refresher);
}

}  // namespace Lessons
