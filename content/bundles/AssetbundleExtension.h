#pragma once
// Loads an asset of a content bundle by its resource path ("<bundle>/<item>/.../<asset>"), getting
// the bundle first: offline it is loaded from the device, online the download queue fetches it as
// an item named by the path's second segment (or by the bundle when there is none). The asset, or
// none, reaches `onComplete` once the bundle is loaded; a bundle that never loads keeps the load
// waiting until its host is destroyed, without a callback.
#include <functional>
#include <memory>
#include <string>

#include "engine/resources/Resources.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Routine.h"

namespace AssetBundleManager {

class AssetbundleExtension {
 public:
  template <class T>
  static void LoadResouces(Engine::MonoBehaviour& behaviour, const std::string& path,
                           std::function<void(std::shared_ptr<T>)> onComplete) {
    behaviour.StartRoutine(LoadResoucesTask(path, [path, onComplete = std::move(onComplete)] {
      auto asset = ::Resources::Load<T>(path);
      if (onComplete) onComplete(std::move(asset));
    }));
  }

  // Gets the bundle of `path`, then runs `deliver`.
  static Engine::Routine LoadResoucesTask(std::string path, std::function<void()> deliver);
};

}  // namespace AssetBundleManager
