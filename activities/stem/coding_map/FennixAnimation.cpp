/*
 * Picks the animation that turns a character from one facing to another and builds the animator
 * controller that plays it. The two share the FennixAnimationName bools and the clip lengths, so a
 * turn's seconds must match the length of its clip.
 */
#include "activities/stem/coding_map/FennixAnimation.h"

#include <string>

#include "platform/anim/AnimationClip.h"

namespace Coding {

// Right turns add yaw and left turns take it away. The last branch of each case takes every
// direction left over, so `to` must be a moving direction: from up, `none` would give a right
// turn. Equal facings give the default turn, with no angle and `walkAtOnce` set.
Turn TurnBetween(fennixDirection facing, fennixDirection to) {
  using D = fennixDirection;
  using A = FennixAnimationName;
  if (facing == to) return {};
  auto t180 = [](float a) { return Turn{a, A::turn180, 0.53f, false}; };
  auto right = [](float a) { return Turn{a, A::turn_r_90, 0.4f, false}; };
  auto left = [](float a) { return Turn{a, A::turn_l_90, 0.4f, false}; };
  switch (facing) {
    case D::up:
      return to == D::down ? t180(180) : to == D::left ? left(-90) : right(90);
    case D::down:
      return to == D::up ? t180(180) : to == D::left ? right(90) : left(-90);
    case D::left:
      return to == D::up ? right(90) : to == D::down ? left(-90) : t180(-180);
    case D::right:
      return to == D::up ? left(-90) : to == D::down ? right(90) : t180(180);
    default:
      return {};
  }
}

std::shared_ptr<Engine::AnimatorController> FennixAnimatorController() {
  auto controller = Engine::AnimatorController::Create("Fennix");
  auto& layer = controller->AddLayer("Base Layer");
  layer.AddState("Idle");
  struct Clip {
    FennixAnimationName name;
    float length;
    const char* endEvent;
    bool loop;
  };
  using A = FennixAnimationName;
  for (auto c : {Clip{A::turn180, 0.53f, "TurnEnd", false}, Clip{A::turn_r_90, 0.4f, "TurnEnd", false},
                 Clip{A::turn_l_90, 0.4f, "TurnEnd", false}, Clip{A::walk, 0.8f, "", true},
                 Clip{A::cheer, 1.5f, "", false}, Clip{A::no, 1.2f, "GetItemEnd", false},
                 Clip{A::get_item, 1.2f, "GetItemEnd", false}, Clip{A::fail, 1.5f, "", false}}) {
    std::string name = Engine::EnumName(c.name);
    controller->AddParameter(name, Engine::AnimatorControllerParameterType::Bool);
    auto clip = Engine::AnimationClip::Create("fennix_" + name, c.length, c.loop);
    // The event sits at the clip's last moment and carries the bool's name, which tells the
    // receiver which animation ended.
    if (*c.endEvent) clip->AddEvent(Engine::AnimationEvent(c.length, c.endEvent, name));
    auto& state = layer.AddState(name, clip);
    // Clearing the bool is the way back to Idle; a clip that ends does not leave its state by
    // itself.
    state.AddTransition("Idle").AddCondition(Engine::AnimatorConditionMode::IfNot, 0, name);
    auto& into = layer.AddAnyStateTransition(name).When(name);
    // Without this the state would be entered again and again while its bool stays set.
    into.canTransitionToSelf = false;
  }
  return controller;
}

}  // namespace Coding
