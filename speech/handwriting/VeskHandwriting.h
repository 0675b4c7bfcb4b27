#pragma once
// The client of the handwriting-photo service at the report service's base address: uploads a
// photo for a profile, activity and item, lists the stored photos, and downloads a photo or its
// thumbnail into memory or a file. Before every call it refreshes the session and takes the
// token of the moment. Results come on whatever thread finished the request; a call in flight
// keeps what it needs alive, so the client may go before its calls end.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "speech/handwriting/HandwritingRestApi.h"

namespace VeskHandwritingModule {

class IVeskHandwriting {
 public:
  virtual ~IVeskHandwriting() = default;
  virtual Engine::Task<VeskWeb::Bytes> DownloadImageAsync(const std::optional<std::string>& fileKey) = 0;
  virtual Engine::Task<void> DownloadImageAsync(const std::optional<std::string>& fileKey,
                                                const std::optional<std::string>& filePath) = 0;
  virtual Engine::Task<VeskWeb::Bytes> DownloadThumbnailAsync(const std::optional<std::string>& fileKey) = 0;
  virtual Engine::Task<void> DownloadThumbnailAsync(const std::optional<std::string>& fileKey,
                                                    const std::optional<std::string>& filePath) = 0;
  virtual Engine::Task<std::vector<WritingScore>> GetWritingScoresAsync(
      const std::optional<std::string>& profileId, const std::optional<std::string>& activityId,
      const std::optional<std::string>& itemId) = 0;
  // Adds the photo's size under WritingScore::ImageSizeMetadataKey to `metadata` (a new map when
  // none is given; the caller's map is changed).
  virtual Engine::Task<void> UploadImageAsync(const std::optional<std::string>& profileId,
                                              const std::optional<std::string>& activityId,
                                              const std::optional<std::string>& itemId,
                                              const std::vector<std::uint8_t>* imageBytes,
                                              Metadata* metadata) = 0;
};

class VeskHandwriting final : public IVeskHandwriting {
 public:
  // None: an absent token (fails the call).
  using AccessTokenFactory = std::function<std::optional<std::string>()>;
  using SessionRefresher = std::function<Engine::Task<std::optional<std::string>>()>;

  // ArgumentNullException naming the first missing argument; ArgumentException "The URL is not
  // absolute." for a relative base address.
  VeskHandwriting(const std::optional<std::string>& baseEndpoint, AccessTokenFactory accessTokenFactory,
                  SessionRefresher sessionRefresher);

  Engine::Task<VeskWeb::Bytes> DownloadImageAsync(const std::optional<std::string>& fileKey) override;
  Engine::Task<void> DownloadImageAsync(const std::optional<std::string>& fileKey,
                                        const std::optional<std::string>& filePath) override;
  Engine::Task<VeskWeb::Bytes> DownloadThumbnailAsync(const std::optional<std::string>& fileKey) override;
  Engine::Task<void> DownloadThumbnailAsync(const std::optional<std::string>& fileKey,
                                            const std::optional<std::string>& filePath) override;
  Engine::Task<std::vector<WritingScore>> GetWritingScoresAsync(
      const std::optional<std::string>& profileId, const std::optional<std::string>& activityId,
      const std::optional<std::string>& itemId) override;
  Engine::Task<void> UploadImageAsync(const std::optional<std::string>& profileId,
                                      const std::optional<std::string>& activityId,
                                      const std::optional<std::string>& itemId,
                                      const std::vector<std::uint8_t>* imageBytes,
                                      Metadata* metadata) override;

  const std::shared_ptr<HandwritingRestApi>& RestApi() const { return restApi_; }

 private:
  // Refreshes the session, takes the token and runs `call` with it.
  template <class R>
  Engine::Task<R> WithToken(std::function<Engine::Task<R>(const std::string& token)> call);

  std::shared_ptr<HandwritingRestApi> restApi_;
  AccessTokenFactory accessTokenFactory_;
  SessionRefresher sessionRefresher_;
};

}  // namespace VeskHandwritingModule
