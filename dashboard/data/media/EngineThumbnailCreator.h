#pragma once
// Writes the JPEG thumbnail of a handwriting photo, its longer side scaled to a given size.
#include <string>

#include "dashboard/data/media/IThumbnailCreator.h"
#include "platform/runtime/Math.h"

namespace VazDashboard::Services {

// Main thread: the longer side becomes maxWidthHeight (smaller pictures grow), written as JPEG.
class EngineThumbnailCreator final : public IThumbnailCreator {
 public:
  void Create(const std::string& sourceImagePath, const std::string& thumbnailPath,
              int maxWidthHeight) override;
  static Engine::Vector2Int CalculateTargetSize(int width, int height, int maxWidthHeight);
};

}  // namespace VazDashboard::Services
