#pragma once
// Whether anything that may change what is drawn has run, so that a window draws a frame again
// only after something did. The frame loop counts every component callback, routine step,
// scene change, destruction and frame hook, and the event system every handler it calls; a
// callback or hook that runs each frame says, by Quiet(), when a call changed nothing drawn,
// and Note()s what it does change.
#include <cstdint>

namespace Engine::DrawActivity {

// Grows with every Note: equal counts mean nothing ran in between.
uint64_t Count();
void Note();
// Called by the running callback or hook: this call changed nothing that is drawn.
void Quiet();

namespace detail {
void BeginCall();
void EndCall();
}  // namespace detail

// Runs `call` (a callback or hook) and notes it unless it called Quiet.
template <class F>
void Counted(F&& call) {
  struct Scope {
    Scope() { detail::BeginCall(); }
    ~Scope() { detail::EndCall(); }
  } scope;
  call();
}

}  // namespace Engine::DrawActivity
