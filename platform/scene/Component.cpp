/*
 * Links components to their game object, delivers named messages to them, switches behaviours on
 * and off, and starts and stops the routines a MonoBehaviour hosts. Enabling, disabling, resuming
 * and finishing are handed to the world, while the component keeps the flags and the routine list
 * that go with them.
 */
#include "platform/scene/GameObject.h"

#include "platform/runtime/Log.h"
#include "platform/scene/World.h"

namespace Engine {

using detail::W;

Component::Component() = default;
// Copies only the Object base: the copy starts with no game object, no message handlers and clear
// lifecycle flags, so it can go through its own Awake.
Component::Component(const Component& other) : Object(other) {}
Component::~Component() = default;

Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }

const std::string& Component::name() const {
  static const std::string none;
  return gameObject_ ? gameObject_->name() : none;
}

const std::string& Component::tag() const {
  static const std::string none;
  return gameObject_ ? gameObject_->tag() : none;
}

bool Component::CompareTag(std::string_view tag) const { return gameObject_ && gameObject_->CompareTag(tag); }

bool Component::isActiveAndEnabled() const {
  return IsAlive() && EnabledFlag() && gameObject_ && gameObject_->activeInHierarchy();
}

void Component::FixedUpdate() { noFixedUpdate_ = true; }
void Component::Update() { noUpdate_ = true; }
void Component::LateUpdate() { noLateUpdate_ = true; }

void Component::AddMessageHandler(std::string name, std::function<void(const std::any&)> handler) {
  if (!messages_) messages_ = std::make_unique<std::vector<MessageHandler>>();
  messages_->push_back({std::move(name), std::move(handler)});
}

bool Component::Deliver(std::string_view method, const std::any& arg) {
  if (!messages_ || !IsAlive()) return false;
  bool found = false;
  // A handler may register another one and so reallocate the vector; hence the index, the size
  // read afresh each turn, and the copy of the handler being called.
  for (std::size_t i = 0; i < messages_->size(); ++i) {
    if ((*messages_)[i].name != method) continue;
    found = true;
    auto handler = (*messages_)[i].handler;
    detail::CallSafely(this, "SendMessage", [&] { handler(arg); });
  }
  return found;
}

bool Component::SendMessage(std::string_view method, const std::any& arg, SendMessageOptions options) const {
  return gameObject_ && gameObject_->SendMessage(method, arg, options);
}

void Behaviour::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // Before Awake or on an inactive object only the flag changes, as there is no OnEnable or
  // OnDisable to send yet.
  if (!IsAlive() || !gameObject_ || !gameObject_->activeInHierarchy() || !awoken_) return;
  auto& w = W();
  if (enabled && !enabledInHierarchy_)
    w.EnableComponent(this);
  else if (!enabled && enabledInHierarchy_)
    w.DisableComponent(this);
}

MonoBehaviour::~MonoBehaviour() {
  // Walks a copy of the list, so finishing a routine may change routines_ without upsetting the
  // loop.
  for (auto* s : std::vector<detail::RoutineState*>(routines_)) W().FinishRoutine(s);
}

RoutineHandle MonoBehaviour::StartRoutine(Routine routine) {
  // A routine that already ran to its end (awaited nested before) has nothing left to run.
  if (!routine.handle_ || routine.handle_.done()) return {};
  if (!IsAlive() || !gameObject_ || !gameObject_->activeInHierarchy()) {
    Log::Write(LogType::Error,
               "Routine couldn't be started because the game object '" + name() + "' is inactive!", true);
    return {};
  }
  auto& w = W();
  detail::RoutineState* s = w.AllocRoutine();
  s->host = this;
  s->top = routine.handle_;
  s->leaf = routine.handle_;
  routine.handle_.promise().state = s;
  // The state holds the coroutine from here on; `routine` must no longer refer to it when it goes
  // out of scope.
  routine.handle_ = {};
  routines_.push_back(s);
  // Made before the first resume, since that may already run the routine to its end.
  RoutineHandle handle(s, s->id);
  w.Resume(s);
  return handle;
}

void MonoBehaviour::StopRoutine(const RoutineHandle& handle) {
  // A handle to a routine of another host is ignored.
  if (!handle.IsRunning() || handle.state_->host != this) return;
  W().FinishRoutine(handle.state_);
}

void MonoBehaviour::StopAllRoutines() {
  if (routines_.empty()) return;
  for (auto* s : std::vector<detail::RoutineState*>(routines_)) W().FinishRoutine(s);
}

}  // namespace Engine
