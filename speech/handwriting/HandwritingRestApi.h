#pragma once
// The paths, bodies and two-step transfers of the handwriting-photo service. Photos travel
// between the device and a storage address the service hands out: an upload registers the photo
// and then PUTs its bytes there, a thumbnail is looked up and then fetched from there, both
// without credentials. Every id and key is one percent-encoded path segment.
#include <memory>
#include <string>
#include <vector>

#include "core/io/Stream.h"
#include "speech/handwriting/BaseRestApi.h"
#include "speech/handwriting/WritingScore.h"

namespace VeskHandwritingModule {

class HandwritingRestApi final : public BaseRestApi {
 public:
  using BaseRestApi::BaseRestApi;

  Engine::Task<VeskWeb::Bytes> DownloadImageAsync(const std::string& accessToken, const std::string& fileKey);
  Engine::Task<void> DownloadImageAsync(const std::string& accessToken, const std::string& fileKey,
                                        const std::string& filePath);
  Engine::Task<VeskWeb::Bytes> DownloadThumbnailAsync(const std::string& accessToken,
                                                      const std::string& fileKey);
  Engine::Task<void> DownloadThumbnailAsync(const std::string& accessToken, const std::string& fileKey,
                                            const std::string& filePath);
  Engine::Task<WritingScoreResponseBody> GetWritingScoresAsync(const std::string& accessToken,
                                                               const std::string& profileId,
                                                               const std::string& activityId,
                                                               const std::string& itemId);
  Engine::Task<void> UploadImageAsync(const std::string& accessToken, const std::string& profileId,
                                      const std::string& activityId, const std::string& itemId,
                                      std::vector<std::uint8_t> imageBytes, Metadata metadata);

  // The storage transfers over the older web-request layer, without any header of their own.
  // A transport failure fails with its error; an error status with a HandwritingException
  // "HTTP Status Code: <n>" (and "\nResponse text: <text>" when the answer has one).
  static Engine::Task<void> Upload(const std::string& url, std::vector<std::uint8_t> imageBytes);
  static Engine::Task<void> Download(const std::string& url, std::shared_ptr<Utils::IO::Stream> stream);
};

}  // namespace VeskHandwritingModule
