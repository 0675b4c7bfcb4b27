/*
 * Builds the sticker board scene in code and registers it together with the content table it
 * reads. Small builders make the board, the list, the controls and the hand; BuildScene then hands
 * their results to the manager and wires the buttons. The manager finds several parts by child
 * position and plays clips by name, so the hierarchy and the strings here have to match its code.
 * List buttons and stickers are not placed here but given as templates, which are instantiated
 * later.
 */
#include "activities/colour/stickers/StickersScene.h"
#include "activities/common/ActivityStage.h"

#include <memory>
#include <string>

#include "activities/colour/stickers/StickersGameManager.h"
#include "activities/common/SceneKit.h"
#include "activities/common/StickerBoard.h"
#include "engine/widgets/ThemeIcons.h"
#include "engine/widgets/ThemeProps.h"
#include "lessons/launch/ContentRowLookup.h"
#include "platform/anim/Animation.h"
#include "platform/anim/AnimationClip.h"
#include "platform/anim/AnimatorController.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Layout.h"

using Lessons::ContentRowLookup;

namespace Stickers {

namespace Kit = Activities::SceneKit;
namespace Theme = EngineCore::UI::Theme;

namespace {

// Adds named clips that stay still until code plays them by name.
Engine::Animation* Clips(Engine::GameObject* object,
                         const std::vector<std::pair<std::string, float>>& clips) {
  auto* animation = object->AddComponent<Engine::Animation>();
  animation->playAutomatically = false;
  for (auto& [name, length] : clips) animation->AddClip(Engine::AnimationClip::Create(name, length), name);
  return animation;
}

// Template for one list entry. The thumbnail has to be child 0, because the manager sets its
// picture and plays its prompt through that position.
Engine::GameObject* ListButton(Engine::Transform* parent) {
  auto* image = Kit::Image("StickerButton", parent, {}, {130, 100});
  image->SetSprite(Theme::PropSprite(Theme::Prop::Slot));
  image->SetColor({1, 1, 1, 0.6f});
  auto* thumbnail = Kit::Image("Thumbnail", image->transform(), {}, {90, 90});
  // Lets presses pass through to the button underneath, which handles the drag.
  thumbnail->raycastTarget = false;
  Clips(thumbnail->gameObject(), {{"StickerTnail_Affordance", 0.6f}});
  image->gameObject()->AddComponent<StickersButton>();
  return image->gameObject();
}

Engine::GameObject* Sticker(Engine::Transform* parent) {
  return Activities::StickerBoard::MakeSticker(parent, {128, 128}, false);
}

// The hand rests in Idle. Setting "fadein" or "fadeout" jumps to that state from anywhere, and
// after its half-second clip it returns to Idle. The trigger names are those the tutorial sets.
std::shared_ptr<Engine::AnimatorController> HandController() {
  auto controller = Engine::AnimatorController::Create("StickerHand");
  controller->AddParameter("type", Engine::AnimatorControllerParameterType::Int);
  auto& layer = controller->AddLayer("Base Layer");
  layer.AddState("Idle");
  for (const char* trigger : {"fadein", "fadeout"}) {
    controller->AddParameter(trigger, Engine::AnimatorControllerParameterType::Trigger);
    layer.AddState(trigger, Engine::AnimationClip::Create(std::string("StickerHand_") + trigger, 0.5f))
        .AddTransition("Idle")
        .AfterExitTime(1);
    layer.AddAnyStateTransition(trigger).When(trigger);
  }
  return controller;
}

Engine::Image* BuildBoard(Engine::Transform* root) {
  // The frame stays behind the row's board picture, which keeps its own shape inside it.
  auto* frame = Kit::Image("BoardFrame", root, {0, 40}, {800, 320});
  Theme::SetProp(frame, Theme::Prop::Frame, {0.72f, 0.5f, 0.28f, 1});
  frame->raycastTarget = false;
  auto* board = Kit::Image("Board", root, {0, 40}, {800, 320});
  Theme::SetProp(board, Theme::Prop::Frame, {0.72f, 0.5f, 0.28f, 1});
  // A picture of another shape keeps its proportions inside the 800 by 320 area instead of being
  // stretched.
  board->preserveAspect = true;
  // The board takes no presses itself; it serves as the parent of the stickers placed on it.
  board->raycastTarget = false;

  return board;
}

// The row of sticker buttons, scrolled by the arrows.
Engine::ScrollRect* BuildItemList(Engine::Transform* root, Engine::RectTransform*& content) {
  auto* list = Kit::Image("ItemScroll", root, {0, -190}, {824, 110});
  Theme::SetProp(list, Theme::Prop::Plate, {0.55f, 0.7f, 0.95f, 1});
  auto* scroll = list->gameObject()->AddComponent<Engine::ScrollRect>();
  // The width of 720 and the plate's 824 are repeated as constants in the manager, which uses them
  // to place and limit the list.
  content = Kit::Rect("Content", list->transform(), {}, {720, 100});
  scroll->content = content;
  // Scrolling stays off until the manager has filled the list, so it remains off when the row is
  // refused.
  scroll->SetEnabled(false);
  auto* layout = content->gameObject()->AddComponent<Engine::HorizontalLayoutGroup>();
  // Together with the 130 wide buttons this makes the manager's step of 145.
  layout->spacing = 15;

  return scroll;
}

// The trash, the finish button (off and on) and the list's arrows.
struct Controls {
  Engine::Button* trash;
  Engine::Image* finishOff;
  Engine::Button* finishOn;
  Engine::Button* left;
  Engine::Button* right;
};

Controls BuildControls(Engine::Transform* root) {
  auto* trash = Kit::Button("Trash", root, {440, 130}, {70, 70});
  // The manager plays "buttonSize" here when the board is cleared.
  Clips(trash->gameObject(), {{"TrashAnimationOff", 0.3f}, {"TrashAnimationOn", 0.3f}, {"buttonSize", 0.3f}});
  trash->gameObject()->SetActive(false);
  // An empty holder around both finish images. Its own "buttonSize" clip is reached through the
  // parent of FinishOn, so that button must stay a direct child.
  auto* finish = Kit::Rect("Finish", root, {440, 40}, {80, 80});
  Clips(finish->gameObject(), {{"buttonSize", 0.3f}});
  auto* finishOff = Kit::Image("FinishOff", finish, {}, {80, 80});
  finishOff->SetSprite(Theme::IconSprite(Theme::Icon::Star));
  finishOff->SetColor({0.6f, 0.6f, 0.6f, 1});
  auto* finishOn = Kit::Button("FinishOn", finish, {}, {80, 80});
  // Hidden until Finish shows it in place of the grey star.
  finishOn->gameObject()->SetActive(false);
  auto* left = Kit::Button("ListLeft", root, {-460, -190}, {50, 80});
  Theme::SetIcon(left, Theme::Icon::Back, 0.8f);
  auto* right = Kit::Button("ListRight", root, {460, -190}, {50, 80});
  Theme::SetIcon(right, Theme::Icon::Next, 0.8f);
  return {trash, finishOff, finishOn, left, right};
}

Engine::Animator* BuildHand(Engine::Transform* root) {
  auto* hand = Kit::Rect("Hand", root, {}, {70, 70});
  // Must be the hand's first child, as the tutorial colours it through that position. It ignores
  // presses so that it does not cover the things it points at.
  Kit::Image("HandImage", hand, {}, {70, 70})->raycastTarget = false;
  auto* handAnimator = hand->gameObject()->AddComponent<Engine::Animator>();
  handAnimator->set_runtimeAnimatorController(HandController());
  hand->gameObject()->SetActive(false);
  return handAnimator;
}

// Connects trash, finish and arrows; the back button is connected by the manager itself in Awake.
// The listeners hold a Ref and test it, so a click after the manager is gone does nothing.
void ListenToControls(StickersGameManager* m, const Controls& c) {
  Engine::Ref<StickersGameManager> self = m;
  c.trash->onClick.AddListener([self] {
    if (self) self->OnClickButton(1);
  });
  c.finishOn->onClick.AddListener([self] {
    if (self) self->OnClickButton(2);
  });
  c.left->onClick.AddListener([self] {
    // A positive offset moves the content right and shows earlier entries. 290 is two button steps
    // of 145.
    if (self) self->MoveList(290);
  });
  c.right->onClick.AddListener([self] {
    if (self) self->MoveList(-290);
  });
}

}  // namespace

void BuildScene(Engine::Scene) {
  auto stage =
      Kit::BuildStage<StickersGameManager>({.manager = "GameManager", .canvasFirst = true, .gauge = false});
  auto* root = stage.root;
  auto* board = BuildBoard(root);
  Engine::RectTransform* content = nullptr;
  auto* scroll = BuildItemList(root, content);
  // Holds stickers while they are being dragged. It is made after the list so that they are drawn
  // above it, and the manager's idle timer runs only while it is empty.
  auto* dragLayer = Kit::Rect("DragLayer", root, {}, {1000, 500});
  auto controls = BuildControls(root);
  auto* handAnimator = BuildHand(root);
  // Made last, so it lies over the other parts built here. Though fully transparent it still
  // catches presses, and it starts active, holding off input until the guidance has ended.
  auto* block = Kit::Image("Block", root, {}, {1000, 500});
  block->SetColor({0, 0, 0, 0});

  auto* m = stage.manager;
  // These fields have to be filled before Activate at the end, since the manager's Awake already
  // uses the templates, the list and the back button.
  m->stickerObj = std::make_shared<Engine::TemplateAsset>("StickerButton", &ListButton);
  m->stickerTemplate = std::make_shared<Engine::TemplateAsset>("Sticker", &Sticker);
  m->scroll = scroll;
  m->buttonParent = content;
  m->tempParent = dragLayer;
  m->backgroundParent = board->rectTransform();
  m->trash = controls.trash->gameObject();
  m->block = block->gameObject();
  m->hand = handAnimator;
  // Index 0 is the grey picture and index 1 the live button, the order Finish relies on.
  m->finishButton[0] = controls.finishOff->gameObject();
  m->finishButton[1] = controls.finishOn->gameObject();
  m->backButton = stage.backButton;
  ListenToControls(m, controls);
  stage.Activate();
}

void RegisterScene() {
  Engine::SceneManager::RegisterScene(kSceneName, &BuildScene);
  // Registers the same table type that the manager's Awake reads its row from.
  ContentRowLookup::Use<Orvane::MasterTableRhymeSticker>("MasterTableRhymeSticker");
}

}  // namespace Stickers
