#include "core/threading/AppEvents.h"

namespace Utils::Engine {

AppEvent<bool>& AppEvents::ApplicationFocus() {
  static AppEvent<bool> applicationFocusInvoker;
  return applicationFocusInvoker;
}

AppEvent<bool>& AppEvents::ApplicationPause() {
  static AppEvent<bool> applicationPauseInvoker;
  return applicationPauseInvoker;
}

AppEvent<>& AppEvents::ApplicationQuit() {
  static AppEvent<> applicationQuitInvoker;
  return applicationQuitInvoker;
}

}  // namespace Utils::Engine
