/*
 * Builds a column of text items under a content transform and makes a short list look endless by
 * moving items from one end to the other. InitializeScroll replaces the items, sets the distance
 * bands and starts ResetPosition, which brings the selected item to the centre line. After that
 * the per-frame OnUpdate wraps at most one item, starts a snap if the wheel is slow and not
 * dragged, and has the items restyle themselves. The drag handlers and the routines share
 * isDragging and isSnapping.
 */
#include "engine/widgets/InfiniteScroll.h"

#include <cmath>

#include "platform/input/EventSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Screen.h"

using Engine::Vector2;
using Engine::Vector3;

// ---- item ----

Vector2 InfiniteScrollItem::LocalPos() const {
  auto p = transform()->localPosition();
  return {p.x, p.y};
}

void InfiniteScrollItem::SetLocalPos(Vector2 position) {
  transform()->SetLocalPosition({position.x, position.y, 0});
}

Engine::Text* InfiniteScrollItem::Label() {
  if (!text) text = GetComponent<Engine::Text>();
  return text.Get();
}

void InfiniteScrollItem::SetData(std::string itemValue, Vector2 centre,
                                 std::function<void(const std::string&)> onCenter,
                                 std::function<Engine::Color(float)> onChangeColor,
                                 std::function<int(float)> onChangeSize) {
  value = std::move(itemValue);
  center = centre;
  OnCenter = std::move(onCenter);
  OnChangeColor = std::move(onChangeColor);
  OnChangeSize = std::move(onChangeSize);
  if (auto* rect = dynamic_cast<Engine::RectTransform*>(transform())) height = rect->rect().height;
}

void InfiniteScrollItem::OnUpdate(float /*min*/, float max) {
  auto world = transform()->position();
  curDistance = Vector2::Distance({world.x, world.y}, center);
  // The first pass gets through at any distance, so a far item still receives its far colour and
  // smallest size.
  if (curDistance > max && isInit) return;
  // With items 100 high and the content at 50, both neighbours are exactly 50 away and neither is
  // reported.
  if (curDistance < height / 2 && OnCenter) OnCenter(value);
  if (auto* label = Label()) {
    if (OnChangeColor) label->SetColor(OnChangeColor(curDistance));
    if (OnChangeSize) label->SetFontSize(OnChangeSize(curDistance));
  }
  isInit = true;
}

// ---- wheel ----

float InfiniteScroll::ItemHeight() {
  if (itemPrototype && itemHeight == -1) itemHeight = itemPrototype->rect().height;
  return itemHeight;
}

// With min below max, falls evenly from 1 at min to 0 at max: for 100 and 200, a distance of 150
// gives 0.5.
float InfiniteScroll::GetNormalDistance(float min, float max, float curDistance) {
  float t = (curDistance - min) / (max - min);
  if (t > 1) t = 1;
  return t < 0 ? 1 : 1 - t;
}

Engine::Color InfiniteScroll::GetTextColor(float distance) const {
  return Engine::Color::Lerp(farColor, nearColor,
                             GetNormalDistance(minColorDistance, maxColorDistance, distance));
}

int InfiniteScroll::SetTextSize(float distance) const {
  // The cast below drops the fraction: from 30 to 58, a factor of 0.99 gives 30 + 27 = 57.
  float factor = GetNormalDistance(minSizeDistance, maxSizeDistance, distance);
  return minSize + static_cast<int>(factor * static_cast<float>(maxSize - minSize));
}

float InfiniteScroll::ContentY() const { return scrollParent ? scrollParent->localPosition().y : 0; }

void InfiniteScroll::SetContentY(float y) {
  if (!scrollParent) return;
  auto p = scrollParent->localPosition();
  scrollParent->SetLocalPosition({p.x, y, p.z});
}

void InfiniteScroll::InitializeScroll(Items items, const std::string& selectedItem,
                                      std::function<void(const std::string&)> onChangeValue, bool remake) {
  // Compares array addresses, not contents; for a repeated array the new selection and callback
  // are ignored too.
  if (items == preItems) return;
  preItems = items;
  int selectedIndex = 0;
  float h = ItemHeight();
  auto screenHeight = static_cast<float>(Engine::Screen::height());
  minColorDistance = h < 0.1f * screenHeight ? h : 0.1f * screenHeight;
  maxColorDistance = 0.1f * screenHeight;
  minSizeDistance = 0;
  // The reversed bounds give a taller screen more: 1 from 1440 up, 0.5 at 1080, 0 from 720 down.
  // At 1080 with h = 80 the band ends at 160 + 40 = 200.
  maxSizeDistance = 2 * h + h * GetNormalDistance(1440, 720, screenHeight);

  for (auto it = itemList.rbegin(); it != itemList.rend(); ++it)
    if (*it) Engine::Destroy((*it)->gameObject());
  itemList.clear();

  Engine::Transform* viewObject = scrollParent ? scrollParent->parent() : nullptr;
  // The wheel can be rebuilt many times, but a second registration would run the drag handlers
  // twice per event.
  if (!triggersAdded_ && viewObject) {
    triggersAdded_ = true;
    scroll = viewObject->GetComponent<Engine::ScrollRect>();
    if (auto* trigger = viewObject->GetComponent<Engine::EventTrigger>()) {
      trigger->Add(Engine::EventTriggerType::BeginDrag,
                   [this](Engine::BaseEventData&) { OnBeginDragScroll(); });
      trigger->Add(Engine::EventTriggerType::Drag, [this](Engine::BaseEventData&) { OnDragScroll(); });
      trigger->Add(Engine::EventTriggerType::EndDrag, [this](Engine::BaseEventData&) { OnEndDragScroll(); });
    }
  }

  if (auto* own = dynamic_cast<Engine::RectTransform*>(transform()))
    own->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Vertical, h * static_cast<float>(lineCount));

  if (items && itemPrototype && scrollParent) {
    auto centre = transform()->position();
    for (int i = 0; i < static_cast<int>(items->size()); ++i) {
      const std::string& value = (*items)[i];
      auto* copy = Engine::Instantiate(itemPrototype->gameObject(), scrollParent.Get());
      copy->SetName(std::to_string(i));
      copy->SetActive(true);
      if (auto* label = copy->GetComponent<Engine::Text>()) label->SetText(value);
      // Item i lies i heights below the content's origin, so a content y of i × h brings it to the
      // centre line; ResetPosition counts on this.
      if (auto* rect = dynamic_cast<Engine::RectTransform*>(copy->transform()))
        rect->SetAnchoredPosition({0, -h * static_cast<float>(i)});
      auto* item = copy->GetComponent<InfiniteScrollItem>();
      if (!item) item = copy->AddComponent<InfiniteScrollItem>();
      item->SetData(
          value, {centre.x, centre.y}, onChangeValue, [this](float d) { return GetTextColor(d); },
          [this](float d) { return SetTextSize(d); });
      itemList.push_back(item);
      // Among equal values the last one wins; with no match the index stays 0.
      if (value == selectedItem) selectedIndex = i;
    }
  }
  StartRoutine(ResetPosition(selectedIndex, remake));
}

Engine::Routine InfiniteScroll::ResetPosition(int selectedIndex, bool remake) {
  if (scroll) scroll->SetEnabled(false);
  if (scrollParent) {
    auto p = scrollParent->localPosition();
    scrollParent->SetLocalPosition({p.x, 0, 0});
  }
  if (remake) co_await Engine::WaitForFixedUpdate();
  if (scroll) scroll->SetEnabled(true);
  SetContentY(ItemHeight() * static_cast<float>(selectedIndex));
  // Marks the wheel as dragged without a touch, so no snap starts until a drag has ended.
  OnBeginDragScroll();
  OnUpdate();
}

void InfiniteScroll::OnBeginDragScroll() {
  isDragging = true;
  // A stopped SnapScroll cannot reach its own reset of this flag; left true, it would block later
  // snaps.
  isSnapping = false;
  StopAllRoutines();
}

void InfiniteScroll::OnDragScroll() { isDragging = true; }

void InfiniteScroll::OnEndDragScroll() { isDragging = false; }

bool InfiniteScroll::HasFarawayItem() {
  moveItem = nullptr;
  if (itemList.empty()) return false;
  float h = ItemHeight();
  float c = h * static_cast<float>(1 + static_cast<int>(itemList.size()) / 2);
  float p = ContentY();
  auto& first = itemList.front();
  auto& last = itemList.back();
  if (!first || !last) return false;
  if (first->LocalPos().y + p > c) {
    nextPosition = last->LocalPos().y - h;
    moveItem = first;
    // Moving the list node along with the item keeps the front highest and the back lowest, as the
    // two tests here assume.
    itemList.splice(itemList.end(), itemList, itemList.begin());
  } else if (last->LocalPos().y + p < -c) {
    nextPosition = first->LocalPos().y + h;
    moveItem = last;
    itemList.splice(itemList.begin(), itemList, std::prev(itemList.end()));
  }
  if (!moveItem) return false;
  moveItem->SetLocalPos({moveItem->LocalPos().x, nextPosition});
  return true;
}

void InfiniteScroll::OnUpdate() {
  if (itemList.empty()) return;
  // Wrapping goes first so that a moved item is styled at its new place in the same frame.
  HasFarawayItem();
  float speed = scroll ? scroll->velocity().y : 0;
  // Started again in each slow frame; SnapScroll returns at once while another one is under way.
  if (speed > -snapMoveSensitive && speed < snapMoveSensitive && !isDragging) StartRoutine(SnapScroll());
  for (auto& item : itemList)
    if (item) item->OnUpdate(minSizeDistance, maxSizeDistance);
}

Engine::Routine InfiniteScroll::SnapScroll() {
  if (isSnapping) co_return;
  isSnapping = true;
  if (scroll) scroll->StopMovement();
  float h = ItemHeight();
  float p = ContentY();
  // The nearest multiple of the item height; exactly halfway, the one nearer zero.
  float steps = std::fabs(p / h);
  float whole = std::floor(steps);
  if (steps - whole > 0.5f) whole += 1;
  // The sign returns after rounding: -70 with h = 100 gives 0.7, then 1, then -100.
  float target = std::copysign(whole * h, p);
  while (std::fabs(ContentY() - target) >= 0.01f) {
    float y = ContentY();
    // Covers a share of the remaining way: 40 to go, 0.05 s and a speed of 3 give 40 × 0.15 = 6.
    // The cap at 1 keeps a long frame from overshooting.
    SetContentY(y + (target - y) * std::min(1.0f, Engine::Time::deltaTime() * snapMoveSpeed));
    co_await Engine::NextFrame();
  }
  isSnapping = false;
}
