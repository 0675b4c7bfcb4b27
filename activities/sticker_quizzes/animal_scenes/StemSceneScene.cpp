#include "activities/sticker_quizzes/animal_scenes/StemSceneScene.h"

#include <memory>
#include <string>
#include <vector>

#include "activities/common/SceneKit.h"
#include "activities/sticker_quizzes/animal_scenes/SceneStageManager.h"
#include "activities/sticker_quizzes/animal_scenes/StemSceneManager.h"
#include "lessons/launch/ContentRowLookup.h"
#include "platform/assets/Resources.h"
#include "platform/assets/Texture2D.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"

namespace StemSceneScene {

namespace Kit = Activities::SceneKit;
using Engine::GameObject;

namespace {

std::shared_ptr<Engine::Sprite> Plain(Engine::Color32 colour) {
  auto texture = Engine::Texture2D::Create(4, 4);
  texture->SetPixels32(std::vector<Engine::Color32>(16, colour));
  texture->Apply();
  return Engine::Sprite::FromTexture(texture);
}

void Build(Engine::Scene) {
  if (!Engine::Resources::Load<Engine::AnimatorController>("AffordanceAnimator"))
    Engine::Resources::Register("AffordanceAnimator",
                                Kit::TriggerController("AffordanceAnimator", {{"Affordance", 0.6f, ""},
                                                                              {"AffordanceNone", 0.1f, ""}}));
  auto* cameraObject = GameObject::Create("Main Camera");
  cameraObject->SetTag("MainCamera");
  cameraObject->transform()->SetPosition({0, 0, -10});
  cameraObject->AddComponent<Engine::AudioListener>();
  auto* camera = cameraObject->AddComponent<Engine::Camera>();
  camera->orthographic = true;
  camera->orthographicSize = 5;

  auto* backdrop = GameObject::Create("Backdrop");
  backdrop->transform()->SetPosition({0, 0, 5});
  backdrop->transform()->SetLocalScale({500, 250, 1});
  backdrop->AddComponent<Engine::SpriteRenderer>()->sprite = Plain({200, 235, 190, 255});

  auto* canvas = Kit::Canvas("Canvas");
  auto* root = canvas->transform();
  auto* managerObject = GameObject::Create("StemSceneManager");
  managerObject->SetActive(false);
  auto* m = managerObject->AddComponent<StemSceneManager>();
  m->labelParent = Kit::Rect("Labels", root, {}, {1000, 500});
  auto* hand = Kit::Image("Hand", root, {}, {80, 80});
  hand->SetColor({1, 0.85f, 0.7f, 1});
  hand->raycastTarget = false;
  auto handController = Kit::TriggerController("Hand", {{"fadein", 0.3f, ""}, {"fadeout", 0.3f, ""}});
  handController->AddParameter("type", Engine::AnimatorControllerParameterType::Int);
  auto* handAnimator = hand->gameObject()->AddComponent<Engine::Animator>();
  handAnimator->set_runtimeAnimatorController(handController);
  hand->gameObject()->SetActive(false);

  auto cover = Plain({255, 255, 255, 255});
  for (int i = 0; i < static_cast<int>(StemSceneManager::SCENE_TYPE::MAX_COUNT); ++i) {
    auto* stageObject = GameObject::Create("Stage_" + std::to_string(i));
    GameObject::Create("Animals", stageObject->transform());
    auto* coverObject = GameObject::Create("Cover", stageObject->transform());
    auto* sheet = GameObject::Create("Sheet", coverObject->transform());
    sheet->transform()->SetPosition({0, 0, -2});
    sheet->transform()->SetLocalScale({500, 250, 1});
    sheet->AddComponent<Engine::SpriteRenderer>()->sprite = cover;
    auto* stage = stageObject->AddComponent<SceneStageManager>();
    stage->fadeObject = coverObject;
    stage->hand = hand->transform();
    stage->handAnim = handAnimator;
    m->transArray.push_back(stage);
    m->trans3dArray.push_back(GameObject::Create("Group_" + std::to_string(i)));
  }
  m->backButton = Kit::BackButton(root);
  managerObject->SetActive(true);
}

}  // namespace

void BuildScene(Engine::Scene scene) { Build(scene); }

void RegisterScene() {
  Engine::SceneManager::RegisterScene(kStemSceneScene, &BuildScene);
  ContentRowLookup::Use<Orvane::MasterTableZentri2StemScene>("MasterTableZentri2StemScene");
}

}  // namespace StemSceneScene
