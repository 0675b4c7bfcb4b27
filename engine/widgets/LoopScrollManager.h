#pragma once
// A paged carousel of cards: a horizontal recycling view that makes cards 150 units before the
// content's edge reaches the view's, left and right arrows that glide a few cards, a row of page
// dots, and the index of the card last tapped, kept across scenes and brought back to the
// middle when the carousel is built again. A concrete carousel derives from LoopScrollManager
// and supplies the data; its cards derive from LoopScrollItem.
#include <memory>
#include <vector>

#include "platform/runtime/PerWorld.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/LoopScrollRect.h"
#include "platform/ui/Scrollbar.h"

namespace EngineCore::UI {

class LoopHorizontalKivoScrollRect : public Engine::LoopHorizontalScrollRect {
 public:
  float ExpandOffset = 150;
  void ApplyPrefabSource(Engine::GameObject* obj) { prefabSource = obj; }

 protected:
  bool UpdateItems(Extent view, Extent content) override;
};

}  // namespace EngineCore::UI

namespace Orvane::LoopScroll {

struct LoopScrollItemCoordInfo {
  int index = 0;
  float x = 0;  // world position
};

class LoopScrollItem : public Engine::MonoBehaviour {
 public:
  int index = 0;

  virtual void OnClickItem();
  virtual void ScrollCellIndex(int value) { index = value; }
  LoopScrollItemCoordInfo FindInfo() const;

 protected:
  void Awake() override;
};

class LoopScrollManager : public Engine::MonoBehaviour {
 public:
  static Engine::PerWorld<int> PreviousIndex;
  static void ApplyPreviousIndex(int value) { *PreviousIndex = value; }
  static void ResetPreviousIndex() { *PreviousIndex = -1; }

  int FirstScreenCount = 3;
  int AutoDragCount = 2;
  float CenterRange = 100;
  int HalfWidth;
  int currentCenterIndex = -1;
  Engine::Ref<EngineCore::UI::LoopHorizontalKivoScrollRect> scroll;
  Engine::Ref<Engine::Scrollbar> scrollbar;
  Engine::Ref<Engine::Transform> grid;
  Engine::Ref<Engine::Transform> pageDotRoot;
  std::vector<Engine::Ref<Engine::Transform>> pageDotBGs;
  Engine::Ref<Engine::Transform> pageDot;
  float pageUnit = 1;
  Engine::Ref<Engine::GameObject> itemPrefab;
  std::shared_ptr<Engine::Sprite> freeSprite;
  float autoScrollSpeed = 1;
  bool enableClick = true;
  int centerCount = 0;

  Engine::Scrollbar* Bar() const { return scrollbar.Get(); }
  Engine::Scrollbar* Scrollbar() const { return scrollbar.Get(); }
  EngineCore::UI::LoopHorizontalKivoScrollRect* Scroll() const { return scroll.Get(); }
  Engine::Transform* Grid() const { return grid.Get(); }
  Engine::Transform* PageDotRoot() const { return pageDotRoot.Get(); }
  Engine::Transform* PageDot() const { return pageDot.Get(); }
  Engine::GameObject* ItemPrefab() const { return itemPrefab.Get(); }
  const std::shared_ptr<Engine::Sprite>& FreeSprite() const { return freeSprite; }

  void OnClickLeft();
  void OnClickRight();
  void DisplayDot();

  virtual void InitList() {}
  virtual void InitScroll();
  virtual void AwakeNext() {}

  LoopScrollManager();

 protected:
  void Awake() override;
  void UpdateCenterCount();
  void ResetCenterInfo();
  void InitDot();
  void InitPreviousIndex();

 private:
  Engine::Routine Glide(float direction);
  Engine::Routine ReturnLater();
};

}  // namespace Orvane::LoopScroll
