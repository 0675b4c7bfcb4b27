#pragma once
// A fresh install of the app for one test: the application configured over a temporary data
// folder, removed afterwards. `Restart` is a new run over the same folders (stores reload).
#include <utility>

#include "platform/device/Application.h"
#include "tests/peers/TempFolder.h"

namespace Peers {

class TestInstall {
 public:
  explicit TestInstall(Engine::ApplicationOptions options = {}) : options_(std::move(options)) {
    options_.dataFolder = folder_.Path();
    Restart();
  }
  void Restart() const { Engine::Application::Configure(options_); }
  const TempFolder& Folder() const { return folder_; }
  const Engine::ApplicationOptions& Options() const { return options_; }

 private:
  TempFolder folder_;
  Engine::ApplicationOptions options_;
};

}  // namespace Peers
