#pragma once
// Sets an animator's trigger and waits, on `host`, for the clip it starts to play through; ends at
// once when the animator or the host is gone.
//
//   co_await WritingFrame::TriggerAndWait(animator.Get(), this, "hide");
#include <string>

#include "platform/anim/Animator.h"
#include "platform/scene/Component.h"
#include "platform/scene/Routine.h"

namespace WritingFrame {

Engine::Routine TriggerAndWait(Engine::Animator* animator, Engine::MonoBehaviour* host, std::string trigger);

}  // namespace WritingFrame
