#include "engine/device/VeskMedia.h"

#include <utility>

namespace VeskMedia {

MediaPickedEventArgs::MediaPickedEventArgs(std::exception_ptr error) : exception_(std::move(error)) {
  if (!exception_) throw Engine::ArgumentNullException("error");
}

MediaPickedEventArgs::MediaPickedEventArgs(bool isCanceled, std::optional<MediaFile> media)
    : isCanceled_(isCanceled) {
  if (!media && !isCanceled) throw Engine::ArgumentNullException("media");
  media_.push_back(std::move(media));
}

MediaPickedEventArgs::MediaPickedEventArgs(bool isCanceled,
                                           const std::vector<std::optional<MediaFile>>* medias)
    : isCanceled_(isCanceled) {
  if (!medias && !isCanceled) throw Engine::ArgumentNullException("medias");
  if (medias) media_ = *medias;
}

Engine::PerWorld<std::shared_ptr<IMediaPlugin>> CrossMedia::Implementation;

const std::string& VeskMediaVersion::Version() {
  static const std::string version = LUMENO_VERSION;
  return version;
}

bool BaseMediaPlugin::IsPicking() const {
  std::lock_guard lock(state_->mutex);
  return state_->completionSource != nullptr;
}

std::shared_ptr<BaseMediaPlugin::Source> BaseMediaPlugin::PickState::Take() {
  std::lock_guard lock(mutex);
  return std::exchange(completionSource, nullptr);
}

MediaTask BaseMediaPlugin::PickMediaAsync(std::shared_ptr<IMediaResult> resultSource,
                                          Engine::CancellationToken token,
                                          const std::function<void()>& attach) {
  if (token.IsCancellationRequested()) return MediaTask::FromResult(std::optional<MediaFile>());
  auto source = std::make_shared<Source>();
  {
    std::lock_guard lock(state_->mutex);
    if (state_->completionSource)
      throw Engine::InvalidOperationException("Only one operation can be active at a time.");
    state_->completionSource = source;
  }
  auto state = state_;
  // The handler removes itself; its id is known only once it is added.
  auto handlerId = std::make_shared<std::atomic<int>>(-1);
  std::weak_ptr<IMediaResult> weakResult = resultSource;
  handlerId->store(resultSource->AddMediaPicked(
      [state, handlerId, weakResult](const void*, const MediaPickedEventArgs& e) {
        auto taken = state->Take();
        if (auto result = weakResult.lock()) result->RemoveMediaPicked(handlerId->load());
        if (!taken) return;
        if (e.IsCanceled())
          taken->TrySetResult(std::nullopt);
        else if (e.Exception())
          taken->TrySetException(e.Exception());
        else
          taken->TrySetResult(e.Media().empty() ? std::nullopt : e.Media().front());
      }));
  if (attach) {
    try {
      attach();
    } catch (...) {
      resultSource->RemoveMediaPicked(handlerId->load());
      state->Take();
      throw;
    }
  }
  token
      .Register([state, handlerId, weakResult] {
        auto taken = state->Take();
        if (auto result = weakResult.lock()) result->RemoveMediaPicked(handlerId->load());
        if (taken) taken->TrySetResult(std::nullopt);
      })
      .Release();
  return source->Task();
}

}  // namespace VeskMedia
