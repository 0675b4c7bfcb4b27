#pragma once
// Refreshes the signed addresses of content bundles before the map shows their pictures; the
// content subsystem above installs it at start-up in each world. Without one the pictures are
// shown at once.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Lessons {

class ISignedUrlRefresher {
 public:
  virtual ~ISignedUrlRefresher() = default;
  // Refreshes the signed URLs of the named bundles, then runs `done`.
  virtual void UpdateSignedURL(std::vector<std::string> bundles, std::function<void()> done) = 0;

  // Through the installed refresher; without one, `done` runs at once.
  static void Refresh(std::vector<std::string> bundles, std::function<void()> done);
  // The installed refresher of this world, or none.
  static ISignedUrlRefresher* Current();
  static void Install(std::shared_ptr<ISignedUrlRefresher> refresher);
};

}  // namespace Lessons
