/*
 * Puts argument checks, a session refresh and a token in front of each call to the REST api. Bad
 * arguments throw straight from the method, before a task exists or the session is refreshed;
 * whatever goes wrong later arrives through the returned task. The public methods copy their
 * arguments and the api pointer into a lambda and hand it to WithToken, so neither the client nor
 * the caller's variables are needed once the method has returned.
 */
#include "speech/handwriting/VeskHandwriting.h"

#include "platform/scene/Object.h"
#include "speech/handwriting/HandwritingException.h"
#include "web/rest/api/WebAPIManager.h"

namespace VeskHandwritingModule {

namespace {
// Dereferences the address unchecked, so the caller must have ruled out a missing one. A relative
// address is accepted by this Uri kind and refused only later in construction.
std::shared_ptr<VeskWeb::WebAPIManager> MakeManager(const std::optional<std::string>& baseEndpoint) {
  // The REST library's own time limit applies.
  return std::make_shared<VeskWeb::WebAPIManager>(
      std::optional<Engine::Uri>(Engine::Uri(*baseEndpoint, Engine::UriKind::RelativeOrAbsolute)));
}
}  // namespace

VeskHandwriting::VeskHandwriting(const std::optional<std::string>& baseEndpoint,
                                 AccessTokenFactory accessTokenFactory, SessionRefresher sessionRefresher)
    : accessTokenFactory_(std::move(accessTokenFactory)), sessionRefresher_(std::move(sessionRefresher)) {
  // The checks follow the declared order of the parameters, so with several missing the first is
  // the one named.
  if (!baseEndpoint) throw Engine::ArgumentNullException("baseEndpoint");
  if (!accessTokenFactory_) throw Engine::ArgumentNullException("accessTokenFactory");
  if (!sessionRefresher_) throw Engine::ArgumentNullException("sessionRefresher");
  restApi_ = std::make_shared<HandwritingRestApi>(MakeManager(baseEndpoint));
}

template <class R>
Engine::Task<R> VeskHandwriting::WithToken(std::function<Engine::Task<R>(const std::string& token)> call) {
  // A copy, because the continuation may run after the client is gone.
  auto tokenFactory = accessTokenFactory_;
  Engine::Task<std::optional<std::string>> refresh;
  try {
    // The refresher may throw instead of returning a failed task; both ways end as a failed task
    // for the caller.
    refresh = sessionRefresher_();
  } catch (...) {
    return Engine::Task<>::FromException<R>(std::current_exception());
  }
  // A refresher that returns an empty task counts as having nothing to refresh, and the call goes
  // on.
  if (!refresh.IsValid()) refresh = Engine::Task<>::FromResult(std::optional<std::string>());
  // The refresh's own result is ignored. The token is asked for only now, so that one renewed by
  // the refresh is used; after a failed refresh neither the token factory nor the call runs.
  return refresh.Then([tokenFactory, call](std::optional<std::string>) {
    auto token = tokenFactory();
    if (!token) throw Engine::MissingReferenceException("accessTokenFactory returned a null result.");
    return call(*token);
  });
}

Engine::Task<VeskWeb::Bytes> VeskHandwriting::DownloadImageAsync(const std::optional<std::string>& fileKey) {
  Ensure::ArgumentNotNullOrWhiteSpace(fileKey, "fileKey");
  auto api = restApi_;
  std::string key = *fileKey;
  return WithToken<VeskWeb::Bytes>(
      [api, key](const std::string& token) { return api->DownloadImageAsync(token, key); });
}

Engine::Task<void> VeskHandwriting::DownloadImageAsync(const std::optional<std::string>& fileKey,
                                                       const std::optional<std::string>& filePath) {
  Ensure::ArgumentNotNullOrWhiteSpace(fileKey, "fileKey");
  Ensure::ArgumentNotNullOrWhiteSpace(filePath, "filePath");
  auto api = restApi_;
  std::string key = *fileKey, path = *filePath;
  return WithToken<void>(
      [api, key, path](const std::string& token) { return api->DownloadImageAsync(token, key, path); });
}

Engine::Task<VeskWeb::Bytes> VeskHandwriting::DownloadThumbnailAsync(
    const std::optional<std::string>& fileKey) {
  Ensure::ArgumentNotNullOrWhiteSpace(fileKey, "fileKey");
  auto api = restApi_;
  std::string key = *fileKey;
  return WithToken<VeskWeb::Bytes>(
      [api, key](const std::string& token) { return api->DownloadThumbnailAsync(token, key); });
}

Engine::Task<void> VeskHandwriting::DownloadThumbnailAsync(const std::optional<std::string>& fileKey,
                                                           const std::optional<std::string>& filePath) {
  Ensure::ArgumentNotNullOrWhiteSpace(fileKey, "fileKey");
  Ensure::ArgumentNotNullOrWhiteSpace(filePath, "filePath");
  auto api = restApi_;
  std::string key = *fileKey, path = *filePath;
  return WithToken<void>(
      [api, key, path](const std::string& token) { return api->DownloadThumbnailAsync(token, key, path); });
}

Engine::Task<std::vector<WritingScore>> VeskHandwriting::GetWritingScoresAsync(
    const std::optional<std::string>& profileId, const std::optional<std::string>& activityId,
    const std::optional<std::string>& itemId) {
  Ensure::ArgumentNotNullOrWhiteSpace(profileId, "profileId");
  Ensure::ArgumentNotNullOrWhiteSpace(activityId, "activityId");
  Ensure::ArgumentNotNullOrWhiteSpace(itemId, "itemId");
  auto api = restApi_;
  std::string p = *profileId, a = *activityId, i = *itemId;
  // The list is optional in the answer: a body of "{}" yields an empty vector, not an error.
  return WithToken<std::vector<WritingScore>>([api, p, a, i](const std::string& token) {
    return api->GetWritingScoresAsync(token, p, a, i).Then([](WritingScoreResponseBody body) {
      return body.writingScores.value_or(std::vector<WritingScore>{});
    });
  });
}

Engine::Task<void> VeskHandwriting::UploadImageAsync(const std::optional<std::string>& profileId,
                                                     const std::optional<std::string>& activityId,
                                                     const std::optional<std::string>& itemId,
                                                     const std::vector<std::uint8_t>* imageBytes,
                                                     Metadata* metadata) {
  Ensure::ArgumentNotNullOrWhiteSpace(profileId, "profileId");
  Ensure::ArgumentNotNullOrWhiteSpace(activityId, "activityId");
  Ensure::ArgumentNotNullOrWhiteSpace(itemId, "itemId");
  // Must precede the size entry below, which dereferences the pointer.
  Ensure::ArgumentNotNull(imageBytes, "imageBytes");
  Metadata local;
  // Binding a reference lets one line below serve both cases: the caller's map is changed in
  // place, or the local one is filled.
  Metadata& map = metadata ? *metadata : local;
  // An entry already under this key is replaced by the real size. This happens before the refresh,
  // so the caller's map holds the size even if the upload then fails.
  map[WritingScore::ImageSizeMetadataKey] = Engine::Value(static_cast<std::int32_t>(imageBytes->size()));
  auto api = restApi_;
  std::string p = *profileId, a = *activityId, i = *itemId;
  // The caller's vector need only live until this method returns, as the upload sends this copy.
  auto bytes = *imageBytes;
  // A snapshot: changes the caller makes to the map after this do not reach the request.
  Metadata sent = map;
  return WithToken<void>([api, p, a, i, bytes, sent](const std::string& token) {
    return api->UploadImageAsync(token, p, a, i, bytes, sent);
  });
}

}  // namespace VeskHandwritingModule
