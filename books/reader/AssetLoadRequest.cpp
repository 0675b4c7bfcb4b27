/*
 * Gives one face to four kinds of load: a bundle request, a resource request, another request
 * whose asset is converted, and an asset already in hand. Completion is noticed by polling: IsDone
 * and Asset go through CheckIfDone, which collects the result and runs the callbacks. isDone_
 * means the outcome is settled for callers, isFullyDone_ that the underlying load has ended too.
 * They differ after Abort, when later polls still pick up the late asset in order to unload it.
 */
#include "books/reader/AssetLoadRequest.h"

#include <exception>

#include "books/reader/AssetLoader.h"
#include "engine/debug/Debug.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Log.h"

namespace VeskBook2::Assets {

AssetLoadRequest::AssetLoadRequest(Engine::AssetBundleRequest operation, Engine::AssetType type)
    : operation_(std::move(operation)), type_(type) {}

AssetLoadRequest::AssetLoadRequest(::ResourceLoadRequest operation, Engine::AssetType type)
    : operation_(std::move(operation)), type_(type) {}

AssetLoadRequest::AssetLoadRequest(std::shared_ptr<AssetLoadRequest> inner, AssetLoadConvertDelegate convert,
                                   Engine::AssetType type)
    : otherRequest_(std::move(inner)), convertCallback_(std::move(convert)), type_(type) {}

// Both flags start true, so CheckIfDone returns at once and does not replace the asset with null.
AssetLoadRequest::AssetLoadRequest(std::shared_ptr<Engine::Asset> loaded, Engine::AssetType type)
    : isDone_(true), isFullyDone_(true), asset_(std::move(loaded)), type_(type) {}

bool AssetLoadRequest::IsDone() {
  CheckIfDone();
  return isDone_;
}

std::shared_ptr<Engine::Asset> AssetLoadRequest::Asset() {
  CheckIfDone();
  // An asset of the wrong type is hidden from the caller but stays held in asset_.
  if (asset_ && !asset_->IsA(type_)) return nullptr;
  return asset_;
}

// Only reads and does not poll, so it can return 1 before the callbacks have run. A resource load
// reports just 0 or 1.
float AssetLoadRequest::Progress() const {
  if (isDone_) return 1.0f;
  if (auto* bundle = std::get_if<Engine::AssetBundleRequest>(&operation_)) return bundle->progress();
  if (auto* resource = std::get_if<::ResourceLoadRequest>(&operation_))
    return resource->IsDone() ? 1.0f : 0.0f;
  if (otherRequest_) return otherRequest_->Progress();
  return 1.0f;
}

void AssetLoadRequest::Abort() {
  if (isDone_ || isAborted_) return;
  isAborted_ = true;
  asset_ = nullptr;
  // Callbacks run now and find no asset. The operation is kept, since its result still has to be
  // collected and unloaded.
  OnDone(false);
}

void AssetLoadRequest::UnloadAbortedAsset(const std::shared_ptr<Engine::Asset>& asset) {
  AssetLoader::UnloadAssetWithoutReferences(asset);
}

void AssetLoadRequest::CheckIfDone() {
  // Tests the full flag, because an aborted request is already done and must still get past here.
  if (isFullyDone_) return;
  // Keeps the request alive while its callbacks run (a link may drop its last handle).
  auto self = weak_from_this().lock();
  if (auto* bundle = std::get_if<Engine::AssetBundleRequest>(&operation_)) {
    if (!bundle->IsDone()) return;
    asset_ = bundle->asset();
  } else if (auto* resource = std::get_if<::ResourceLoadRequest>(&operation_)) {
    if (!resource->IsDone()) return;
    asset_ = resource->asset();
  } else if (otherRequest_) {
    otherRequest_->CheckIfDone();
    if (!otherRequest_->isDone_) return;
    // Reads the field and not Asset(), so the inner request's type check does not hide a source
    // meant for conversion.
    auto source = otherRequest_->isAborted_ ? nullptr : otherRequest_->asset_;
    std::shared_ptr<Engine::Asset> result;
    if (source) {
      if (!convertCallback_) {
        result = source;
      } else {
        try {
          result = convertCallback_(source);
        } catch (const std::exception& error) {
          Debug::LogError(Engine::Format("Failed to convert asset: {0}\nSee below for more details.",
                                         std::string(error.what())));
          Engine::Log::Exception(error);
          result = nullptr;
        }
      }
      // Releases the source once a converted asset replaces it, and also when conversion failed.
      // An unconverted source is the result itself and must stay.
      if (result != source) AssetLoader::UnloadAssetWithoutReferences(source);
    }
    otherRequest_ = nullptr;
    asset_ = result;
  } else {
    asset_ = nullptr;
  }
  OnDone(true);
}

void AssetLoadRequest::OnDone(bool fully) {
  if (fully && !isFullyDone_) {
    isFullyDone_ = true;
    operation_ = std::monostate{};
    if (isAborted_) {
      if (asset_) UnloadAbortedAsset(asset_);
      asset_ = nullptr;
    }
  }
  // An aborted request comes through here twice; its callbacks have already run the first time.
  if (isDone_) return;
  isDone_ = true;
  // Each callback runs on its own: one that fails is logged and the others still run, so one
  // failing caller does not leave the other links that share this request without their asset.
  auto callbacks = std::move(doneCallback_);
  // A moved-from vector has no guaranteed content, so it is emptied explicitly. Running the
  // callbacks from a local list keeps the loop valid if one of them adds another.
  doneCallback_.clear();
  for (auto& callback : callbacks) {
    try {
      callback();
    } catch (const std::exception& error) {
      Engine::Log::Exception(error);
    }
  }
}

}  // namespace VeskBook2::Assets
