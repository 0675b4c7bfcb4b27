#pragma once
// Runs a callback so that nothing escapes: an exception is written to the engine log as
// "<context>: <type>: <message>" and swallowed. For jobs, timers, continuations and callbacks.
#include <exception>
#include <string>
#include <string_view>

#include "platform/runtime/Log.h"

namespace Engine {

// True when `fn` returned normally.
template <class F>
bool RunLogged(std::string_view context, F&& fn) noexcept {
  try {
    fn();
    return true;
  } catch (const std::exception& e) {
    Log::Exception(e, context);
  } catch (...) {
    Log::Error(std::string(context) + ": unknown exception");
  }
  return false;
}

}  // namespace Engine
