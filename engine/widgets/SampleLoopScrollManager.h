/*
 * Declares a scroll manager that keeps a list of records and publishes itself as the current
 * instance, along with the card type that goes with it. AwakeNext fills the shared slot, Start
 * then builds the list through InitList, and OnDestroy gives the slot up.
 */
#pragma once
// The sample carousel: cards showing their index and the picture of their record.
#include <memory>
#include <vector>

#include "engine/widgets/LoopScrollManager.h"
#include "platform/runtime/PerWorld.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Orvane::LoopScroll {

struct SampleLoopScrollInfo {
  std::shared_ptr<Engine::Sprite> sprite;
  int value = 0;
};

class SampleLoopScrollManager : public LoopScrollManager {
 public:
  static SampleLoopScrollManager* Instance() { return instance->Get(); }
  const std::vector<SampleLoopScrollInfo>& Infos() const { return infos; }

  std::vector<SampleLoopScrollInfo> infos;

  void InitList() override;
  void AwakeNext() override { *instance = this; }
  void ClickButton(int index);

 protected:
  void Start() override { InitList(); }
  void OnDestroy() override {
    // When a second manager has taken the slot since, the older one's end must leave that entry
    // alone, so only the present holder clears it.
    if (instance->Get() == this) *instance = nullptr;
  }

 private:
  static Engine::PerWorld<Engine::Ref<SampleLoopScrollManager>> instance;
};

class SampleLoopScrollItem : public LoopScrollItem {
 public:
  Engine::Ref<Engine::Text> indexText;
  Engine::Ref<Engine::Image> image;

  void ScrollCellIndex(int value) override;
  void OnClickItem() override;

 protected:
};

}  // namespace Orvane::LoopScroll
