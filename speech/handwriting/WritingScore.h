#pragma once
// One stored photo of a child's writing or colouring, and the JSON bodies of the
// handwriting-photo service.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/OrderedMap.h"
#include "platform/runtime/Reflection.h"
#include "platform/runtime/Value.h"

namespace VeskHandwritingModule {

using Metadata = Engine::OrderedMap<std::string, Engine::Value>;

struct WritingScore {
  static constexpr const char* ImageSizeMetadataKey = "VeskHandwriting.ImageSize";

  std::string fileKey;
  std::int64_t createTime = 0;
  std::int64_t updateTime = 0;
  std::optional<Metadata> metadata;

  // The photo's size stored at upload; none without metadata or without the key.
  // InvalidOperationException when the value there is not an integer.
  std::optional<std::int64_t> GetImageSize() const;
  VESK_RECORD(WritingScore, fileKey, createTime, updateTime, metadata)
};

struct UploadImageRequestBody {
  std::string profileId;
  std::string activityId;
  std::string itemId;
  std::int32_t length = 0;
  Metadata metadata;
  VESK_RECORD(UploadImageRequestBody, profileId, activityId, itemId, length, metadata)
};

struct UploadImageResponseBody {
  std::string url;
  VESK_RECORD(UploadImageResponseBody, url)
};

struct DownloadThumbnailResponseBody {
  std::string result;
  VESK_RECORD(DownloadThumbnailResponseBody, result)
};

struct WritingScoreResponseBody {
  std::optional<std::vector<WritingScore>> writingScores;
  VESK_RECORD(WritingScoreResponseBody, writingScores)
};

}  // namespace VeskHandwritingModule
