/*
 * Plays the confetti burst, handles the back button and expands a launch-button template. The
 * confetti and the button hand callbacks to a timer and a click event, so these capture an
 * Engine::Ref and test it before touching the object. The generator works on its own object: each
 * round rewrites the template, then clones it.
 */
#include "lessons/widgets/SmallActivityWidgets.h"

#include "engine/debug/Debug.h"
#include "engine/extensions/EngineExtension.h"
#include "engine/sound/SoundManager.h"
#include "lessons/launch/SetupExericeseInfo.h"
#include "lessons/state/LearningEvents.h"
#include "lessons/state/LessonRoot.h"
#include "platform/runtime/Format.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace Lessons {

void ConfettiParticle::OnPlay() {
  for (auto& side : {confettiL, confettiR})
    if (side) side->Play(true);
  Engine::Ref<ConfettiParticle> self = this;
  EngineExtension::WaitForSeconds(this, 2.0f, [self] {
    if (!self) return;
    for (auto& side : {self->confettiL, self->confettiR})
      if (side) side->Stop(true, Engine::ParticleSystemStopBehavior::StopEmitting);
  });
}

void MatchPhonicsBackButton::Awake() {
  if (auto* button = GetComponent<Engine::Button>()) {
    Engine::Ref<MatchPhonicsBackButton> self = this;
    button->onClick.AddListener([self] {
      if (self) self->OnClick();
    });
  }
}

void MatchPhonicsBackButton::OnClick() {
  auto* button = GetComponent<Engine::Button>();
  // The button's interactable flag is the latch: the first press clears it below, so later presses
  // return here and report nothing twice.
  if (button && !button->interactable()) return;
  SoundManager::AllStop();
  LearningEvents::UnitClose(ButtonType::back);
  LessonRoot::BeforeSceneChange();
  if (button) button->SetInteractable(false);
}

void ExerciseButtonGenerator::Start() {
  std::vector<int> ids = arrayIDs;
  // An explicit list wins over the range. With no list, minId 3 and maxId 5 give 3, 4, 5; a minId
  // above maxId gives no copies.
  if (ids.empty())
    for (int id = minId; id <= maxId; ++id) ids.push_back(id);
  if (ids.size() > 100) {
    Debug::Log("Too many exercise. is right?");
    // Returning here leaves the template in the scene; 100 ids still pass, 101 do not.
    return;
  }
  auto* launcher = GetComponent<SetupExericeseInfo>();
  Engine::Transform* label = transform()->childCount() > 0 ? transform()->GetChild(0) : nullptr;
  for (int id : ids) {
    // Id and label go on the template before Instantiate, so the clone is made from an object
    // already set up for this id.
    if (launcher) launcher->SetExerciseID(id);
    if (label) {
      label->gameObject()->SetName(std::to_string(id));
      if (auto* text = label->GetComponent<Engine::Text>())
        text->SetText(Engine::Format("{0}\n{1}", name, id));
    }
    Engine::GameObject* copy = Engine::Instantiate(gameObject(), transform()->parent());
    // The copy must not generate again.
    if (auto* generator = copy->GetComponent<ExerciseButtonGenerator>()) Engine::DestroyImmediate(generator);
  }
  Engine::DestroyImmediate(gameObject());
}

}  // namespace Lessons
