#pragma once
// The content download queue as the exercise launcher and the lesson map use it; the content
// subsystem above installs its queue at start-up in each world. Without one nothing is ever
// queued or downloading.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Lessons {

class IDownloadQueue {
 public:
  virtual ~IDownloadQueue() = default;
  // A download is running.
  virtual bool IsDownloading() const = 0;
  // Adds a named item without starting it; false for a name already queued or two empty lists.
  virtual bool AddItem(const std::string& name, std::vector<std::string> bundles,
                       std::vector<std::string> common) = 0;
  // Stops every download and empties the queue.
  virtual void AllStopDownload() = 0;
  // Called once the running downloads are stopped (none: clears it).
  virtual void SetOnCancelDownload(std::function<void()> onCancel) = 0;
  // Called when a queued download fails (none: clears it).
  virtual void SetOnFailDownload(std::function<void()> onFailed) = 0;
  // Called when a queued item is handed over for download (none: clears it).
  virtual void SetOnStartDownload(std::function<void()> onStarted) = 0;

  // The installed queue of this world, or none.
  static IDownloadQueue* Current();
  static void Install(std::shared_ptr<IDownloadQueue> queue);
};

}  // namespace Lessons
