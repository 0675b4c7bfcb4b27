#include "core/threading/AppEvents.h"

#include "platform/runtime/PerWorld.h"

namespace Utils::Engine {
namespace {

// A world starts without the subscribers of the one before.
struct Invokers {
  AppEvent<bool> applicationFocusInvoker;
  AppEvent<bool> applicationPauseInvoker;
  AppEvent<> applicationQuitInvoker;
};

::Engine::PerWorld<Invokers> invokers;

}  // namespace

AppEvent<bool>& AppEvents::ApplicationFocus() { return invokers->applicationFocusInvoker; }
AppEvent<bool>& AppEvents::ApplicationPause() { return invokers->applicationPauseInvoker; }
AppEvent<>& AppEvents::ApplicationQuit() { return invokers->applicationQuitInvoker; }

}  // namespace Utils::Engine
