/*
 * Undoes any turn in LateUpdate, after the frame's Update calls have run.
 */
#include "activities/counting/counting_frame/FacingCamera.h"

#include "platform/scene/Transform.h"

namespace ZentriExerciseNumbers {

void FacingCamera::LateUpdate() { transform()->SetRotation(Engine::Quaternion::identity()); }

}  // namespace ZentriExerciseNumbers
