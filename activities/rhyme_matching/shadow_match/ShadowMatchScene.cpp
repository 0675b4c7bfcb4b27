#include "activities/rhyme_matching/shadow_match/ShadowMatchScene.h"

#include <string>

#include "activities/common/ActivityStage.h"
#include "activities/common/SceneKit.h"
#include "activities/rhyme_matching/shadow_match/ShadowMatchGameManager.h"
#include "activities/rhyme_matching/shadow_match/ShadowMatchReCharacter.h"
#include "activities/rhyme_matching/shadow_match/ShadowMatchReDragItem.h"
#include "activities/rhyme_matching/shadow_match/ShadowMatchReGameManager.h"
#include "activities/rhyme_matching/shadow_match/ShadowMatchReQuestBar.h"
#include "activities/rhyme_matching/shadow_match/ShadowMatchReReview.h"
#include "activities/rhyme_matching/shadow_match/ShadowMatchReStage.h"
#include "engine/widgets/ThemeBackgrounds.h"
#include "engine/widgets/ThemeCharacters.h"
#include "engine/widgets/ThemeProps.h"
#include "lessons/launch/ContentRowLookup.h"
#include "platform/assets/Texture2D.h"
#include "platform/scene/SceneManager.h"

using Lessons::ContentRowLookup;

namespace ShadowMatchScene {

using namespace Exercise_ShadowMatch;

namespace Kit = Activities::SceneKit;
namespace Theme = EngineCore::UI::Theme;
using Engine::GameObject;
using Engine::Transform;

namespace {

// A pale lilac evening: dark pictures (a bat) and the black shadows read on its hills too.
constexpr Engine::Color kDusk{0.82f, 0.76f, 0.9f, 1};

// A frame style: the theme's picture frame in one colour.
std::shared_ptr<Engine::Sprite> Style(Engine::Color32 colour) {
  return Theme::PropSprite(Theme::Prop::Frame, Engine::Color(colour.r / 255.0f, colour.g / 255.0f,
                                                             colour.b / 255.0f, colour.a / 255.0f));
}

// The words under the frames, large enough for a child to read at every shape.
constexpr int kLabelFontSize = 30;
// A frame's word plate, just under the frame.
constexpr Engine::Vector2 kPlateAt{0, -114}, kPlateSize{180, 52};

Engine::Text* Label(const char* name, Transform* parent, Engine::Vector2 at, bool taps) {
  auto* text = Kit::Text(name, parent, at, {160, 36});
  if (taps) {
    text->raycastTarget = true;
    text->gameObject()->AddComponent<Engine::Button>();
  }
  return text;
}

// A frame's word on its plate.
Engine::Text* WordLabel(const char* name, Transform* parent, bool taps) {
  auto* text = Label(name, parent, kPlateAt, taps);
  // Between the plate's studs.
  text->rectTransform()->SetSizeDelta({128, 48});
  text->SetFontSize(kLabelFontSize);
  // A long word shrinks to stay whole on its plate.
  text->resizeTextForBestFit = true;
  text->resizeTextMinSize = 20;
  text->resizeTextMaxSize = kLabelFontSize;
  return text;
}

// A frame: "frame" with the keyword picture, its shadow over it, the word shown once solved and the
// dimmed word.
GameObject* Frame(const std::string& name, Transform* parent, Engine::Vector2 at, bool wall) {
  auto* root = Kit::Rect(name, parent, at, {180, 200});
  auto* frame = Kit::Image("frame", root, {}, {170, 170});
  frame->raycastTarget = false;
  Theme::SetProp(frame, Theme::Prop::Frame, {0.78f, 0.58f, 0.36f, 1});
  auto* keyword = Kit::Image("keyword", frame->transform(), {0, 10}, {130, 130});
  if (wall) {
    keyword->gameObject()->AddComponent<Engine::Button>();
    Kit::TriggerAnimator(keyword->gameObject(), "FramePicture", {{"right", 0.5f, ""}});
  }
  auto* shadow = Kit::Image("keyword_shadow", frame->transform(), {0, 10}, {130, 130});
  shadow->raycastTarget = false;
  shadow->SetColor({0, 0, 0, 1});
  // The words on a light plate under the frame, in dark ink that reads on it; the dimmed word
  // greyer than the solved one.
  auto* plate = Kit::Image("LabelPlate", frame->transform(), kPlateAt, kPlateSize);
  plate->raycastTarget = false;
  Theme::SetProp(plate, Theme::Prop::Plate, {1, 0.95f, 0.85f, 1});
  auto* right = WordLabel("right_Text", frame->transform(), false);
  right->SetColor({0.12f, 0.1f, 0.2f, 1});
  right->gameObject()->SetActive(false);
  WordLabel("dim_Text", frame->transform(), wall)->SetColor({0.32f, 0.3f, 0.4f, 1});
  return root->gameObject();
}

GameObject* ReviewFrame(Transform* parent, int i) {
  auto* object = Frame("ReviewFrame" + std::to_string(i), parent,
                       {-300.0f + 300.0f * static_cast<float>(i % 3), i < 3 ? 135.0f : -92.0f}, false);
  Kit::Image("frame_ef", object->transform(), {}, {190, 190})->raycastTarget = false;
  Kit::TriggerAnimator(object, "ReviewFrame", {{"show", 0.5f, ""}, {"right", 0.5f, ""}});
  return object;
}

// The gallery's dusk background, whose animator slides it between the walls.
void BuildBackground(Engine::Transform* root, ShadowMatchReGameManager* m) {
  auto* background = Kit::Image("Background", root, {}, {1000, 500});
  background->raycastTarget = false;
  Theme::SetDayScene(background, kDusk);
  auto gallery = Kit::TriggerController("Gallery", {});
  gallery->AddParameter("move", Engine::AnimatorControllerParameterType::Int);
  m->backgroundAnim = background->gameObject()->AddComponent<Engine::Animator>();
  m->backgroundAnim->set_runtimeAnimatorController(gallery);
}

// The two walls of three frames, hidden, and the frames' looks.
void BuildWalls(Engine::Transform* root, ShadowMatchReGameManager* m) {
  for (int w = 0; w < 2; ++w) {
    auto* wall = Kit::Rect("Wall" + std::to_string(w), root, {0, 80}, {1000, 260});
    auto* stage = wall->gameObject()->AddComponent<ShadowMatchReStage>();
    for (int j = 0; j < 3; ++j) {
      auto* frame =
          Frame("Frame" + std::to_string(j), wall, {-300.0f + 300.0f * static_cast<float>(j), 0}, true);
      Kit::Effect("IconFX", frame->transform(), 1);
      stage->frames.emplace_back(frame);
    }
    wall->gameObject()->SetActive(false);
    m->stages.emplace_back(stage);
  }
  for (auto colour : {Engine::Color32(200, 150, 60, 255), Engine::Color32(90, 160, 200, 255),
                      Engine::Color32(170, 90, 160, 255)}) {
    m->frames.push_back(Style(colour));
    m->frameEffects.push_back(Style({255, 255, 200, 255}));
  }
}

// The bar of the round's three pictures the child drags, and the hint hand.
ShadowMatchReQuestBar* BuildQuestBar(Engine::Transform* root) {
  auto* bar = Kit::Rect("QuestBar", root, {0, -185}, {800, 130});
  auto* questBar = bar->gameObject()->AddComponent<ShadowMatchReQuestBar>();
  questBar->anim =
      Kit::TriggerAnimator(bar->gameObject(), "QuestBar", {{"show", 0.5f, ""}, {"hide", 0.5f, ""}});
  for (int i = 0; i < 3; ++i) {
    auto* slot =
        Kit::Rect("Slot" + std::to_string(i), bar, {-200.0f + 200.0f * static_cast<float>(i), 0}, {120, 120});
    auto* blank = Kit::Image("Blank", slot, {}, {110, 110});
    blank->raycastTarget = false;
    Theme::SetProp(blank, Theme::Prop::Slot, {0.75f, 0.65f, 0.9f, 1});
    questBar->blanks.emplace_back(blank);
    auto* picture = Kit::Image("Picture", slot, {}, {110, 110});
    // Shown once the round deals its keyword.
    picture->SetEnabled(false);
    Kit::TriggerAnimator(picture->gameObject(), "QuestPicture",
                         {{"touch", 0.3f, ""}, {"affordance", 0.6f, ""}});
    picture->gameObject()->AddComponent<ShadowMatchReDragItem>();
    questBar->images.emplace_back(picture);
  }
  auto* hand = Kit::Image("Hand", root, {}, {60, 60});
  hand->raycastTarget = false;
  questBar->hands =
      Kit::TriggerAnimator(hand->gameObject(), "Hand", {{"drag", 1.0f, ""}, {"hide", 0.3f, ""}});
  hand->gameObject()->SetActive(false);
  return questBar;
}

// Rusk, low at the left, clear of the first frame and its word plate.
ShadowMatchReCharacter* BuildCharacter(Engine::Transform* root) {
  auto* person = Kit::Image("Character", root, {-435, -155}, {110, 180});
  person->raycastTarget = false;
  person->SetSprite(Theme::CharacterSprite("rusk"));
  person->preserveAspect = true;
  // Unseen until it shows to walk at a round's start; it fades out again before the wall.
  person->SetColor({1, 1, 1, 0});
  auto* character = person->gameObject()->AddComponent<ShadowMatchReCharacter>();
  character->anim =
      Kit::TriggerAnimator(person->gameObject(), "Character",
                           {{"show", 0.5f, "", Kit::ClipFade::In}, {"hide", 0.5f, "", Kit::ClipFade::Out}});
  auto* body = Kit::Rect("Body", person->transform(), {}, {110, 180});
  character->charAnim =
      Kit::TriggerAnimator(body->gameObject(), "CharacterBody", {{"walk", 5.0f, ""}, {"look", 1.0f, ""}});
  return character;
}

// The copy of a wall's frame the review brings to the front.
GameObject* FrontFrame(Transform* parent, const GameObject* original) {
  auto* copy = Kit::Button("FrontFrame", parent, {0, 20}, {260, 300});
  copy->GetComponent<Engine::Image>()->SetColor({1, 1, 1, 0});
  auto* inner = Frame("Content", copy->transform(), {}, false);
  Kit::TriggerAnimator(copy->gameObject(), "FrontFrame", {{"show", 0.5f, ""}, {"right", 0.5f, ""}});
  auto* from = original->transform()->Find("frame");
  auto* to = inner->transform()->Find("frame");
  to->GetComponent<Engine::Image>()->SetSprite(from->GetComponent<Engine::Image>()->sprite());
  to->Find("keyword")->GetComponent<Engine::Image>()->SetSprite(
      from->Find("keyword")->GetComponent<Engine::Image>()->sprite());
  to->Find("right_Text")
      ->GetComponent<Engine::Text>()
      ->SetText(from->Find("right_Text")->GetComponent<Engine::Text>()->text());
  to->Find("keyword_shadow")->gameObject()->SetActive(false);
  to->Find("dim_Text")->gameObject()->SetActive(false);
  // The copy's own "frame" is found first by the review.
  inner->transform()->Find("frame")->SetParent(copy->transform(), false);
  Engine::Destroy(inner);
  return copy->gameObject();
}

// The review: its wall of six frames and the dark screen, hidden, and the front the chosen frame
// comes to.
ShadowMatchReReview* BuildReview(Engine::Transform* root) {
  auto* reviewRect = Kit::Rect("Review", root, {}, {1000, 500});
  auto* review = reviewRect->gameObject()->AddComponent<ShadowMatchReReview>();
  auto* reviewWall = Kit::Rect("ReviewWall", reviewRect, {}, {1000, 500});
  for (int i = 0; i < 6; ++i) review->frames.emplace_back(ReviewFrame(reviewWall, i));
  reviewWall->gameObject()->SetActive(false);
  review->wall = reviewWall->gameObject();
  auto* dark = Kit::Image("Dark", reviewRect, {}, {1000, 500});
  dark->SetColor({0, 0, 0, 0.7f});
  dark->gameObject()->SetActive(false);
  review->darkObject = dark->gameObject();
  review->frontTr = Kit::Rect("Front", reviewRect, {}, {1000, 500});
  review->copyFrame = &FrontFrame;
  return review;
}

void Build(Engine::Scene) {
  auto stage = Kit::BuildStage<ShadowMatchReGameManager>(
      {.manager = "GameManager", .canvasFirst = true, .gauge = false});
  auto* m = stage.manager;
  auto* root = stage.root;
  BuildBackground(root, m);
  BuildWalls(root, m);
  m->questBar = BuildQuestBar(root);
  for (int r = 0; r < 2; ++r) {
    auto* banner = Kit::Image("Round" + std::to_string(r + 1), root, {0, 0}, {400, 120});
    banner->raycastTarget = false;
    Kit::Text("Label", banner->transform(), {}, {400, 120})->SetText(r == 0 ? "Round 1" : "Round 2");
    m->rounds.emplace_back(banner->gameObject());
  }
  m->character = BuildCharacter(root);
  m->successEffect = Kit::Effect("SuccessFX", root, 1);
  m->review = BuildReview(root);
  m->backButton = stage.backButton;
  stage.Activate();
}

// ---- the first version ----

namespace First = Exercise_ShadowMatch;

// A row of three frames: each its shadow (taking drops and taps) with the keyword under it.
Transform* FrameRow(const char* name, Transform* parent, Engine::Vector2 at,
                    std::vector<Engine::Ref<Transform>>* points) {
  auto* row = Kit::Rect(name, parent, at, {900, 220});
  for (int j = 0; j < 3; ++j) {
    Engine::Vector2 place{-300.0f + 300.0f * static_cast<float>(j), 0};
    auto* shadow = Kit::Image("Frame" + std::to_string(j), row, place, {160, 160});
    shadow->gameObject()->AddComponent<Engine::Button>();
    auto* title = Label("Title", shadow->transform(), {0, -100}, true);
    title->SetColor({1, 1, 1, 1});
    auto* sparkles = Kit::Effect("Sparkles", shadow->transform(), 1);
    sparkles->gameObject()->SetActive(false);
    auto* frame = shadow->gameObject()->AddComponent<First::ShadowMatchFrameImage>();
    frame->order = j;
    frame->titleText = title;
    frame->particle = sparkles->gameObject();
    if (points) points->emplace_back(Kit::Rect("Point" + std::to_string(j), row, place, {10, 10}));
  }
  return row;
}

// An easel of three slots: each the placeholder and the picture that is dragged.
Transform* Easel(const char* name, Transform* parent, Engine::Vector2 at,
                 std::vector<Engine::Ref<Transform>>* points) {
  auto* easel = Kit::Image(name, parent, at, {820, 170});
  easel->raycastTarget = false;
  easel->SetColor({0.55f, 0.4f, 0.25f, 1});
  for (int j = 0; j < 3; ++j) {
    Engine::Vector2 place{-260.0f + 260.0f * static_cast<float>(j), 0};
    auto* slot = Kit::Rect("Slot" + std::to_string(j), easel->transform(), place, {140, 140});
    auto* blank = Kit::Image("Blank", slot, {}, {130, 130});
    blank->raycastTarget = false;
    Theme::SetProp(blank, Theme::Prop::Slot, {0.75f, 0.65f, 0.9f, 1});
    Kit::Image("Picture", slot, {}, {130, 130});
    slot->gameObject()->AddComponent<First::ShadowMatchEaselImage>();
    if (points)
      points->emplace_back(Kit::Rect("Point" + std::to_string(j), easel->transform(), place, {10, 10}));
  }
  return easel->transform();
}

void BuildFirst() {
  auto* canvas = Kit::Canvas("Canvas");
  auto* root = canvas->transform();
  auto* managerObject = GameObject::Create("GameManager");
  managerObject->SetActive(false);
  auto* m = managerObject->AddComponent<First::ShadowMatchGameManager>();

  // Both halves side by side; only the left one is in view at the start.
  auto* background = Kit::Image("Background", root, {}, {2000, 1000});
  Theme::SetDayScene(background, kDusk);
  auto* bg = background->transform();
  m->background = bg;
  m->leftFrame = FrameRow("LeftFrame", bg, {0, 90}, &m->UpperSideDestination);
  m->rightFrame = FrameRow("RightFrame", bg, {1000, 90}, nullptr);
  m->leftEasel = Easel("LeftEasel", bg, {0, -170}, &m->BelowSideDestination);
  m->rightEasel = Easel("RightEasel", bg, {1000, -170}, nullptr);
  for (float x : {0.0f, 1000.0f}) {
    auto* tag = Label("NameTag", bg, {x, 220}, false);
    tag->SetText("Whose shadow is it?");
    tag->gameObject()->SetTag("nameTag");
  }
  auto* chair = Kit::Image("Chair", bg, {-440, -60}, {90, 140});
  chair->raycastTarget = false;
  chair->SetColor({0.45f, 0.3f, 0.2f, 1});
  m->chair = chair->gameObject();

  auto* hand = Kit::Image("TutorialHand", root, {}, {60, 60});
  hand->raycastTarget = false;
  hand->gameObject()->SetActive(false);
  m->tutorialHand = hand->transform();
  auto* finish = Kit::Button("FinishReviewButton", root, {400, -200}, {180, 70});
  Kit::Text("Label", finish->transform(), {}, {180, 70})->SetText("Finish");
  m->finishReviewButton = finish;
  m->TempEffectSoundClipList = {"audio_eff_catch_cupcake_success", "20_Fold_open_paper_sound_effect",
                                "Test_SceneMove", "Test_Summon_Shadow"};
  m->backButton = Kit::BackButton(root);
  m->backButton->gameObject()->AddComponent<First::ShadowMatchBackButton>()->backbutton = m->backButton;
  managerObject->SetActive(true);
}

}  // namespace

void BuildScene(Engine::Scene scene) { Build(scene); }

void BuildFirstScene(Engine::Scene) { BuildFirst(); }

void RegisterScene(Variant variant) {
  Engine::SceneManager::RegisterScene(kShadowMatchScene,
                                      variant == Variant::First ? &BuildFirstScene : &BuildScene);
  ContentRowLookup::Use<Orvane::MasterTableRhymeShadowMatching>("MasterTableRhymeShadowMatching");
}

void RegisterScene() { RegisterScene(Variant::Renewed); }

}  // namespace ShadowMatchScene
