/*
 * Picks a stage by exercise id, checks that the content row can be played on it, and joins the
 * stage to the character's sequence. Awake settles the exercise and the scene type that Start
 * relies on. Start fills an empty stage with animals, opens it under its cover and starts the
 * sequence, whose callback sets off the fade. When the stage reports that it is done, OnFinish
 * moves on to the outro.
 */
#include "activities/sticker_quizzes/animal_scenes/StemSceneManager.h"

#include "activities/common/SceneKit.h"
#include "activities/sticker_quizzes/animal_scenes/Scene3DObject.h"
#include "activities/sticker_quizzes/animal_scenes/SceneStageManager.h"
#include "engine/sound/SoundManager.h"
#include "lessons/character/LessonCharacterLoader.h"
#include "lessons/state/ExerciseType.h"
#include "lessons/state/LessonRoot.h"
#include "platform/assets/Resources.h"
#include "platform/assets/Texture2D.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"

using Lessons::ExerciseType;
using Lessons::LessonCharacterLoader;
using Lessons::LessonRoot;
using Lessons::SequenceManager;

namespace StickerQuiz {

StemSceneManager::SCENE_TYPE StemSceneManager::SceneTypeOf(int exerciseID) {
  // MAMMALS here is the integer constant, not the enumerator. Id 20004 gives 3, WATERANIMALS;
  // 20008 gives 7, which equals MAX_COUNT, so it falls back to the mammals, as does an id below
  // 20001.
  int type = exerciseID - MAMMALS;
  return type >= 0 && type < static_cast<int>(SCENE_TYPE::MAX_COUNT) ? static_cast<SCENE_TYPE>(type)
                                                                     : SCENE_TYPE::MAMMALS;
}

void StemSceneManager::Awake() {
  RegisterInstance();
  TakeExercise();
  if (launch().exercise.exerciseType == 0) {
    // The own exercise has to be in place before SceneTypeOf reads exerciseID below.
    exerciseID = ownExerciseID;
    TakeOwnExercise(static_cast<int>(ExerciseType::zentri2_stem_scene));
  }
  currSceneType = SceneTypeOf(exerciseID);
  BindBack();
}

SceneStageManager* StemSceneManager::CurrentStage() const {
  auto i = static_cast<size_t>(currSceneType);
  // Null for NONE and for a type without an entry in transArray; CheckRow turns that into a
  // rejected row.
  return currSceneType != SCENE_TYPE::NONE && i < transArray.size() ? transArray[i].Get() : nullptr;
}

bool StemSceneManager::CheckRow(const Orvane::MasterInfoZentri2StemScene& r) {
  RowChecks need;
  need(!r.ResultText.empty(), "an animal word");
  // Sounds are paired with words by index, so extra sounds are accepted but missing ones are not.
  need(r.ResultAudio.size() >= r.ResultText.size(), "a sound per animal word");
  // The stage reads slots 0 to 2: interaction, appearance and alarm.
  need(r.EffectAudio.size() >= 3, "three effect sounds");
  // Start uses the stage without a null test because of this check.
  need(CurrentStage() != nullptr, "the stage of the scene");
  need.FrameColumns(r.IntroSentence.value_or(""), r.IntroSentenceAudio.value_or(""), r.OutroSentence,
                    r.OutroSentenceAudio);
  return Accept(need);
}

void StemSceneManager::BuildAnimals(SceneStageManager& stage, Engine::GameObject&,
                                    const Orvane::MasterInfoZentri2StemScene& r) const {
  auto* animals = stage.transform()->Find("Animals");
  if (!animals) animals = Engine::GameObject::Create("Animals", stage.transform())->transform();
  auto controller = Activities::SceneKit::TriggerController("Animal", {{"touch", 0.6f, ""}});
  controller->AddParameter("isTouch", Engine::AnimatorControllerParameterType::Bool);
  controller->AddParameter("Play", Engine::AnimatorControllerParameterType::Bool);
  auto* labels = labelParent.Get();
  size_t n = r.ResultText.size();
  for (size_t i = 0; i < n; ++i) {
    // Centres the row of animals on x = 0 with 4.5 units between neighbours: three stand at -4.5,
    // 0 and 4.5, two at -2.25 and 2.25.
    float x = (static_cast<float>(i) - (static_cast<float>(n) - 1) / 2) * 4.5f;
    const std::string& word = r.ResultText[i];
    auto* animal = Engine::GameObject::Create(word, animals);
    // Kept inactive until the loader, the anchor points and the label are all in place, then
    // switched on below.
    animal->SetActive(false);
    animal->transform()->SetLocalPosition({x, -1, 0});
    auto* loader = animal->AddComponent<LessonCharacterLoader>();
    std::string picture = std::string("StemScene_res/") + word;
    // The picture's path is captured by value, since the template can be used after this loop pass
    // has ended.
    loader->characterPrefab = std::make_shared<Engine::TemplateAsset>(word, [picture](Engine::Transform* p) {
      // SceneStageManager::TapAt looks for the name "Char" to get from the hit model to its
      // animal, so the two must agree.
      auto* model = Engine::GameObject::Create("Char", p);
      model->AddComponent<Engine::Animator>();
      model->AddComponent<Engine::SpriteRenderer>()->sprite =
          Engine::Resources::Load<Engine::Sprite>(picture);
      model->transform()->SetLocalScale({3, 3, 1});
      // The ray of a tap needs a collider to hit; the small depth gives the flat picture some
      // thickness.
      model->AddComponent<Engine::BoxCollider>()->size = {1, 1, 0.2f};
      return model;
    });
    loader->animatorController = controller;
    auto* object = animal->AddComponent<Scene3DObject>();
    object->chLoader.push_back(loader);
    object->handpos = Engine::GameObject::Create("HandPos", animal->transform())->transform();
    // Just off the animal's middle: the hand, drawn beside that point, rests its fingertip on
    // the animal's lower right cheek and never hides its eyes or mouth.
    object->handpos->SetLocalPosition({0.05f, -0.05f, 0});
    object->textPos = Engine::GameObject::Create("TextPos", animal->transform())->transform();
    object->textPos->SetLocalPosition({0, 2.2f, 0});
    if (labels) {
      auto* label = Activities::SceneKit::Text(word + "_label", labels, {}, {260, 70});
      label->SetFontSize(48);
      label->SetText(word);
      label->gameObject()->SetActive(false);
      object->textObj = label;
    }
    animal->SetActive(true);
    stage.objects_3D.push_back(object);
  }
}

void StemSceneManager::Start() {
  // All stages and groups go dark first, so that just the chosen pair is switched on further down.
  for (auto& stage : transArray)
    if (stage) stage->gameObject()->SetActive(false);
  for (auto& group : trans3dArray)
    if (group) group->SetActive(false);
  auto row = ReadRow<Orvane::MasterTableZentri2StemScene>();
  if (!row || !CheckRow(*row)) {
    // A row that cannot be played counts as missing.
    LessonRoot::BeforeSceneChange();
    return;
  }
  auto* stage = CurrentStage();
  auto i = static_cast<size_t>(currSceneType);
  auto* group = i < trans3dArray.size() ? trans3dArray[i].Get() : nullptr;
  // Must come before Open, which hands the row's words and sounds to the animals in objects_3D.
  // Animals already set in the scene are kept.
  if (stage->objects_3D.empty() && group) BuildAnimals(*stage, *group, *row);
  // The shadows start invisible, matching the fade, which raises them as the cover's alpha falls.
  stage->SetShadowAlpha(0);
  Engine::Ref<StemSceneManager> self = this;
  stage->Open(
      [self] {
        if (self) self->OnFinish();
      },
      exerciseID, launch().tutorial);
  if (group) group->SetActive(true);
  // The sequence calls back later, when the stage may be gone, so it holds a checked reference.
  Engine::Ref<SceneStageManager> open = stage;
  StartSequence(SequenceManager::CharacterIndex::kivo, row->IntroSentence.value_or(""), row->OutroSentence,
                row->IntroSentenceAudio.value_or(""), row->OutroSentenceAudio, [open] {
                  if (open) open->StartFade();
                });
}

void StemSceneManager::OnFinish() {
  FinishWithOutro();
  isComplete = true;
}

void StemSceneManager::OnLeaving() { SoundManager::AllStop(); }

}  // namespace StickerQuiz
