/*
 * Builds the animal-scene quiz in code and registers it under its scene name. The build creates
 * the camera, the background and the 3D space, then the stage with the manager, and lets one
 * helper after another add a part and store it in the manager's fields. The sticker is not placed
 * here; only a template for it is registered under the manager's bundle. Activating the stage is
 * the last step, because the manager relies on the fields and the camera component being there
 * when it wakes.
 */
#include "activities/sticker_quizzes/animal_scenes/StickerQuizScene.h"
#include "activities/common/ActivityStage.h"

#include <memory>
#include <string>

#include "activities/common/SceneKit.h"
#include "activities/sticker_quizzes/animal_scenes/StickerQuizGameManager.h"
#include "activities/sticker_quizzes/animal_scenes/StickerQuizParts.h"
#include "engine/widgets/ThemeIcons.h"
#include "engine/widgets/ThemeProps.h"
#include "lessons/launch/ContentRowLookup.h"
#include "platform/assets/Resources.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/GraphicRaycaster.h"
#include "records/detail/LineDataCollection.h"

using Lessons::ContentRowLookup;

namespace StickerQuizScene {

using namespace StickerQuiz;

namespace Kit = Activities::SceneKit;
namespace Theme = EngineCore::UI::Theme;
using Engine::GameObject;

namespace {

// The box's sticker: a picture that takes presses.
void RegisterStickerTemplate(const std::string& bundle) {
  std::string path = bundle + "/Prefabs/Keyword2d";
  // A template already found at this path is kept, so building the scene again does not register
  // it twice.
  if (Engine::Resources::Load(path, Engine::AssetType::Template)) return;
  Engine::Resources::Register(
      path, std::make_shared<Engine::TemplateAsset>("Keyword2d", [](Engine::Transform* parent) {
        auto* image = Kit::Image("Keyword2d", parent, {}, {150, 150});
        // The picture must take raycasts, or the sticker component added below would get no press
        // to start a drag.
        image->raycastTarget = true;
        image->gameObject()->AddComponent<StickerQuiz2DObject>();
        return image->gameObject();
      }));
}

void BuildKeywordBox(StickerQuizGameManager* m, Engine::Transform* root) {
  // The sticker box at the bottom, away below the screen until the game starts.
  auto* box = Kit::Rect("KeywordImgBox", root, {0, -420}, {720, 170});
  Theme::SetProp(Kit::Still("BoxBack", box, {}, {720, 170}, {1, 1, 1, 0.9f}), Theme::Prop::Plate,
                 {0.85f, 0.65f, 0.45f, 1});
  // The manager gets both the box, at y -420, and a 1 by 1 marker at y -160. The marker draws
  // nothing; it only holds the place 260 units higher.
  m->keywordImgBox = box;
  m->keywordBoxPos = Kit::Rect("KeywordBoxPos", root, {0, -160}, {1, 1});
}

void BuildNameBox(StickerQuizGameManager* m, Engine::Transform* root) {
  // The name box at the top.
  auto* nameBox = Kit::Rect("KeywordNameBox", root, {0, 420}, {360, 110});
  Theme::SetProp(Kit::Still("NameBack", nameBox, {}, {360, 110}, {1, 0.95f, 0.8f, 1}), Theme::Prop::Plate,
                 {0.95f, 0.75f, 0.3f, 1});
  // Starts with zero alpha, so the picture is unseen until its colour is changed.
  m->keywordNameText = Kit::Still("KeywordNameText", nameBox, {}, {320, 100}, {1, 1, 1, 0});
  // A written name or, where the row has none, the animal's picture: either in its own shape.
  m->keywordNameText->preserveAspect = true;
  m->keywordNameBox = nameBox;
  // Again a bare marker, 240 units below the place where the name box starts.
  m->nameBoxPos = Kit::Rect("NameBoxPos", root, {0, 180}, {1, 1});
}

void BuildQuestionMark(StickerQuizGameManager* m, Engine::Transform* root) {
  // The question mark over the animal at the middle of the screen.
  auto* mark = Kit::Image("QuestionMark", root, {0, 20}, {200, 200});
  Theme::SetProp(mark, Theme::Prop::Card, {0.55f, 0.45f, 0.9f, 1});
  // The image takes the press and the keyword component on the same object answers it by repeating
  // the question.
  mark->raycastTarget = true;
  Kit::Text("Mark", mark->transform(), {}, {200, 200})->SetFontSize(140);
  mark->transform()->Find("Mark")->GetComponent<Engine::Text>()->SetText("?");
  // The text covers the whole mark, so it is kept out of raycasts and the press lands on the image
  // beneath.
  mark->transform()->Find("Mark")->GetComponent<Engine::Text>()->raycastTarget = false;
  mark->gameObject()->AddComponent<StickerQuizKeyword>();
  // Hidden at first, but still reachable through the manager's field, which is set on the next
  // line.
  mark->gameObject()->SetActive(false);
  m->questionMark = mark->gameObject();
}

void BuildTutoHand(StickerQuizGameManager* m, Engine::Transform* root) {
  auto* hand = Kit::Still("TutoHand", root, {}, {90, 90}, Engine::Color::white());
  hand->SetSprite(Theme::PointingHandSprite());
  hand->preserveAspect = true;
  // With the pivot moved, a position given to the hand places that point of the picture rather
  // than its centre.
  hand->rectTransform()->SetPivot(Theme::kHandPivot);
  hand->gameObject()->SetActive(false);
  m->tutoHand = hand->rectTransform();
}

// The bursts of the 3D space.
void BuildEffects(StickerQuizGameManager* m, Engine::Transform* space) {
  // Each pair joins an object name to the manager field that receives it, so a further burst needs
  // only one more pair. All of them start inactive.
  for (auto [name, field] : {std::pair{"BombObj", &StickerQuizGameManager::bombObj},
                             std::pair{"HideBombObj", &StickerQuizGameManager::hideBombObj},
                             std::pair{"CompleteObj", &StickerQuizGameManager::completeObj}}) {
    auto* effect = Kit::Effect(name, space);
    effect->gameObject()->SetActive(false);
    m->*field = effect->gameObject();
  }
}

void Build(Engine::Scene) {
  auto* cameraObject = Kit::OrthographicCamera({0, -1, -30}, 8)->gameObject();

  auto* backgroundObject = GameObject::Create("Background");
  // Depth 10 puts the background 40 units in front of the camera at -30, behind anything placed at
  // depth 0.
  backgroundObject->transform()->SetPosition({0, 0, 10});
  backgroundObject->transform()->SetLocalScale({30, 16, 1});
  auto* space = GameObject::Create("Space3D");

  auto stage = Kit::BuildStage<StickerQuizGameManager, LineDataCollection>(
      {.manager = "StickerQuizGameManager", .canvasFirst = true, .gauge = false});
  auto* root = stage.root;
  // The area runs from -500 to 500 across and from -250 to 250 upwards, centred on the origin.
  stage.managerObject->GetComponent<LineDataCollection>()->SetCanvasRect(Engine::Rect(-500, -250, 1000, 500));
  auto* m = stage.manager;
  // The manager has to exist by now, because the template's path begins with its bundle name.
  RegisterStickerTemplate(m->BundleName);
  m->background = backgroundObject->AddComponent<Engine::SpriteRenderer>();
  m->space3D = space->transform();
  BuildKeywordBox(m, root);
  BuildNameBox(m, root);
  BuildQuestionMark(m, root);
  BuildTutoHand(m, root);
  BuildEffects(m, space->transform());
  m->backButton = stage.backButton;
  // The camera finds the quiz and takes the exercise's id when it is made; the quiz's set-up, when
  // it wakes, asks it for its positions.
  cameraObject->AddComponent<StickerQuizCamera>();
  // Must stay last: a part added after this call would be missing from the manager's fields when
  // it wakes.
  stage.Activate();
}

}  // namespace

void BuildScene(Engine::Scene scene) { Build(scene); }

void RegisterScene() {
  // Only the build function is handed over here; no objects are created by registering.
  Engine::SceneManager::RegisterScene(kStickerQuizScene, &BuildScene);
  // Ties the table's name to its row type for the lookup.
  ContentRowLookup::Use<Orvane::MasterTableZentri2StemStickerquiz>("MasterTableZentri2StemStickerquiz");
}

}  // namespace StickerQuizScene
