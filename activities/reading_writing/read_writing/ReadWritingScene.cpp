/*
 * Builds the whole scene in code and registers it by name. The world comes first, with its two
 * sign panels, the complete zone and the character, then the writing board on a canvas tied to the
 * camera, then a second canvas with the back button, the gauge and the hint cursor. The manager's
 * object is kept inactive meanwhile, because on waking it looks for these parts and checks them.
 * Positions and trigger names set here are relied on by the views' movement and animation code.
 */
#include "activities/reading_writing/read_writing/ReadWritingScene.h"

#include <string>

#include "activities/common/SceneKit.h"
#include "activities/common/WorldWords.h"
#include "activities/reading_writing/read_writing/ReadWriting.h"
#include "activities/reading_writing/writing_frame/FreeWritingBoard.h"
#include "activities/reading_writing/writing_frame/WritingCursor.h"
#include "engine/device/VeskCamera.h"
#include "engine/widgets/Theme.h"
#include "engine/widgets/ThemeBackgrounds.h"
#include "engine/widgets/ThemeCharacters.h"
#include "engine/widgets/ThemeIcons.h"
#include "lessons/launch/ContentRowLookup.h"
#include "lessons/widgets/LessonGaugeCountCountingUI.h"
#include "platform/assets/Texture2D.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"

using Lessons::ContentRowLookup;

namespace ReadWriting {

namespace Kit = Activities::SceneKit;
namespace Theme = EngineCore::UI::Theme;
using Engine::GameObject;
using Engine::Vector3;

namespace {

constexpr int kBoardLayer = 8;
constexpr float kKivoHeight = 3.2f;

// The position is relative to the parent; with a null parent the object stands at the top of the
// scene.
GameObject* WorldObject(std::string name, Engine::Transform* parent, Vector3 local) {
  auto* object = GameObject::Create(std::move(name), parent);
  object->transform()->SetLocalPosition(local);
  return object;
}

// A rounded picture of `size` world units in `fill`.
Engine::SpriteRenderer* Picture(GameObject* object, Engine::Color fill, Engine::Vector2 size) {
  auto* renderer = object->AddComponent<Engine::SpriteRenderer>();
  renderer->sprite = Theme::RoundedSprite(fill);
  // Sliced drawing stretches the middle of the sprite and not its corners, so the corners stay
  // round at any size.
  renderer->drawMode = Engine::SpriteDrawMode::Sliced;
  renderer->size = size;
  return renderer;
}

// Presses are tested against this collider, so its width and height should follow the picture's.
Engine::BoxCollider* HitArea(GameObject* object, Vector3 size) {
  auto* collider = object->AddComponent<Engine::BoxCollider>();
  collider->size = size;
  return collider;
}

// Signs stand at x -4.5, 0 and 4.5; being 3.6 wide, they leave gaps of 0.9. They are added from
// left to right, which is also the order in which choices fill them.
ElementsView* Panel(int index, Engine::Transform* slot) {
  auto* panel = WorldObject("Panel" + std::to_string(index), slot, {});
  auto* view = panel->AddComponent<ElementsView>();
  for (int i = 0; i < 3; ++i) {
    auto* sign = WorldObject("Sign" + std::to_string(i), panel->transform(), {-4.5f + 4.5f * i, 0, 0});
    Picture(sign, Theme::kLightPanel, {3.6f, 1.6f});
    HitArea(sign, {3.6f, 1.6f, 0.2f});
    // These names must match the triggers KeywordView and the manager fire.
    Kit::TriggerAnimator(
        sign, "Sign",
        {{"show", 0.3f}, {"hide", 0.3f}, {"select", 0.3f}, {"wrong", 0.4f}, {"affordance", 0.5f}});
    // Slightly nearer the camera, which looks from z -10, so the word is drawn in front of its
    // sign.
    auto* text = WorldObject("Text", sign->transform(), {0, 0, -0.1f});
    auto* mesh = text->AddComponent<Engine::TextMesh>();
    mesh->anchor = Engine::TextAnchor::MiddleCenter;
    mesh->alignment = Engine::TextAlignment::Center;
    mesh->characterSize = 0.1f;
    mesh->fontSize = 48;
    mesh->color = Theme::kDarkInk;
    Activities::WorldWords::Show(text, {3.6f, 1.6f}, 84);
    // Added after the picture, the hit area and the animator, because its Awake looks for them on
    // this same object.
    auto* keyword = sign->AddComponent<KeywordView>();
    keyword->text = text;
    view->keywordViews.push_back(keyword);
  }
  return view;
}

// The two panels of word signs, one at the start and one at the complete zone.
ElementsManager* BuildElements(Engine::GameObject* worldObject) {
  // The slots are fixed parents that the panels trade between. Slot B's x of 20 sets both where
  // the next panel comes from and, mirrored to -20, where the old one leaves.
  auto* elements = WorldObject("Elements", worldObject->transform(), {});
  auto* slotA = WorldObject("SlotA", elements->transform(), {0, 0.8f, 0});
  auto* slotB = WorldObject("SlotB", elements->transform(), {20, 0.8f, 0});
  auto* first = Panel(0, slotA->transform());
  auto* second = Panel(1, slotB->transform());
  auto* manage = elements->AddComponent<ElementsManager>();
  // The manager requires two panels; the first listed is the one on stage at the start.
  manage->elementsViews = {first, second};
  return manage;
}

// The zone where a walk ends, with its effect and Kivo's place in it.
CompleteZoneView* BuildCompleteZone(Engine::GameObject* worldObject) {
  // Placed where slot B is, so at the end it slides in along the same path as a new panel would.
  auto* zone = WorldObject("CompleteZone", worldObject->transform(), {20, 0.8f, 0});
  Picture(zone, Theme::kAccent, {6, 3});
  auto* completeZone = zone->AddComponent<CompleteZoneView>();
  completeZone->completeParticle = Kit::Effect("CompleteFX", zone->transform());
  // A child of the zone, so it moves along with it: once the zone is at (0, 0.8) this place is at
  // (0, -1.4), and the character walks up to it. Its scale of 0.8 is also the size the character
  // shrinks to.
  auto* end = WorldObject("PlayerEndPos", zone->transform(), {0, -2.2f, 0});
  end->transform()->SetLocalScale({0.8f, 0.8f, 0.8f});
  completeZone->playerEndPosTr = end->transform();
  return completeZone;
}

// Kivo, who walks the world, with the speaker button on its head.
PlayerView* BuildPlayer(Engine::GameObject* worldObject) {
  // Starts at x -12, to the left of the stage; the Start step walks it to the origin at x 0.
  auto* playerObject = WorldObject("Player", worldObject->transform(), {-12, -2.8f, 0});
  // Kivo, who says the word, with the speaker button on its head: big, under the middle sign, so
  // the ground below the signs is not bare.
  auto kivo = Theme::CharacterSprite("kivo");
  auto* figure = playerObject->AddComponent<Engine::SpriteRenderer>();
  figure->sprite = kivo;
  figure->drawMode = Engine::SpriteDrawMode::Sliced;
  // The height is fixed and the width follows the picture's proportions: a picture of 200 by 400
  // would be 1.6 wide and 3.2 high.
  figure->size = {kKivoHeight * kivo->rect().width / kivo->rect().height, kKivoHeight};
  auto* player = playerObject->AddComponent<PlayerView>();
  player->collider = HitArea(playerObject, {2.1f, 2.7f, 0.2f});
  // Off until the first Play step, so the character can't be asked for a word before there is an
  // answer.
  player->collider->SetEnabled(false);
  // Lower case, as SetAnimationTrigger makes these names from the enum.
  player->animator = Kit::TriggerAnimator(playerObject, "Player", {{"idle", 0.3f}, {"move", 0.5f}});
  // A child of the character, so it walks and shrinks with it, but with an animator of its own so
  // that a touch does not disturb the walking pose.
  auto* buttonObject = WorldObject("Button", playerObject->transform(), {0, 2.0f, -0.1f});
  Picture(buttonObject, Theme::kAccent, {0.7f, 0.7f});
  auto* speaker = WorldObject("Speaker", buttonObject->transform(), {0, 0, -0.01f})
                      ->AddComponent<Engine::SpriteRenderer>();
  speaker->sprite = Theme::IconSprite(Theme::Icon::Music);
  speaker->drawMode = Engine::SpriteDrawMode::Sliced;
  speaker->size = {0.45f, 0.45f};
  speaker->color = Engine::Color::white();
  speaker->gameObject()->AddComponent<SpeakerView>();
  auto* button = buttonObject->AddComponent<ButtonView>();
  button->animator = Kit::TriggerAnimator(buttonObject, "Button", {{"touch", 0.3f}, {"complete", 0.6f}});
  button->completeParticle = Kit::Effect("ButtonFX", buttonObject->transform());
  player->buttonView = button;
  return player;
}

void BuildWorld(ReadWritingManager* manager) {
  auto* worldObject = WorldObject("World", nullptr, {});
  auto* world = worldObject->AddComponent<WorldView>();
  // The camera places keep z -10, the depth the camera is created with, so moving between them
  // only changes its height. The lower place equals the camera's starting position, so the first
  // rise begins without a jump.
  world->playerOriginTr = WorldObject("PlayerOrigin", worldObject->transform(), {0, -2.7f, 0})->transform();
  world->cameraDownPosTr = WorldObject("CameraDown", worldObject->transform(), {0, 0, -10})->transform();
  world->cameraUpPosTr = WorldObject("CameraUp", worldObject->transform(), {0, 12, -10})->transform();

  // A daytime sky behind the whole walk, from the start to the complete zone and up to the board.
  auto* sky = WorldObject("Sky", worldObject->transform(), {7, 6, 5});
  auto* skyRenderer = sky->AddComponent<Engine::SpriteRenderer>();
  skyRenderer->sprite = Theme::DaySceneSprite({0.75f, 0.88f, 0.98f, 1});
  skyRenderer->drawMode = Engine::SpriteDrawMode::Sliced;
  skyRenderer->size = {48, 26};

  world->elementsManager = BuildElements(worldObject);
  world->completeZoneView = BuildCompleteZone(worldObject);
  auto* player = BuildPlayer(worldObject);
  manager->World = world;
  manager->Player = player;
}

// The free writing board on a canvas that follows the camera, so that it stays under the finger
// wherever the camera is.
void BuildBoard(ReadWritingManager* manager, Engine::Camera* camera) {
  auto* canvas = Kit::Canvas("BoardCanvas");
  canvas->renderMode = Engine::RenderMode::ScreenSpaceCamera;
  canvas->worldCamera = camera;
  // Five units from a camera at z -10 is z -5, in front of the signs and the character near z 0.
  canvas->planeDistance = 5;
  auto* root = Kit::Rect("Board", canvas->transform(), {}, {1000, 500});
  // Kept inactive while the board is put together, so its components wake with their parts in
  // place.
  root->gameObject()->SetActive(false);
  auto* pen = WritingFrame::MakeFreeWritingBoard(root, {.boardAt = {0, -40},
                                                        .boardSize = {600, 280},
                                                        .buttonsApart = 380,
                                                        .cardAt = {0, 170},
                                                        .cardSize = {320, 80},
                                                        .penWidth = 6,
                                                        .layer = kBoardLayer});
  // ConfirmWriting fires this "hide" trigger and waits for it before it hides the board.
  manager->boardAnimator = Kit::TriggerAnimator(root->gameObject(), "Board", {{"hide", 0.3f}});
  root->gameObject()->SetActive(true);
  manager->freePenWriting = pen;
}

void Build(Engine::Scene) {
  auto* camera = Kit::OrthographicCamera({0, 0, -10}, 5);
  camera->gameObject()->AddComponent<VeskCamera>();

  auto* managerObject = GameObject::Create("ReadWritingManager");
  // Must come before the component is added: an active object could wake the manager before the
  // world, the board and the cursor exist.
  managerObject->SetActive(false);
  auto* manager = managerObject->AddComponent<ReadWritingManager>();
  BuildWorld(manager);
  BuildBoard(manager, camera);

  auto* canvas = Kit::Canvas("Canvas");
  auto* root = canvas->transform();
  manager->backButton = Kit::BackButton(root);
  manager->countingUI = Kit::Gauge(root);
  WritingFrame::HintCursor(root);
  // Comes last, since waking starts the search for the parts and the check of the content row.
  managerObject->SetActive(true);
}

}  // namespace

// Has to run before the scene is asked for by name; it also ties the content table to its lookup
// name.
void RegisterScene() {
  Engine::SceneManager::RegisterScene("Read_Writing", &Build);
  ContentRowLookup::Use<Orvane::MasterTableReadWritingActivity>("MasterTableReadWritingActivity");
}

}  // namespace ReadWriting
