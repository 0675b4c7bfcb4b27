#pragma once
// Pointer events: each frame the input module turns touches (or the mouse) into pointer events,
// raycasts every raycaster, and sends down, up, click, enter, exit and drag events to the
// topmost object hit (or its nearest parent that handles the event). A drag begins once the
// pointer has moved `pixelDragThreshold` pixels from where it was pressed.
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "platform/input/UIEvent.h"
#include "platform/runtime/FastCast.h"
#include "platform/runtime/Math.h"
#include "platform/scene/DrawActivity.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace Engine {

class BaseRaycaster;
class Camera;
class EventSystem;

struct RaycastResult {
  GameObject* gameObject = nullptr;
  BaseRaycaster* module = nullptr;
  float distance = 0;
  float index = 0;
  int depth = 0;
  int sortingLayer = 0;
  int sortingOrder = 0;
  Vector3 worldPosition;
  Vector3 worldNormal;
  Vector2 screenPosition;
  int displayIndex = 0;
  bool isValid() const { return gameObject != nullptr && module != nullptr; }
  void Clear() { *this = {}; }
};

class BaseEventData {
 public:
  explicit BaseEventData(EventSystem* system = nullptr) : eventSystem(system) {}
  virtual ~BaseEventData() = default;
  EventSystem* eventSystem;
  bool used() const { return used_; }
  void Use() { used_ = true; }
  void Reset() { used_ = false; }
  GameObject* selectedObject() const;

 private:
  bool used_ = false;
};

enum class PointerButton { Left = 0, Right = 1, Middle = 2 };

class PointerEventData : public BaseEventData {
 public:
  using BaseEventData::BaseEventData;

  int pointerId = -1;
  PointerButton button = PointerButton::Left;
  Vector2 position;
  Vector2 delta;
  Vector2 pressPosition;
  Vector2 scrollDelta;
  float clickTime = 0;
  int clickCount = 0;
  bool eligibleForClick = false;
  bool useDragThreshold = true;
  bool dragging = false;
  Ref<GameObject> pointerEnter;
  Ref<GameObject> pointerPress;
  Ref<GameObject> rawPointerPress;
  Ref<GameObject> lastPress;
  Ref<GameObject> pointerDrag;
  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;
  // Weak: an object destroyed under the pointer drops out.
  std::vector<Ref<GameObject>> hovered;

  // The camera of the raycaster that hit at the press (nullptr for overlay canvases).
  Camera* pressEventCamera() const;
  Camera* enterEventCamera() const;
  bool IsPointerMoving() const { return delta.sqrMagnitude() > 0; }
};

// Handlers: components derive from the ones they answer.
struct IPointerEnterHandler {
  virtual ~IPointerEnterHandler() = default;
  virtual void OnPointerEnter(PointerEventData&) = 0;
};
struct IPointerExitHandler {
  virtual ~IPointerExitHandler() = default;
  virtual void OnPointerExit(PointerEventData&) = 0;
};
struct IPointerDownHandler {
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData&) = 0;
};
struct IPointerUpHandler {
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData&) = 0;
};
struct IPointerClickHandler {
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData&) = 0;
};
struct IInitializePotentialDragHandler {
  virtual ~IInitializePotentialDragHandler() = default;
  virtual void OnInitializePotentialDrag(PointerEventData&) = 0;
};
struct IBeginDragHandler {
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData&) = 0;
};
struct IDragHandler {
  virtual ~IDragHandler() = default;
  virtual void OnDrag(PointerEventData&) = 0;
};
struct IEndDragHandler {
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData&) = 0;
};
struct IDropHandler {
  virtual ~IDropHandler() = default;
  virtual void OnDrop(PointerEventData&) = 0;
};
struct IScrollHandler {
  virtual ~IScrollHandler() = default;
  virtual void OnScroll(PointerEventData&) = 0;
};
struct ISelectHandler {
  virtual ~ISelectHandler() = default;
  virtual void OnSelect(BaseEventData&) = 0;
};
struct IDeselectHandler {
  virtual ~IDeselectHandler() = default;
  virtual void OnDeselect(BaseEventData&) = 0;
};
struct ISubmitHandler {
  virtual ~ISubmitHandler() = default;
  virtual void OnSubmit(BaseEventData&) = 0;
};

namespace ExecuteEvents {

// Calls `call` on every active, enabled handler H on the object; false when there is none.
template <class H, class F>
bool Execute(GameObject* target, F&& call) {
  if (!target || !target->IsAlive() || !target->activeInHierarchy()) return false;
  bool any = false;
  for (int i = 0; i < target->componentCount(); ++i) {
    Component* c = target->GetComponentAt(i);
    auto* handler = FastCast<H>(c);
    if (!handler || !c->isActiveAndEnabled()) continue;
    any = true;
    DrawActivity::Note();
    call(*handler);
    if (!target->IsAlive()) break;
  }
  return any;
}

template <class H>
bool CanHandle(GameObject* target) {
  if (!target || !target->IsAlive() || !target->activeInHierarchy()) return false;
  for (int i = 0; i < target->componentCount(); ++i) {
    Component* c = target->GetComponentAt(i);
    if (FastCast<H>(c) && c->isActiveAndEnabled()) return true;
  }
  return false;
}

// The object itself or its nearest parent that handles H.
template <class H>
GameObject* GetEventHandler(GameObject* root) {
  for (Transform* t = root ? root->transform() : nullptr; t; t = t->parent())
    if (CanHandle<H>(t->gameObject())) return t->gameObject();
  return nullptr;
}

// Sends to the nearest handler up the tree; returns the object that took it.
template <class H, class F>
GameObject* ExecuteHierarchy(GameObject* root, F&& call) {
  GameObject* handler = GetEventHandler<H>(root);
  if (handler) Execute<H>(handler, call);
  return handler;
}

}  // namespace ExecuteEvents

// A source of hits under a pointer (the UI's graphics, colliders seen by a camera).
class BaseRaycaster : public MonoBehaviour {
 public:
  virtual void Raycast(PointerEventData& eventData, std::vector<RaycastResult>& results) = 0;
  virtual Camera* eventCamera() const = 0;
  // Higher draws later (on top): overlay canvases use their sorting order.
  virtual int sortOrderPriority() const { return std::numeric_limits<int>::min(); }
  virtual int renderOrderPriority() const { return std::numeric_limits<int>::min(); }
  static const std::vector<BaseRaycaster*>& allRaycasters();

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

// Colliders in front of the camera on the same object, nearest first.
class PhysicsRaycaster : public BaseRaycaster {
 public:
  int eventMask = -1;
  void Raycast(PointerEventData& eventData, std::vector<RaycastResult>& results) override;
  Camera* eventCamera() const override;
};

class BaseInputModule : public MonoBehaviour {
 public:
  virtual void Process() = 0;
};

// Touches first; the mouse when no finger is down.
class StandaloneInputModule : public BaseInputModule {
 public:
  StandaloneInputModule() = default;
  // A copy starts with no pointers of its own.
  StandaloneInputModule(const StandaloneInputModule& other) : BaseInputModule(other) {}
  void Process() override;
  PointerEventData* GetPointerData(int pointerId) const;

 protected:
  // Called for each pointer after its raycast and before its events are sent (a module may
  // rewrite the position, as a page rendered into a texture needs).
  virtual void ProcessPointerEvent(PointerEventData& pointer) { (void)pointer; }

 private:
  PointerEventData& Pointer(int id);
  void Raycast(PointerEventData& pointer);
  void ProcessPress(PointerEventData& pointer, bool pressed, bool released);
  void ProcessMove(PointerEventData& pointer);
  void ProcessDrag(PointerEventData& pointer);
  void HandleEnterExit(PointerEventData& pointer, GameObject* newEnter);
  std::vector<std::unique_ptr<PointerEventData>> pointers_;
  Vector2 lastMouse_;
  bool mouseSeen_ = false;
};

class EventSystem : public MonoBehaviour {
 public:
  static EventSystem* current();
  int pixelDragThreshold = 10;
  bool sendNavigationEvents = true;

  GameObject* currentSelectedGameObject() const { return selected_.Get(); }
  void SetSelectedGameObject(GameObject* selected);
  bool alreadySelecting() const { return selecting_; }

  // Every hit of every raycaster, topmost first.
  void RaycastAll(PointerEventData& eventData, std::vector<RaycastResult>& results);
  // True when the pointer (-1: the mouse) is over an object that a raycaster hits.
  bool IsPointerOverGameObject(int pointerId = -1) const;

  BaseInputModule* currentInputModule() const;
  // Runs the input module (the frame loop calls it right after reading the input).
  void Process();

  // The pointer data kept for a pointer id (nullptr when none).
  PointerEventData* GetPointerData(int pointerId) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Ref<GameObject> selected_;
  bool selecting_ = false;
};

enum class EventTriggerType {
  PointerEnter = 0,
  PointerExit = 1,
  PointerDown = 2,
  PointerUp = 3,
  PointerClick = 4,
  Drag = 5,
  Drop = 6,
  Scroll = 7,
  UpdateSelected = 8,
  Select = 9,
  Deselect = 10,
  Move = 11,
  InitializePotentialDrag = 12,
  BeginDrag = 13,
  EndDrag = 14,
  Submit = 15,
  Cancel = 16
};

// Forwards the events of its object to callbacks set in code.
class EventTrigger : public MonoBehaviour,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IInitializePotentialDragHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IDropHandler,
                     public IScrollHandler {
 public:
  struct Entry {
    EventTriggerType eventID = EventTriggerType::PointerClick;
    UIEvent<BaseEventData&> callback;
  };
  std::vector<Entry> triggers;
  // Adds an entry and returns it.
  Entry& Add(EventTriggerType type, std::function<void(BaseEventData&)> callback);

  void OnPointerEnter(PointerEventData& e) override { Fire(EventTriggerType::PointerEnter, e); }
  void OnPointerExit(PointerEventData& e) override { Fire(EventTriggerType::PointerExit, e); }
  void OnPointerDown(PointerEventData& e) override { Fire(EventTriggerType::PointerDown, e); }
  void OnPointerUp(PointerEventData& e) override { Fire(EventTriggerType::PointerUp, e); }
  void OnPointerClick(PointerEventData& e) override { Fire(EventTriggerType::PointerClick, e); }
  void OnInitializePotentialDrag(PointerEventData& e) override {
    Fire(EventTriggerType::InitializePotentialDrag, e);
  }
  void OnBeginDrag(PointerEventData& e) override { Fire(EventTriggerType::BeginDrag, e); }
  void OnDrag(PointerEventData& e) override { Fire(EventTriggerType::Drag, e); }
  void OnEndDrag(PointerEventData& e) override { Fire(EventTriggerType::EndDrag, e); }
  void OnDrop(PointerEventData& e) override { Fire(EventTriggerType::Drop, e); }
  void OnScroll(PointerEventData& e) override { Fire(EventTriggerType::Scroll, e); }

 protected:
  void OnCloned(const CloneMap&) override {
    for (auto& entry : triggers) entry.callback.RemoveAllListeners();
  }

 private:
  void Fire(EventTriggerType type, BaseEventData& e);
};

}  // namespace Engine
