#pragma once
// A vertical wheel picker whose values repeat without end (the date wheels of the profile
// screens). The items are laid out once; as the content moves, the item that leaves one end is
// moved to the other, at most one per frame. Items take colour and font size by their distance
// from the centre line, the wheel snaps one item onto that line when it slows down without a
// drag, and the value of the centred item goes to the callback every frame it is there.
//
// The component sits on the centre line; `scrollParent` is the content of a scroll view whose
// object also carries an event trigger, through which the wheel learns of drags.
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

// One value of the wheel, on its text.
class InfiniteScrollItem : public Engine::MonoBehaviour {
 public:
  std::function<void(const std::string&)> OnCenter;
  std::function<Engine::Color(float)> OnChangeColor;
  std::function<int(float)> OnChangeSize;
  Engine::Ref<Engine::Text> text;
  std::string value;
  Engine::Vector2 center;
  float curDistance = 0;
  bool isInit = false;
  float height = 0;

  Engine::Vector2 LocalPos() const;
  void SetLocalPos(Engine::Vector2 position);

  void SetData(std::string value, Engine::Vector2 center, std::function<void(const std::string&)> onCenter,
               std::function<Engine::Color(float)> onChangeColor, std::function<int(float)> onChangeSize);
  // Styles the item for its distance; an item beyond `max` is styled once and then left alone.
  void OnUpdate(float min, float max);

 protected:
 private:
  Engine::Text* Label();
};

class InfiniteScroll : public Engine::MonoBehaviour {
 public:
  using Items = std::shared_ptr<const std::vector<std::string>>;

  Engine::Ref<Engine::Transform> scrollParent;
  Engine::Ref<Engine::RectTransform> itemPrototype;
  int lineCount = 5;
  float snapMoveSpeed = 3;
  float snapMoveSensitive = 50;
  Engine::Color nearColor = Engine::Color::black();
  Engine::Color farColor{0.6f, 0.6f, 0.6f, 1};
  float minColorDistance = 100;
  float maxColorDistance = 200;
  int minSize = 30;
  int maxSize = 58;
  float minSizeDistance = 100;
  float maxSizeDistance = 400;
  std::list<Engine::Ref<InfiniteScrollItem>> itemList;
  Engine::Ref<Engine::ScrollRect> scroll;
  Engine::Ref<InfiniteScrollItem> moveItem;
  float nextPosition = 0;
  Items preItems;
  bool isDragging = false;
  bool isSnapping = false;
  float itemHeight = -1;

  float ItemHeight();

  // Builds the wheel for `items` (the same array object again changes nothing) with
  // `selectedItem` on the centre line; `remake` waits one fixed step before the final placement.
  void InitializeScroll(Items items, const std::string& selectedItem,
                        std::function<void(const std::string&)> onChangeValue, bool remake);
  void OnBeginDragScroll();
  void OnDragScroll();
  void OnEndDragScroll();

  static float GetNormalDistance(float min, float max, float curDistance);
  Engine::Color GetTextColor(float distance) const;
  int SetTextSize(float distance) const;

 protected:
  void Update() override { OnUpdate(); }

 private:
  bool HasFarawayItem();
  Engine::Routine SnapScroll();
  Engine::Routine ResetPosition(int selectedIndex, bool remake);
  void OnUpdate();
  float ContentY() const;
  void SetContentY(float y);
  bool triggersAdded_ = false;
};
