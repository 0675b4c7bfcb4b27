#include "activities/speaking/talk_speaking/TalkSpeakingScene.h"

#include <string>
#include <utility>

#include "activities/common/ActivityStage.h"
#include "activities/common/SceneKit.h"
#include "activities/speaking/talk_speaking/TalkSpeakingManager.h"
#include "activities/speaking/talk_speaking/TalkSpeakingQuiz.h"
#include "activities/speaking/talk_speaking/TalkSpeakingRecord.h"
#include "activities/speaking/talk_speaking/TalkSpeakingResult.h"
#include "engine/widgets/Theme.h"
#include "engine/widgets/ThemeIcons.h"
#include "engine/widgets/ThemeProps.h"
#include "lessons/launch/ContentRowLookup.h"
#include "lessons/widgets/LessonGaugeCountCountingUI.h"
#include "platform/scene/SceneManager.h"

using Lessons::ContentRowLookup;

namespace TalkSpeaking {

namespace Kit = Activities::SceneKit;
namespace Theme = EngineCore::UI::Theme;

namespace {

Engine::Text* HouseText(Engine::Transform* parent) {
  auto* text = Kit::Text("Keyword", parent, {}, {150, 70});
  text->resizeTextForBestFit = true;
  text->resizeTextMaxSize = 48;
  return text;
}

Engine::Image* HousePicture(Engine::Transform* parent) {
  auto* image = Kit::Image("Picture", parent, {}, {80, 80});
  // A card face down until the round hands the house its keyword's picture.
  image->SetSprite(Theme::PropSprite(Theme::Prop::CardBack, {0.45f, 0.6f, 0.95f, 1}));
  image->preserveAspect = true;
  image->raycastTarget = false;
  return image;
}

TalkSpeakingConveyorHouse* ConveyorHouse(const std::string& name, Engine::Transform* parent,
                                         Engine::Vector2 at, int slot) {
  auto* slotObject = Kit::Rect(name + "Slot", parent, at, {160, 100});
  auto* house = Kit::Image(name, slotObject, {}, {160, 100});
  Theme::SetProp(house, Theme::Prop::House,
                 slot == 0 ? Engine::Color{0.9f, 0.4f, 0.35f, 1} : Engine::Color{0.35f, 0.55f, 0.9f, 1});
  auto* h = house->gameObject()->AddComponent<TalkSpeakingConveyorHouse>();
  h->houseImage = house;
  if (slot == 0) {
    h->keywordText = HouseText(house->transform());
  } else {
    // Standing on the roof, so that the house stays whole under it, on a light card: a dark
    // picture (a bat, a hat) reads on it, not on the night sky.
    auto* card = Kit::Image("PictureCard", house->transform(), {0, 92}, {104, 104});
    card->raycastTarget = false;
    Theme::SetProp(card, Theme::Prop::Card, {0.95f, 0.8f, 0.45f, 1});
    h->keywordImage = HousePicture(house->transform());
    h->keywordImage->transform()->SetLocalPosition({0, 92, 0});
  }
  return h;
}

TalkSpeakingBlankHouse* BlankHouse(const std::string& name, Engine::Transform* parent, Engine::Vector2 at,
                                   int slot, TalkSpeakingQuiz* quiz) {
  auto* blank = Kit::Button(name, parent, at, {170, 110});
  // An empty house the child fills with the word or the picture.
  Theme::SetProp(static_cast<Engine::Image*>(blank->targetGraphic.Get()), Theme::Prop::Slot,
                 {0.95f, 0.85f, 0.45f, 1});
  auto* b = blank->gameObject()->AddComponent<TalkSpeakingBlankHouse>();
  b->houseImage = static_cast<Engine::Image*>(blank->targetGraphic.Get());
  auto* content = Kit::Rect("Content", blank->transform(), {}, {160, 100});
  if (slot == 0)
    b->keywordText = HouseText(content);
  else
    b->keywordImage = HousePicture(content);
  b->Index = slot;
  Engine::Ref<TalkSpeakingQuiz> q = quiz;
  blank->onClick.AddListener([q, slot] {
    if (q) q->OnTapBlank(slot);
  });
  return b;
}

// A light sign board that the sentence and its highlighted keyword are read on.
void SignBoard(const std::string& name, Engine::Transform* parent, Engine::Vector2 at, Engine::Vector2 size) {
  auto* board = Kit::Image(name, parent, at, size);
  board->raycastTarget = false;
  Theme::StylePanel(board, Theme::kLightPanel);
}

Engine::GameObject* Hand(const char* name, Engine::Transform* parent) {
  auto* hand = Kit::HandImage(name, parent, {}, {60, 60});
  // The hand's states: faded in as a touch hand ("type" 2) and faded out.
  auto controller = Kit::TriggerController(name, {{"fadein", 0.5f}, {"fadeout", 0.5f}});
  controller->AddParameter("type", Engine::AnimatorControllerParameterType::Int);
  hand->gameObject()->AddComponent<Engine::Animator>()->set_runtimeAnimatorController(controller);
  hand->gameObject()->SetActive(false);
  return hand->gameObject();
}

// The results panel: a house per round, hidden from its start until the last round ends.
TalkSpeakingResult* BuildResultPanel(Engine::Transform* root, TalkSpeakingManager* m) {
  auto* resultRect = Kit::Rect("ResultPanel", root, {}, {1000, 500});
  auto* result = resultRect->gameObject()->AddComponent<TalkSpeakingResult>();
  result->animator = Kit::TriggerAnimator(resultRect->gameObject(), "ResultPanel", {{"Enter", 1.0f, ""}});
  for (int i = 0; i < 3; ++i) {
    auto* houseRect =
        Kit::Rect("ResultHouse" + std::to_string(i), resultRect, {-300.0f + 300.0f * i, 0}, {200, 200});
    auto* house = houseRect->gameObject()->AddComponent<TalkSpeakingResultHouse>();
    house->keywordText = HouseText(houseRect);
    house->keywordText->transform()->SetLocalPosition({0, -70, 0});
    house->keywordImage = HousePicture(houseRect);
    result->resultHouse.push_back(house);
  }
  m->resultFX.push_back(Kit::Effect("ResultFX", resultRect, 3));
  return result;
}

// A sign's text, shrunk to fit from `fontSize`.
Engine::Text* SignText(const std::string& name, Engine::Transform* parent, Engine::Vector2 at,
                       Engine::Vector2 size, int fontSize) {
  auto* text = Kit::Text(name, parent, at, size);
  text->SetFontSize(fontSize);
  text->resizeTextForBestFit = true;
  text->resizeTextMaxSize = fontSize;
  return text;
}

// The big house's blanks, with the effect of each slot beside them.
TalkSpeakingBlank* BuildBlank(Engine::Transform* quizRect, TalkSpeakingQuiz* quiz) {
  auto* blankRect = Kit::Rect("Blank", quizRect, {}, {1000, 500});
  blankRect->gameObject()->SetActive(false);
  auto* blank = blankRect->gameObject()->AddComponent<TalkSpeakingBlank>();
  for (int slot = 0; slot < 2; ++slot) {
    Engine::Vector2 at{0, slot == 0 ? 60.0f : -70.0f};
    BlankHouse(slot == 0 ? "BlankWord" : "BlankPicture", blankRect, at, slot, quiz);
  }
  for (int slot = 0; slot < 2; ++slot)
    Kit::Effect("CorrectFX" + std::to_string(slot), blankRect)
        ->transform()
        ->SetLocalPosition({0, slot == 0 ? 60.0f : -70.0f, 0});
  blankRect->gameObject()->SetActive(true);
  return blank;
}

// The conveyor: a column on each side, a house per slot.
TalkSpeakingConveyor* BuildConveyor(Engine::Transform* quizRect) {
  auto* conveyorRect = Kit::Rect("Conveyor", quizRect, {}, {1000, 500});
  conveyorRect->gameObject()->SetActive(false);
  auto* conveyor = conveyorRect->gameObject()->AddComponent<TalkSpeakingConveyor>();
  for (auto [side, x] : {std::pair{"Left", -330.0f}, std::pair{"Right", 330.0f}}) {
    auto* column = Kit::Rect(std::string("Conveyor") + side, conveyorRect, {x, 0}, {160, 260});
    for (int slot = 0; slot < 2; ++slot)
      ConveyorHouse(std::string(side) + "House" + std::to_string(slot), column,
                    {0, slot == 0 ? 60.0f : -70.0f}, slot);
    (std::string(side) == "Left" ? conveyor->conveyorLeft : conveyor->conveyorRight) = column->gameObject();
  }
  conveyorRect->gameObject()->SetActive(true);
  return conveyor;
}

// The quiz panel: the sign with the keyword and the sentence, the big house's blanks, the
// conveyor and the tutorial hand.
TalkSpeakingQuiz* BuildQuizPanel(Engine::Transform* root) {
  auto* quizRect = Kit::Rect("QuizPanel", root, {}, {1000, 500});
  auto* quiz = quizRect->gameObject()->AddComponent<TalkSpeakingQuiz>();
  quiz->animator = Kit::TriggerAnimator(quizRect->gameObject(), "QuizPanel",
                                        {{"Appear", 0.5f, ""},
                                         {"Out", 0.5f, ""},
                                         {"SignUp", 0.5f, ""},
                                         {"Affordance", 1.0f, ""},
                                         {"Done", 0.5f, ""}});
  // The two boards leave the corners to the back button and the gauge.
  SignBoard("SignKeywordBoard", quizRect, {-290, 190}, {200, 66});
  SignBoard("SignSentenceBoard", quizRect, {70, 190}, {480, 66});
  quiz->signTextKeyword = SignText("SignKeyword", quizRect, {-290, 190}, {190, 60}, 40);
  quiz->signTextSentence = SignText("SignSentence", quizRect, {70, 190}, {460, 60}, 36);
  quiz->blank = BuildBlank(quizRect, quiz);
  quiz->conveyor = BuildConveyor(quizRect);
  quiz->hand = Hand("QuizHand", quizRect);
  return quiz;
}

// The sentence's picture (a tap replays the sentence) with its playing mark, and the sentence.
void BuildSentence(Engine::Transform* recordRect, TalkSpeakingRecord* record) {
  auto* picture = Kit::Button("SentencePicture", recordRect, {0, 20}, {260, 180});
  record->keywordImageButton = picture;
  record->recordImage = picture->GetComponent<Engine::Image>();
  auto* playing = Kit::Image("Playing", picture->transform(), {110, 70}, {40, 40});
  playing->raycastTarget = false;
  playing->SetSprite(Theme::IconSprite(Theme::Icon::Play));
  playing->SetColor(Theme::kAccent);
  playing->gameObject()->SetActive(false);
  record->playingImage = playing->gameObject();
  SignBoard("SentenceBoard", recordRect, {0, 170}, {780, 72});
  record->recordText = SignText("SentenceText", recordRect, {0, 170}, {760, 60}, 40);
}

// The record button, with the ring that fills as the recording time runs and the voice effect.
void BuildRecordButton(Engine::Transform* recordRect, TalkSpeakingRecord* record) {
  auto* recordButton = Kit::Button("RecordButton", recordRect, {0, -170}, {120, 120});
  record->recordButton = recordButton;
  recordButton->targetGraphic->SetColor({0.9f, 0.35f, 0.35f, 1});
  Theme::SetIcon(recordButton, Theme::Icon::Record);
  record->recordAnimator = Kit::TriggerAnimator(
      recordButton->gameObject(), "RecordButton",
      {{"Idle", 0.3f, ""}, {"Recording", 0.3f, ""}, {"Disabled", 0.3f, ""}, {"Affordance", 1.0f, ""}});
  record->recordingTimeIndicatorImage = Kit::Image("Indicator", recordButton->transform(), {}, {130, 130});
  record->recordingTimeIndicatorImage->raycastTarget = false;
  EngineCore::UI::Theme::SetProp(record->recordingTimeIndicatorImage, EngineCore::UI::Theme::Prop::Ring,
                                 {1, 0.8f, 0.25f, 1});
  record->recordingTimeIndicatorImage->type = Engine::Image::Type::Filled;
  record->recordingTimeIndicatorImage->SetFillAmount(0);
  record->particles.push_back(Kit::Effect("Voice", recordButton->transform(), 0.5f));
}

// A button of the record panel with its icon and its animator's triggers.
Engine::Button* RecordPanelButton(const char* name, Engine::Transform* recordRect, Engine::Vector2 at,
                                  Engine::Vector2 size, Theme::Icon icon,
                                  Engine::Ref<Engine::Animator>& animator,
                                  const std::vector<Kit::TriggerClip>& triggers) {
  auto* button = Kit::Button(name, recordRect, at, size);
  Theme::SetIcon(button, icon);
  animator = Kit::TriggerAnimator(button->gameObject(), name, triggers);
  return button;
}

// The record panel, hidden from its start: the sentence, the record, play, next and done buttons,
// the stamp and the hand.
TalkSpeakingRecord* BuildRecordPanel(Engine::Transform* root) {
  auto* recordRect = Kit::Rect("RecordPanel", root, {}, {1000, 500});
  auto* record = recordRect->gameObject()->AddComponent<TalkSpeakingRecord>();
  record->animator = Kit::TriggerAnimator(recordRect->gameObject(), "RecordPanel", {{"RecordEnd", 0.5f, ""}});
  BuildSentence(recordRect, record);
  BuildRecordButton(recordRect, record);
  record->playButton =
      RecordPanelButton("PlayButton", recordRect, {-180, -170}, {90, 90}, Theme::Icon::Play,
                        record->playAnimator, {{"Normal", 0.3f, ""}, {"Disabled", 0.3f, ""}});
  record->nextButton = RecordPanelButton("NextButton", recordRect, {330, -170}, {110, 90}, Theme::Icon::Next,
                                         record->nextAnimator, {{"Affordance", 1.0f, ""}});
  record->doneButton = RecordPanelButton("DoneButton", recordRect, {330, -170}, {110, 90}, Theme::Icon::Check,
                                         record->doneAnimator, {{"Affordance", 1.0f, ""}});
  record->stampImage = Kit::Image("Stamp", recordRect, {250, 40}, {150, 150});
  record->stampImage->raycastTarget = false;
  // The stamps of the three grades: try again, good job, awesome.
  record->sprites = {Theme::IconSprite(Theme::Icon::Restart), Theme::IconSprite(Theme::Icon::Check),
                     Theme::IconSprite(Theme::Icon::Star)};
  record->stampImage->SetColor(Theme::kAccent);
  record->stampImage->gameObject()->SetActive(false);
  record->hand = Hand("RecordHand", recordRect);
  return record;
}

void Build(Engine::Scene) {
  auto stage = Kit::BuildStage<TalkSpeakingManager>({.manager = "GameManager", .canvasFirst = true});
  auto* m = stage.manager;
  m->resultPanel = BuildResultPanel(stage.root, m);
  m->quizPanel = BuildQuizPanel(stage.root);
  m->recordPanel = BuildRecordPanel(stage.root);
  m->backButton = stage.backButton;
  m->countingUI = stage.gauge;
  stage.Activate();
}

}  // namespace

void RegisterScene() {
  Engine::SceneManager::RegisterScene("Talk01_SpeakingActivity", &Build);
  Engine::SceneManager::RegisterScene("Talk02_SpeakingActivity", &Build);
  ContentRowLookup::Use<Orvane::MasterTableTalkSpeakingActivity>("MasterTableTalkSpeakingActivity");
}

}  // namespace TalkSpeaking
