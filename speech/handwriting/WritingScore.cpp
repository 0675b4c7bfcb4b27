/*
 * Reads the photo size back out of the metadata map that travelled with the upload.
 */
#include "speech/handwriting/WritingScore.h"

#include "platform/runtime/Errors.h"

namespace VeskHandwritingModule {

std::optional<std::int64_t> WritingScore::GetImageSize() const {
  if (!metadata) return std::nullopt;
  const Engine::Value* value = metadata->TryGet(std::string(ImageSizeMetadataKey));
  if (!value) return std::nullopt;
  std::int64_t size = 0;
  // A missing size is normal, but text such as "big" is an error.
  if (!value->IsInteger() || !value->ConvertTo(size))
    throw Engine::InvalidOperationException("The image size in the metadata is not an integer.");
  return size;
}

}  // namespace VeskHandwritingModule
