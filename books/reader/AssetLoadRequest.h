#pragma once
// A load of one book asset that the frame loop polls: over a content-bundle load, a resource
// load, or another request whose result a conversion callback turns into the asset (a texture
// decoded from its container). A request made from an asset already loaded is done at once.
// Requests are shared: every link loading the same path holds the same one.
//
//   auto request = link.LoadAsync();
//   co_await request;              // resumes once done (finished or aborted)
//   if (!request->IsAborted()) show(request->Asset());
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/resources/Resources.h"
#include "platform/assets/Asset.h"
#include "platform/assets/AssetBundle.h"

namespace VeskBook2::Assets {

class AssetLoadRequest;
// Turns the inner request's result into the asset; may throw (logged, no result).
using AssetLoadConvertDelegate =
    std::function<std::shared_ptr<Engine::Asset>(std::shared_ptr<Engine::Asset>)>;

class AssetLoadRequest : public std::enable_shared_from_this<AssetLoadRequest> {
 public:
  // `type` is the kind the typed form yields (Any: every asset).
  AssetLoadRequest(Engine::AssetBundleRequest operation, Engine::AssetType type);
  AssetLoadRequest(::ResourceLoadRequest operation, Engine::AssetType type);
  AssetLoadRequest(std::shared_ptr<AssetLoadRequest> inner, AssetLoadConvertDelegate convert,
                   Engine::AssetType type);
  // Over an asset already loaded: done and fully done.
  AssetLoadRequest(std::shared_ptr<Engine::Asset> loaded, Engine::AssetType type);
  virtual ~AssetLoadRequest() = default;
  AssetLoadRequest(const AssetLoadRequest&) = delete;
  AssetLoadRequest& operator=(const AssetLoadRequest&) = delete;

  // Both run the completion check first.
  bool IsDone();
  // The result when it is of the request's kind, else none.
  std::shared_ptr<Engine::Asset> Asset();
  template <class T>
  std::shared_ptr<T> AssetAs() {
    return Engine::AssetAs<T>(Asset());
  }
  bool IsAborted() const { return isAborted_; }
  bool IsFullyDone() const { return isFullyDone_; }
  float Progress() const;
  Engine::AssetType Type() const { return type_; }
  // Reports done now with no result; the work below keeps running and its result is released.
  void Abort();
  // Runs once when the request becomes done, in the order added.
  void AddDoneCallback(std::function<void()> callback) { doneCallback_.push_back(std::move(callback)); }

  // The routine wait: polled each frame until done.
  bool IsDone() const { return const_cast<AssetLoadRequest*>(this)->IsDone(); }

 protected:
  // An aborted result that arrived: unloaded when nothing references it.
  virtual void UnloadAbortedAsset(const std::shared_ptr<Engine::Asset>& asset);

 private:
  void CheckIfDone();
  void OnDone(bool fully);

  bool isDone_ = false;
  bool isAborted_ = false;
  bool isFullyDone_ = false;
  std::shared_ptr<Engine::Asset> asset_;
  std::variant<std::monostate, Engine::AssetBundleRequest, ::ResourceLoadRequest> operation_;
  std::shared_ptr<AssetLoadRequest> otherRequest_;
  AssetLoadConvertDelegate convertCallback_;
  std::vector<std::function<void()>> doneCallback_;
  Engine::AssetType type_;
};

using AssetLoadRequestPtr = std::shared_ptr<AssetLoadRequest>;

}  // namespace VeskBook2::Assets
