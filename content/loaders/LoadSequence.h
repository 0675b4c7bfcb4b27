#pragma once
// Drives a list of bundle loaders one after the other and raises the finish callbacks once all of
// them have loaded, so that a screen starts its opening only when its pictures are in place. The
// list is cleared when done, so a sequence loads once. Subscribers run at most once: one that comes
// late calls ExcuteLoadFinishAction itself, which runs them when the loads are done and they have
// not run yet. Entries that are missing are skipped.
#include <functional>
#include <optional>
#include <vector>

#include "content/loaders/BundleLoaders.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Routine.h"

namespace VeskMedia {

template <class Loader>
class LoadSequence : public Engine::MonoBehaviour {
 public:
  // The loaders in loading order; none: the sequence does nothing when it starts.
  std::optional<std::vector<Engine::Ref<Loader>>> loaders;
  float waitBeforeFinish = 0.01f;
  std::vector<std::function<void()>> onLoadFinish;
  bool excuteOnLoadFinish = false;
  bool isLoadedAll = false;

  void RunTypeChange(RunType type) {
    if (!loaders) return;
    for (auto& loader : *loaders)
      if (auto* live = loader.Get()) live->SetRunType(type);
  }

  void ExcuteLoadFinishAction() {
    if (!isLoadedAll || onLoadFinish.empty()) return;
    onLoadFinish.push_back([this] { excuteOnLoadFinish = true; });
    if (excuteOnLoadFinish) return;
    // A subscriber may subscribe again while the list runs: run the ones present now.
    auto subscribers = onLoadFinish;
    for (auto& subscriber : subscribers)
      if (subscriber) subscriber();
  }

 protected:
  void Start() override {
    if (loaders) StartRoutine(Run());
  }
  void OnDestroy() override { onLoadFinish.clear(); }

 private:
  Engine::Routine Run() {
    for (std::size_t i = 0; loaders && i < loaders->size(); ++i) {
      Engine::Ref<Loader> loader = (*loaders)[i];
      if (!loader) continue;
      loader->RunDirectly();
      auto finished = Engine::WaitUntil([loader] { return !loader || loader->isFinishLoad; });
      co_await finished;
    }
    loaders.reset();
    isLoadedAll = true;
    co_await Engine::WaitForSeconds(waitBeforeFinish);
    ExcuteLoadFinishAction();
  }
};

class UIImageLoadSequence : public LoadSequence<UIImageLoadAssetBundle> {
 public:
  std::optional<std::vector<Engine::Ref<UIImageLoadAssetBundle>>>& imageLoaderSequence() { return loaders; }

  // The image loader on `owner` or below it; for a scene's root object without one, the first of
  // its scene; without an owner, the first anywhere. None when there is none.
  static UIImageLoadSequence* FindFor(Engine::GameObject* owner);
  // Makes `action` the only finish action (none: no finish action).
  void SetLoadFinishAction(std::function<void()> action) {
    onLoadFinish.clear();
    if (action) onLoadFinish.push_back(std::move(action));
  }
};

// Kept as a named part of the module's surface; nothing in the app uses it yet.
class SpineObjectLoadSequence : public LoadSequence<SpineObjectLoadAssetBundle> {
 public:
  std::optional<std::vector<Engine::Ref<SpineObjectLoadAssetBundle>>>& spineLoaderSequence() {
    return loaders;
  }
};

}  // namespace VeskMedia
