#include "platform/scene/AppLifecycle.h"

#include "platform/scene/World.h"

namespace Engine {

using detail::W;

namespace detail {

void World::DeliverToComponents(const char* what, const std::function<void(Component*)>& call) {
  std::vector<Ref<Component>> targets;
  auto visit = [&](GameObject* g) {
    for (auto& c : g->components_)
      if (c->enabledInHierarchy_) targets.emplace_back(c.get());
    return true;
  };
  VisitAllObjects(
      false, [](void* c, GameObject* g) { return (*static_cast<decltype(visit)*>(c))(g); }, &visit);
  for (auto& t : targets)
    if (Component* c = t.Get()) CallSafely(c, what, [&] { call(c); });
}

}  // namespace detail

void AppLifecycle::SetFocus(bool hasFocus) {
  auto& w = W();
  if (w.focused == hasFocus) return;
  w.focused = hasFocus;
  w.DeliverToComponents("OnApplicationFocus", [&](Component* c) { w.CallFocus(c, hasFocus); });
  w.focusChanged.Invoke(hasFocus);
}

void AppLifecycle::SetPause(bool paused) {
  auto& w = W();
  if (w.paused == paused) return;
  w.paused = paused;
  w.DeliverToComponents("OnApplicationPause", [&](Component* c) { w.CallPause(c, paused); });
  w.pauseChanged.Invoke(paused);
}

bool AppLifecycle::isFocused() { return W().focused; }
bool AppLifecycle::isPaused() { return W().paused; }
void AppLifecycle::RequestQuit() { W().quitRequested = true; }
bool AppLifecycle::quitRequested() { return W().quitRequested; }
bool AppLifecycle::isQuitting() { return W().quitDelivered; }

void AppLifecycle::DeliverQuit() {
  auto& w = W();
  if (w.quitDelivered) return;
  w.quitDelivered = true;
  w.quitting.Invoke();
  w.DeliverToComponents("OnApplicationQuit", [&](Component* c) { w.CallQuit(c); });
}

Signal<bool>& AppLifecycle::focusChanged() { return W().focusChanged; }
Signal<bool>& AppLifecycle::pauseChanged() { return W().pauseChanged; }
Signal<>& AppLifecycle::quitting() { return W().quitting; }

}  // namespace Engine
