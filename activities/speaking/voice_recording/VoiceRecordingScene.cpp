#include "activities/speaking/voice_recording/VoiceRecordingScene.h"

#include "activities/common/SceneKit.h"
#include "activities/speaking/voice_recording/VoiceRecordingManager.h"
#include "engine/widgets/Cursor.h"
#include "engine/widgets/Theme.h"
#include "engine/widgets/ThemeIcons.h"
#include "engine/widgets/ThemeProps.h"
#include "lessons/launch/ContentRowLookup.h"
#include "masterdata/rhyme/RhymeContentTables.h"
#include "masterdata/talk/TalkContentTables.h"
#include "masterdata/zentri/tracing/TracingTables.h"
#include "platform/scene/SceneManager.h"

using Lessons::ContentRowLookup;

namespace Common::VoiceRecording {

namespace Kit = Activities::SceneKit;
namespace Theme = EngineCore::UI::Theme;

namespace {

Engine::Button* PromptedButton(const char* name, Engine::Transform* parent, Engine::Vector2 at,
                               Theme::Icon icon, Engine::Ref<Engine::Animator>& animator) {
  auto* button = Kit::Button(name, parent, at, {120, 120});
  animator = Kit::TriggerAnimator(button->gameObject(), name, {{"Affordance", 1.0f, ""}});
  Theme::SetIcon(button, icon);
  return button;
}

template <ProjectType Type>
void Build(Engine::Scene) {
  auto* canvas = Kit::Canvas("Canvas");
  auto* root = canvas->transform();
  auto* managerObject = Engine::GameObject::Create("GameManager");
  managerObject->SetActive(false);
  auto* m = managerObject->AddComponent<VoiceRecordingManager>(Type);

  auto* keyword = Kit::Button("KeywordButton", root, {0, 80}, {300, 300});
  m->keywordButton = keyword;
  m->keywordImage = Kit::Image("Keyword", keyword->transform(), {}, {280, 280});
  m->keywordImage->raycastTarget = false;
  // Shown once the row gives it the keyword's picture.
  m->keywordImage->SetEnabled(false);
  m->playingImage = Kit::Image("Playing", keyword->transform(), {120, 120}, {40, 40});
  m->playingImage->raycastTarget = false;
  m->playingImage->SetSprite(EngineCore::UI::Theme::IconSprite(EngineCore::UI::Theme::Icon::Play));
  m->playingImage->SetColor(EngineCore::UI::Theme::kAccent);

  auto* record = Kit::Button("RecordButton", root, {0, -180}, {140, 140});
  m->recordButton = record;
  record->targetGraphic->SetColor({0.9f, 0.35f, 0.35f, 1});
  Theme::SetIcon(record, Theme::Icon::Record);
  m->recordAnimator =
      Kit::TriggerAnimator(record->gameObject(), "RecordButton",
                           {{"Idle", 0.3f, ""}, {"Recording", 0.3f, ""}, {"Affordance", 1.0f, ""}});
  m->recordingTimeIndicatorImage = Kit::Image("Indicator", record->transform(), {}, {150, 150});
  m->recordingTimeIndicatorImage->raycastTarget = false;
  // A ring round the button that fills as the recording time runs.
  EngineCore::UI::Theme::SetProp(m->recordingTimeIndicatorImage, EngineCore::UI::Theme::Prop::Ring,
                                 {1, 0.8f, 0.25f, 1});
  m->recordingTimeIndicatorImage->type = Engine::Image::Type::Filled;
  m->recordingTimeIndicatorImage->SetFillAmount(0);
  m->particles.push_back(Kit::Effect("Voice", record->transform(), 0.5f));

  m->playButton = Kit::IconButton("PlayButton", root, {-200, -180}, {100, 100}, Theme::Icon::Play);
  m->saveButton = Kit::IconButton("SaveButton", root, {200, -180}, {100, 100}, Theme::Icon::Check);
  m->nextButton = PromptedButton("NextButton", root, {400, -180}, Theme::Icon::Next, m->nextAnimator);
  m->doneButton = PromptedButton("DoneButton", root, {400, -180}, Theme::Icon::Check, m->doneAnimator);

  auto* counterRect = Kit::Rect("NumberCounter", root, {400, 200}, {100, 60});
  Kit::Text("Count", counterRect, {}, {120, 60})->SetFontSize(40);
  m->numberCounter = counterRect->gameObject()->AddComponent<Common::NumberCounter>();

  m->result = Kit::Image("Result", root, {0, 80}, {300, 300});
  m->result->raycastTarget = false;
  m->resultSprites = {Theme::IconSprite(Theme::Icon::Restart), Theme::IconSprite(Theme::Icon::Check),
                      Theme::IconSprite(Theme::Icon::Star)};
  m->result->SetSprite(m->resultSprites.back());
  m->result->SetColor({1, 0.8f, 0.2f, 1});
  m->result->gameObject()->SetActive(false);
  auto* hand = Kit::HandImage("Hand", root, {}, {60, 60});
  hand->gameObject()->AddComponent<Common::Cursor>();
  hand->gameObject()->SetActive(false);
  m->hand = hand->gameObject();
  m->backButton = Kit::BackButton(root);
  managerObject->SetActive(true);
}

}  // namespace

void RegisterScene() {
  Engine::SceneManager::RegisterScene("Exercise_Talk1_VoiceRecording", &Build<ProjectType::TALK_1>);
  Engine::SceneManager::RegisterScene("Exercise_Talk2_VoiceRecording", &Build<ProjectType::TALK_2>);
  Engine::SceneManager::RegisterScene("Exercise_rh01_VoiceRecording", &Build<ProjectType::RHYME_1>);
  Engine::SceneManager::RegisterScene("Exercise_rh02_VoiceRecording", &Build<ProjectType::RHYME_2>);
  Engine::SceneManager::RegisterScene("Exercise_Zentri_VoiceRecording", &Build<ProjectType::ZENTRI_1>);
  Engine::SceneManager::RegisterScene("Exercise_ZentriStem_VoiceRecording", &Build<ProjectType::ZENTRI_STEM>);
  Engine::SceneManager::RegisterScene("Exercise_ZentriNature_VoiceRecording",
                                      &Build<ProjectType::ZENTRI_NATURE>);
  ContentRowLookup::Use<Orvane::MasterTableTalkVoiceRecording>("MasterTableTalkVoiceRecording");
  ContentRowLookup::Use<Orvane::MasterTableRhymeVoiceRecording>("MasterTableRhymeVoiceRecording");
  ContentRowLookup::Use<Orvane::MasterTableZentriVoiceRecording>("MasterTableZentriVoiceRecording");
}

}  // namespace Common::VoiceRecording
