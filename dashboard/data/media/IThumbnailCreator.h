#pragma once
// The interface of the thumbnail creator.
#include <string>

namespace VazDashboard::Services {

class IThumbnailCreator {
 public:
  virtual ~IThumbnailCreator() = default;
  virtual void Create(const std::string& sourceImagePath, const std::string& thumbnailPath,
                      int maxWidthHeight) = 0;
};

}  // namespace VazDashboard::Services
