#pragma once
// A download queue for tests: each call goes to a replaceable function (defaults: not
// downloading, nothing added); the callbacks given are kept. Install() makes it the world's queue.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "lessons/launch/DownloadQueue.h"

namespace Lessons {

class FakeDownloadQueue : public IDownloadQueue {
 public:
  std::function<bool()> isDownloading = [] { return false; };
  std::function<bool(const std::string&, std::vector<std::string>, std::vector<std::string>)> addItem =
      [](const std::string&, std::vector<std::string>, std::vector<std::string>) { return false; };
  std::function<void()> allStopDownload = [] {};
  std::function<void()> onCancel;
  std::function<void()> onFailed;
  std::function<void()> onStarted;

  bool IsDownloading() const override { return isDownloading(); }
  bool AddItem(const std::string& name, std::vector<std::string> bundles,
               std::vector<std::string> common) override {
    return addItem(name, std::move(bundles), std::move(common));
  }
  void AllStopDownload() override { allStopDownload(); }
  void SetOnCancelDownload(std::function<void()> f) override { onCancel = std::move(f); }
  void SetOnFailDownload(std::function<void()> f) override { onFailed = std::move(f); }
  void SetOnStartDownload(std::function<void()> f) override { onStarted = std::move(f); }

  // A new fake, installed as the world's queue.
  static std::shared_ptr<FakeDownloadQueue> Install() {
    auto queue = std::make_shared<FakeDownloadQueue>();
    IDownloadQueue::Install(queue);
    return queue;
  }
};

}  // namespace Lessons
