#pragma once
// What the handwriting portfolio calls to make a photo's thumbnail.
#include <string>

namespace VazDashboard::Services {

class IThumbnailCreator {
 public:
  virtual ~IThumbnailCreator() = default;
  virtual void Create(const std::string& sourceImagePath, const std::string& thumbnailPath,
                      int maxWidthHeight) = 0;
};

}  // namespace VazDashboard::Services
