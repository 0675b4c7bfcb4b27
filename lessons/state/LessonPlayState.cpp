#include "lessons/state/LessonPlayState.h"

#include "platform/runtime/PerWorld.h"

namespace {
Engine::PerWorld<LessonPlayState> state;
}

LessonPlayState& LessonPlayState::Current() { return *state; }
