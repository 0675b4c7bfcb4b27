/*
 * Turns touch and mouse input into pointer events on scene objects. Enabled raycasters and event
 * systems keep themselves in per-world lists, and a hook run after input hands the frame to the
 * first system, which passes it to its first active input module. The module raycasts for each
 * pointer, takes the topmost hit and runs the press, hover and drag steps on it. Those steps share
 * one PointerEventData per pointer id, kept between frames, so what a press stores decides the
 * later click, drop or drag.
 */
#include "platform/input/EventSystem.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <utility>

#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/runtime/FastCast.h"
#include "platform/runtime/PerWorld.h"
#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Transform.h"

namespace Engine {

namespace {

struct EventSystems {
  std::vector<BaseRaycaster*> raycasters;
  std::vector<EventSystem*> systems;
  bool dispatching = false;  // the current system processes after each frame's input
};

PerWorld<EventSystems> state;

std::vector<BaseRaycaster*>& Raycasters() { return state->raycasters; }
std::vector<EventSystem*>& Systems() { return state->systems; }

// What orders the hits of different raycasters, read once per raycaster and sort.
struct ModuleOrder {
  const BaseRaycaster* module;
  Camera* camera;
  int sortOrder;
  int renderOrder;
};

// True when `a` lies on top of `b`. Between raycasters the camera depth decides first, then sort
// order, then render order; ties fall through to the hits' own keys. Higher wins for each key
// except distance and index, where lower wins.
bool RaycastBefore(const RaycastResult& a, const RaycastResult& b, const std::vector<ModuleOrder>& orders) {
  if (a.module != b.module) {
    // Needs a non-empty `orders`, because of the fallback to front(). An empty list will do only
    // when all hits share one module, since this lookup is then not reached.
    auto of = [&](const BaseRaycaster* m) -> const ModuleOrder& {
      for (const auto& o : orders)
        if (o.module == m) return o;
      return orders.front();
    };
    const ModuleOrder& ma = of(a.module);
    const ModuleOrder& mb = of(b.module);
    if (ma.camera && mb.camera && ma.camera->depth != mb.camera->depth)
      return ma.camera->depth > mb.camera->depth;
    if (ma.sortOrder != mb.sortOrder) return ma.sortOrder > mb.sortOrder;
    if (ma.renderOrder != mb.renderOrder) return ma.renderOrder > mb.renderOrder;
  }
  if (a.sortingLayer != b.sortingLayer) return a.sortingLayer > b.sortingLayer;
  if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
  // Depth counts within one raycaster only; hits of different raycasters go on to distance.
  if (a.module == b.module && a.depth != b.depth) return a.depth > b.depth;
  if (a.distance != b.distance) return a.distance < b.distance;
  return a.index < b.index;
}

// Sorts the hits stably: a pointer is over a few graphics, sorted in place without the merge's
// buffer.
template <class Before>
void SortHits(std::vector<RaycastResult>& results, Before before) {
  if (results.size() > 16) {
    std::stable_sort(results.begin(), results.end(), before);
    return;
  }
  // Insertion sort: a hit moves forward only while it is strictly before its neighbour, so equal
  // hits keep their order.
  for (std::size_t i = 1; i < results.size(); ++i)
    for (std::size_t j = i; j > 0 && before(results[j], results[j - 1]); --j)
      std::swap(results[j], results[j - 1]);
}

// Lists a raycast fills and drops, kept between raycasts; one made inside another (from a
// raycaster's own code) gets fresh ones. Per thread, not per world: scratch space, empty between
// uses.
template <class Lists>
class Lease {
 public:
  // `own_` must stay declared before `lists_`: members are initialized in declaration order, and
  // emplace() needs an optional that is already constructed.
  Lease() : lists_(inUse_ ? &own_.emplace() : &spare_) {
    if (lists_ == &spare_) inUse_ = true;
    lists_->Clear();
  }
  ~Lease() {
    // A nested lease leaves the flag alone, as the outer lease still holds the spare lists.
    if (lists_ == &spare_) {
      lists_->Clear();
      inUse_ = false;
    }
  }
  // A copy would point at the other lease's lists, and both destructors would release the spare.
  Lease(const Lease&) = delete;
  Lease& operator=(const Lease&) = delete;
  Lists* operator->() { return lists_; }

 private:
  static thread_local Lists spare_;
  static thread_local bool inUse_;
  std::optional<Lists> own_;  // made only for a nested lease
  Lists* lists_;
};

template <class Lists>
thread_local Lists Lease<Lists>::spare_;
template <class Lists>
thread_local bool Lease<Lists>::inUse_ = false;

struct RaycastAllLists {
  std::vector<BaseRaycaster*> raycasters;
  std::vector<ModuleOrder> orders;
  // clear() keeps the capacity, so later raycasts reuse the memory.
  void Clear() {
    raycasters.clear();
    orders.clear();
  }
};

struct PointerLists {
  std::vector<RaycastResult> results;
  void Clear() { results.clear(); }
};

// Whether an object holds a component of handler kind H at all, remembered for the few objects a
// pointer moves over while the tree stays as it is (every change of a component list, like any
// change of the tree, takes a new tree stamp). An object without one gets no event of that kind.
template <class H>
bool HoldsHandler(GameObject* g) {
  // Tested before the lookup, so a null or dead object is neither remembered nor answered from
  // memory.
  if (!g || !g->IsAlive()) return false;
  struct Known {
    const GameObject* object;
    bool holds;
  };
  constexpr int kFew = 16;
  // Each handler kind H has its own set of these, as statics belong to the template instance.
  static thread_local uint64_t stamp = 0;
  static thread_local std::array<Known, kFew> known;
  static thread_local int count = 0;
  uint64_t now = Transform::lastTreeStamp();
  if (now != stamp) {
    stamp = now;
    count = 0;
  }
  for (int i = 0; i < count; ++i)
    if (known[i].object == g) return known[i].holds;
  bool holds = false;
  // Disabled components count too. Execute checks the active and enabled state itself, so the
  // remembered answer need not follow it.
  for (int i = 0; i < g->componentCount() && !holds; ++i)
    holds = FastCast<H>(g->GetComponentAt(i)) != nullptr;
  // Once 16 objects are known, further ones are searched anew at each call until the stamp
  // changes.
  if (count < kFew) known[count++] = {g, holds};
  return holds;
}

// ExecuteEvents::Execute, passing over an object that holds no handler of the kind.
template <class H, class F>
bool ExecuteHeld(GameObject* target, F&& call) {
  // True only when a handler really ran, which HandleEnterExit takes as the sign that anything may
  // have changed.
  return HoldsHandler<H>(target) && ExecuteEvents::Execute<H>(target, std::forward<F>(call));
}

// Working lists of HandleEnterExit. `chain` is the new target and its parents, innermost first.
// `hovered` is a copy of the pointer's weak list, with `before` as its raw pointers at the same
// indices. `live` mirrors the pointer's own list as entries come and go.
struct EnterExitLists {
  std::vector<GameObject*> chain;
  std::vector<Ref<GameObject>> hovered;
  std::vector<GameObject*> live, before;
  void Clear() {
    chain.clear();
    hovered.clear();
    live.clear();
    before.clear();
  }
};

}  // namespace

GameObject* BaseEventData::selectedObject() const {
  return eventSystem ? eventSystem->currentSelectedGameObject() : nullptr;
}

Camera* PointerEventData::pressEventCamera() const {
  return pointerPressRaycast.module ? pointerPressRaycast.module->eventCamera() : nullptr;
}

Camera* PointerEventData::enterEventCamera() const {
  return pointerCurrentRaycast.module ? pointerCurrentRaycast.module->eventCamera() : nullptr;
}

// The live list, in the order of enabling; it changes as raycasters are enabled or disabled.
const std::vector<BaseRaycaster*>& BaseRaycaster::allRaycasters() { return Raycasters(); }
void BaseRaycaster::OnEnable() { Raycasters().push_back(this); }
void BaseRaycaster::OnDisable() { std::erase(Raycasters(), this); }

Camera* PhysicsRaycaster::eventCamera() const { return gameObject()->GetComponent<Camera>(); }

void PhysicsRaycaster::Raycast(PointerEventData& eventData, std::vector<RaycastResult>& results) {
  Camera* camera = eventCamera();
  if (!camera || !camera->isActiveAndEnabled()) return;
  Ray ray = camera->ScreenPointToRay({eventData.position.x, eventData.position.y, 0});
  // The ray is as long as the gap between the clip planes: near 1 and far 100 give 99. A
  // collider's layer must be in both masks to be hit.
  auto hits =
      Physics::RaycastAll(ray, camera->farClipPlane - camera->nearClipPlane, eventMask & camera->cullingMask);
  for (std::size_t i = 0; i < hits.size(); ++i) {
    RaycastResult r;
    r.gameObject = hits[i].collider->gameObject();
    r.module = this;
    r.distance = hits[i].distance;
    r.worldPosition = hits[i].point;
    r.worldNormal = hits[i].normal;
    r.screenPosition = eventData.position;
    // The list is shared by all raycasters, so the index runs on across them: after three earlier
    // hits the first one here gets 3. It settles ties in the order found.
    r.index = static_cast<float>(results.size());
    results.push_back(r);
  }
}

// The system enabled longest ago is current; later ones take over when it is disabled.
EventSystem* EventSystem::current() { return Systems().empty() ? nullptr : Systems().front(); }

void EventSystem::OnEnable() {
  // The hook is added once per world. It captures no system but looks up the current one at each
  // call, so systems may come and go.
  if (!state->dispatching) {
    state->dispatching = true;
    Input::AddAfterInputHook([] {
      if (EventSystem* system = EventSystem::current()) system->Process();
    });
  }
  Input::Install();
  Systems().push_back(this);
}

void EventSystem::OnDisable() { std::erase(Systems(), this); }

void EventSystem::SetSelectedGameObject(GameObject* selected) {
  // Calls made from inside OnDeselect or OnSelect are dropped, which keeps the two events paired
  // and stops recursion.
  if (selecting_ || selected == selected_.Get()) return;
  selecting_ = true;
  BaseEventData data(this);
  ExecuteEvents::Execute<IDeselectHandler>(selected_.Get(), [&](IDeselectHandler& h) { h.OnDeselect(data); });
  // Changed between the two events: OnDeselect still sees the old object as selected, OnSelect
  // sees the new one.
  selected_ = Ref<GameObject>(selected);
  ExecuteEvents::Execute<ISelectHandler>(selected, [&](ISelectHandler& h) { h.OnSelect(data); });
  selecting_ = false;
}

void EventSystem::RaycastAll(PointerEventData& eventData, std::vector<RaycastResult>& results) {
  results.clear();
  Lease<RaycastAllLists> lists;
  // Over a copy: a raycaster's code may enable or disable others.
  auto& raycasters = lists->raycasters;
  raycasters.assign(Raycasters().begin(), Raycasters().end());
  for (BaseRaycaster* r : raycasters)
    if (ActiveAndEnabled(*r)) r->Raycast(eventData, results);
  if (results.empty()) return;
  // One raycaster's hits come in its own order; the raycasters' order only sorts between them.
  if (std::all_of(results.begin() + 1, results.end(),
                  [&](const RaycastResult& hit) { return hit.module == results.front().module; })) {
    // With a single module the comparison never looks up an order, so an empty list is enough.
    SortHits(results, [](const RaycastResult& a, const RaycastResult& b) { return RaycastBefore(a, b, {}); });
    return;
  }
  auto& orders = lists->orders;
  for (const auto& hit : results) {
    if (std::any_of(orders.begin(), orders.end(),
                    [&](const ModuleOrder& o) { return o.module == hit.module; }))
      continue;
    // A hit without a module gets no camera and zero priorities.
    orders.push_back({hit.module, hit.module ? hit.module->eventCamera() : nullptr,
                      hit.module ? hit.module->sortOrderPriority() : 0,
                      hit.module ? hit.module->renderOrderPriority() : 0});
  }
  SortHits(results,
           [&](const RaycastResult& a, const RaycastResult& b) { return RaycastBefore(a, b, orders); });
}

// Answers from the last processed input and casts no ray of its own. An id not seen yet gives
// false, and so does a finger that has lifted.
bool EventSystem::IsPointerOverGameObject(int pointerId) const {
  PointerEventData* data = GetPointerData(pointerId);
  return data && data->pointerEnter;
}

PointerEventData* EventSystem::GetPointerData(int pointerId) const {
  // Any other kind of input module gives nullptr, as pointer data is asked for only from this
  // type.
  auto* module = dynamic_cast<StandaloneInputModule*>(currentInputModule());
  return module ? module->GetPointerData(pointerId) : nullptr;
}

// Looks up without creating, unlike Pointer().
PointerEventData* StandaloneInputModule::GetPointerData(int pointerId) const {
  for (auto& p : pointers_)
    if (p->pointerId == pointerId) return p.get();
  return nullptr;
}

BaseInputModule* EventSystem::currentInputModule() const {
  GameObject* g = gameObject();
  // Component order decides between several modules. The search runs anew each time, so enabling
  // another module takes effect at the next call.
  for (int i = 0; i < g->componentCount(); ++i)
    if (auto* module = FastCast<BaseInputModule>(g->GetComponentAt(i)); module && ActiveAndEnabled(*module))
      return module;
  return nullptr;
}

void EventSystem::Process() {
  if (BaseInputModule* module = currentInputModule()) module->Process();
}

// ---- the standalone input module ----

PointerEventData& StandaloneInputModule::Pointer(int id) {
  // Entries are not removed when a finger lifts: a later touch with the same id finds its last
  // press and click count again, which double taps need.
  for (auto& p : pointers_)
    if (p->pointerId == id) return *p;
  // Held by unique_ptr so that references to the data stay valid when the vector grows. The event
  // system is the one current at creation.
  pointers_.push_back(std::make_unique<PointerEventData>(EventSystem::current()));
  pointers_.back()->pointerId = id;
  return *pointers_.back();
}

void StandaloneInputModule::Raycast(PointerEventData& pointer) {
  EventSystem* system = EventSystem::current();
  Lease<PointerLists> lists;
  auto& results = lists->results;
  if (system) system->RaycastAll(pointer, results);
  pointer.pointerCurrentRaycast = results.empty() ? RaycastResult{} : results.front();
}

// Sends exit and enter only for the difference between the old and new chains. With Canvas > Panel
// > A hovered, moving to B under Panel sends exit to A and enter to B; Canvas and Panel get
// neither.
void StandaloneInputModule::HandleEnterExit(PointerEventData& p, GameObject* newEnter) {
  if (newEnter == p.pointerEnter.Get()) return;
  // Leave what is no longer under the pointer, innermost first; enter the new chain.
  Lease<EnterExitLists> lists;
  auto& chain = lists->chain;
  for (Transform* t = newEnter ? newEnter->transform() : nullptr; t; t = t->parent())
    chain.push_back(t->gameObject());
  // Until a handler runs, nothing can change: `live` holds the objects of p.hovered entry by entry
  // (all alive), so the lookups need not ask each handle whether its object still lives.
  auto& live = lists->live;
  std::erase_if(p.hovered, [&](const Ref<GameObject>& g) {
    GameObject* o = g.Get();
    if (o) live.push_back(o);
    return o == nullptr;
  });
  // Turns false once a handler has run. From then on raw pointers may be stale and p.hovered may
  // have changed, so the lookups go through the weak handles.
  bool untouched = true;
  auto& hovered = lists->hovered;
  hovered.assign(p.hovered.begin(), p.hovered.end());
  auto& before = lists->before;
  before.assign(live.begin(), live.end());
  // Entries are stored outermost first, so walking backwards leaves the innermost first. The walk
  // is over the copy, as p.hovered shrinks meanwhile.
  for (std::size_t k = hovered.size(); k-- > 0;) {
    GameObject* old = untouched ? before[k] : hovered[k].Get();
    if (!old || std::find(chain.begin(), chain.end(), old) != chain.end()) continue;
    if (ExecuteHeld<IPointerExitHandler>(old, [&](IPointerExitHandler& h) { h.OnPointerExit(p); }))
      untouched = false;
    if (untouched) {
      for (std::size_t j = live.size(); j-- > 0;)
        if (live[j] == old) {
          // Both lists lose the same index, which keeps them matched entry by entry.
          p.hovered.erase(p.hovered.begin() + static_cast<std::ptrdiff_t>(j));
          live.erase(live.begin() + static_cast<std::ptrdiff_t>(j));
        }
    } else {
      std::erase_if(p.hovered, [old](const Ref<GameObject>& g) { return g.Get() == old; });
    }
  }
  // Set between the two passes: exit handlers still see the old target, enter handlers the new
  // one.
  p.pointerEnter = Ref<GameObject>(newEnter);
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    GameObject* g = *it;
    bool present = untouched ? std::find(live.begin(), live.end(), g) != live.end()
                             : std::any_of(p.hovered.begin(), p.hovered.end(),
                                           [g](const Ref<GameObject>& h) { return h.Get() == g; });
    if (present) continue;
    // Recorded before the handler runs, and also for objects with no enter handler, so that the
    // exit pass finds them later.
    p.hovered.push_back(Ref<GameObject>(g));
    if (untouched) live.push_back(g);
    if (ExecuteHeld<IPointerEnterHandler>(g, [&](IPointerEnterHandler& h) { h.OnPointerEnter(p); }))
      untouched = false;
  }
}

// Both flags may be set in one frame; the press is then handled in full before the release. With
// neither set nothing happens.
void StandaloneInputModule::ProcessPress(PointerEventData& p, bool pressed, bool released) {
  GameObject* current = p.pointerCurrentRaycast.gameObject;
  if (pressed) {
    p.eligibleForClick = true;
    p.delta = {};
    p.dragging = false;
    p.useDragThreshold = true;
    p.pressPosition = p.position;
    p.pointerPressRaycast = p.pointerCurrentRaycast;
    // Hover is brought up to date first, so an object gets its enter before its down.
    HandleEnterExit(p, current);
    GameObject* newPressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
        current, [&](IPointerDownHandler& h) { h.OnPointerDown(p); });
    // With no down handler in the chain, the nearest click handler counts as pressed, so that the
    // release can still match it.
    if (!newPressed) newPressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(current);
    // Runs after OnPointerDown, so an object that selected itself there stays selected; a press
    // elsewhere clears the selection.
    if (EventSystem* system = EventSystem::current();
        system && newPressed != system->currentSelectedGameObject())
      system->SetSelectedGameObject(nullptr);
    float now = Time::unscaledTime();
    // Measured from press to press in unscaled time: presses on one object at 1.0, 1.2 and 1.6 s
    // count 1, 2 and 1, as the last gap is 0.4 s.
    if (newPressed && newPressed == p.lastPress.Get() && now - p.clickTime < 0.3f)
      ++p.clickCount;
    else
      p.clickCount = 1;
    p.clickTime = now;
    p.pointerPress = Ref<GameObject>(newPressed);
    p.rawPointerPress = Ref<GameObject>(current);
    // May be a parent of the pressed object, such as a scrolling list around a button.
    p.pointerDrag = Ref<GameObject>(ExecuteEvents::GetEventHandler<IDragHandler>(current));
    if (p.pointerDrag)
      ExecuteEvents::Execute<IInitializePotentialDragHandler>(
          p.pointerDrag.Get(), [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(p); });
  }
  if (released) {
    // Goes to the object that was pressed, wherever the pointer is now.
    ExecuteEvents::Execute<IPointerUpHandler>(p.pointerPress.Get(),
                                              [&](IPointerUpHandler& h) { h.OnPointerUp(p); });
    // A click needs the release to resolve to the same handler as the press. Only when it does not
    // can a running drag send a drop, to what lies under the pointer.
    GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(current);
    if (p.pointerPress && p.pointerPress.Get() == clickHandler && p.eligibleForClick)
      ExecuteEvents::Execute<IPointerClickHandler>(p.pointerPress.Get(),
                                                   [&](IPointerClickHandler& h) { h.OnPointerClick(p); });
    else if (p.pointerDrag && p.dragging)
      ExecuteEvents::ExecuteHierarchy<IDropHandler>(current, [&](IDropHandler& h) { h.OnDrop(p); });
    p.eligibleForClick = false;
    p.lastPress = p.pointerPress;
    p.pointerPress = nullptr;
    p.rawPointerPress = nullptr;
    // `dragging` and `pointerDrag` are cleared last, so the drop and end handlers still see them;
    // the drop comes before the end.
    if (p.pointerDrag && p.dragging)
      ExecuteEvents::Execute<IEndDragHandler>(p.pointerDrag.Get(),
                                              [&](IEndDragHandler& h) { h.OnEndDrag(p); });
    p.dragging = false;
    p.pointerDrag = nullptr;
  }
}

void StandaloneInputModule::ProcessMove(PointerEventData& p) {
  HandleEnterExit(p, p.pointerCurrentRaycast.gameObject);
}

void StandaloneInputModule::ProcessDrag(PointerEventData& p) {
  // A still pointer sends no drag events, nor does the frame of the press, where ProcessPress
  // zeroes the delta.
  if (!p.pointerDrag || !p.IsPointerMoving()) return;
  EventSystem* system = EventSystem::current();
  float threshold = system ? static_cast<float>(system->pixelDragThreshold) : 10;
  // Squares are compared to avoid a root. With a threshold of 10, a move of (6, 8) gives 100 and
  // starts the drag; (6, 7) gives 85 and does not.
  if (!p.dragging &&
      (!p.useDragThreshold || (p.pressPosition - p.position).sqrMagnitude() >= threshold * threshold)) {
    ExecuteEvents::Execute<IBeginDragHandler>(p.pointerDrag.Get(),
                                              [&](IBeginDragHandler& h) { h.OnBeginDrag(p); });
    // Set after the begin event, whose handler still sees `dragging` as false. The first OnDrag
    // follows in the same call.
    p.dragging = true;
  }
  if (!p.dragging) return;
  // The drag belongs to another object than the press, as when a list scrolls under a button: the
  // pressed object gets its up event now and loses its click. On later frames the press is already
  // null and nothing is sent.
  if (p.pointerPress.Get() != p.pointerDrag.Get()) {
    ExecuteEvents::Execute<IPointerUpHandler>(p.pointerPress.Get(),
                                              [&](IPointerUpHandler& h) { h.OnPointerUp(p); });
    p.eligibleForClick = false;
    p.pointerPress = nullptr;
    p.rawPointerPress = nullptr;
  }
  ExecuteEvents::Execute<IDragHandler>(p.pointerDrag.Get(), [&](IDragHandler& h) { h.OnDrag(p); });
}

void StandaloneInputModule::Process() {
  bool anyTouch = false;
  for (const Touch& t : Input::touches()) {
    anyTouch = true;
    PointerEventData& p = Pointer(t.fingerId);
    bool pressed = t.phase == TouchPhase::Began;
    bool released = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    // Clears the used flag only; press, hover and drag state carry over.
    p.Reset();
    // Taken before the position is overwritten. A new touch starts at zero, since the stored
    // position may be left from an earlier finger with this id.
    p.delta = pressed ? Vector2() : t.position - p.position;
    p.position = t.position;
    p.button = PointerButton::Left;
    Raycast(p);
    // After the raycast, so a position rewritten here reaches the handlers but does not change
    // what was hit.
    ProcessPointerEvent(p);
    ProcessPress(p, pressed, released);
    if (!released) {
      ProcessMove(p);
      ProcessDrag(p);
    } else {
      // A lifted finger hovers over nothing, so everything still hovered gets its exit.
      HandleEnterExit(p, nullptr);
    }
  }
  // The mouse is skipped in any frame that reports a touch, including the one where the last
  // finger lifts.
  if (anyTouch) return;
  Vector2 mouse(Input::mousePosition());
  bool pressed = Input::GetMouseButtonDown(0), released = Input::GetMouseButtonUp(0);
  // Until the mouse first moves or clicks it makes no pointer, so nothing is hovered at its
  // starting position. After that it is processed each frame even when still, as objects may move
  // beneath it.
  if (!mouseSeen_ && !pressed && !released && mouse == lastMouse_) return;
  mouseSeen_ = true;
  PointerEventData& p = Pointer(-1);
  p.Reset();
  // Must come before `lastMouse_` is updated, or the delta would be zero and no drag would start.
  p.delta = mouse - lastMouse_;
  lastMouse_ = mouse;
  p.position = mouse;
  p.button = PointerButton::Left;
  Raycast(p);
  ProcessPointerEvent(p);
  ProcessPress(p, pressed, released);
  ProcessMove(p);
  if (Input::GetMouseButton(0) || released) ProcessDrag(p);
}

// The returned reference holds until `triggers` next grows or shrinks, as the vector may move its
// entries.
EventTrigger::Entry& EventTrigger::Add(EventTriggerType type, std::function<void(BaseEventData&)> callback) {
  triggers.push_back({});
  triggers.back().eventID = type;
  triggers.back().callback.AddListener(std::move(callback));
  return triggers.back();
}

void EventTrigger::Fire(EventTriggerType type, BaseEventData& e) {
  // Several entries may share a type; they run in list order.
  for (std::size_t i = 0; i < triggers.size(); ++i)
    if (triggers[i].eventID == type) triggers[i].callback.Invoke(e);
}

}  // namespace Engine
