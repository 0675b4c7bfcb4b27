#include "platform/scene/DrawActivity.h"

#include <atomic>

namespace Engine::DrawActivity {

namespace {
std::atomic<uint64_t> count{1};
// How deep this thread is in counted calls, and whether the innermost said it was quiet.
thread_local int depth = 0;
thread_local bool quiet = false;
}  // namespace

uint64_t Count() { return count.load(std::memory_order_relaxed); }

void Note() { count.fetch_add(1, std::memory_order_relaxed); }

void Quiet() {
  if (depth > 0) quiet = true;
}

namespace detail {

void BeginCall() {
  ++depth;
  quiet = false;
}

void EndCall() {
  // A call that threw or returned without Quiet() counts; so does a nested call's end, since
  // the outer call goes on running after it.
  if (!quiet) Note();
  quiet = false;
  --depth;
}

}  // namespace detail

}  // namespace Engine::DrawActivity
