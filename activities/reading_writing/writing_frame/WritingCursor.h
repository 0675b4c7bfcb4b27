#pragma once
// The hint hand of a writing scene: hidden until shown, it fades in and out on its triggers and
// takes its pose from the int parameter "type".
#include "engine/widgets/Cursor.h"
#include "platform/scene/Transform.h"

namespace WritingFrame {

Common::Cursor* HintCursor(Engine::Transform* root);

}  // namespace WritingFrame
