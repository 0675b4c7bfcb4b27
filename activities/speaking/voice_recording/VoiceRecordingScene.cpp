/*
 * Builds the voice-recording scenes in code from a single template, instantiated once per project
 * type and registered under each scene's name. The helpers each create a widget, attach the
 * matching part to the widget's own object and fill in its references. Build then hands the
 * finished parts to the manager's fields and activates the stage as its last step, once everything
 * is wired. RegisterScene also makes the three series' content tables known to the row lookup.
 */
#include "activities/speaking/voice_recording/VoiceRecordingScene.h"

#include "activities/common/ActivityStage.h"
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

// Serves both next and done, which are the same part with different icons. The "Affordance"
// trigger has to keep this name, since the idle prompt fires it.
NextButton* PromptedButton(const char* name, Engine::Transform* parent, Engine::Vector2 at,
                           Theme::Icon icon) {
  auto* button = Kit::Button(name, parent, at, {120, 120});
  auto* part = button->gameObject()->AddComponent<NextButton>();
  part->button = button;
  part->animator = Kit::TriggerAnimator(button->gameObject(), name, {{"Affordance", 1.0f, ""}});
  Theme::SetIcon(button, icon);
  return part;
}

// Works for a part that has a `button` field. The part sits on the button's own object, and the
// reference is set here so that it need not be searched for.
template <class Part>
Part* PartOf(Engine::Button* button) {
  auto* part = button->gameObject()->AddComponent<Part>();
  part->button = button;
  return part;
}

// The keyword's picture, a tap on which plays the keyword, with its playing mark.
KeywordButton* BuildKeywordButton(Engine::Transform* root) {
  auto* keywordButton = Kit::Button("KeywordButton", root, {0, 80}, {300, 300});
  auto* keyword = PartOf<KeywordButton>(keywordButton);
  keyword->image = Kit::Image("Keyword", keywordButton->transform(), {}, {280, 280});
  // The picture covers all but a 10-unit rim of the 300-unit button, so it is left out of touch
  // hits, which then land on the button itself.
  keyword->image->raycastTarget = false;
  // Shown once the row gives it the keyword's picture.
  keyword->image->SetEnabled(false);
  keyword->playingImage = Kit::Image("Playing", keywordButton->transform(), {120, 120}, {40, 40});
  keyword->playingImage->raycastTarget = false;
  keyword->playingImage->SetSprite(EngineCore::UI::Theme::IconSprite(EngineCore::UI::Theme::Icon::Play));
  keyword->playingImage->SetColor(EngineCore::UI::Theme::kAccent);
  return keyword;
}

// The record button, with the ring that fills as the recording time runs and the voice effect.
RecordButton* BuildRecordButton(Engine::Transform* root) {
  auto* recordButton = Kit::Button("RecordButton", root, {0, -180}, {140, 140});
  auto* record = PartOf<RecordButton>(recordButton);
  recordButton->targetGraphic->SetColor({0.9f, 0.35f, 0.35f, 1});
  Theme::SetIcon(recordButton, Theme::Icon::Record);
  // The first two triggers bear the names of the button's states and the third is the idle
  // prompt's; renaming one here alone would break the match.
  record->animator =
      Kit::TriggerAnimator(recordButton->gameObject(), "RecordButton",
                           {{"Idle", 0.3f, ""}, {"Recording", 0.3f, ""}, {"Affordance", 1.0f, ""}});
  // At 150 units around a 140-unit button, the ring stands out by 5 on each side.
  record->recordingTimeIndicatorImage = Kit::Image("Indicator", recordButton->transform(), {}, {150, 150});
  record->recordingTimeIndicatorImage->raycastTarget = false;
  EngineCore::UI::Theme::SetProp(record->recordingTimeIndicatorImage, EngineCore::UI::Theme::Prop::Ring,
                                 {1, 0.8f, 0.25f, 1});
  // The fill amount only shows on an image of the Filled type; it starts at 0, so no ring is seen
  // before a recording.
  record->recordingTimeIndicatorImage->type = Engine::Image::Type::Filled;
  record->recordingTimeIndicatorImage->SetFillAmount(0);
  record->particles.push_back(Kit::Effect("Voice", recordButton->transform(), 0.5f));
  return record;
}

// The stamp of the recording's grade, hidden.
Result* BuildResult(Engine::Transform* root) {
  // The stamp has the place and size of the keyword button, so it appears over the keyword's
  // picture.
  auto* stamp = Kit::Image("Result", root, {0, 80}, {300, 300});
  stamp->raycastTarget = false;
  auto* result = stamp->gameObject()->AddComponent<Result>();
  result->image = stamp;
  // The order must follow Result::Type, because the grade is the index: 0 gives Restart, 1 Check
  // and 2 Star.
  result->sprites = {Theme::IconSprite(Theme::Icon::Restart), Theme::IconSprite(Theme::Icon::Check),
                     Theme::IconSprite(Theme::Icon::Star)};
  stamp->SetSprite(result->sprites.back());
  stamp->SetColor({1, 0.8f, 0.2f, 1});
  // The whole object is switched off, not just the image; its active state tells whether the stamp
  // is showing.
  stamp->gameObject()->SetActive(false);
  return result;
}

// The type is a template argument, so each instance is a plain function that can be registered
// without carrying any state.
template <ProjectType Type>
void Build(Engine::Scene) {
  auto stage = Kit::BuildStage({.manager = "GameManager", .canvasFirst = true, .gauge = false});
  auto* root = stage.root;
  // The info setter shares the manager's object, and both must get the same type: one picks the
  // content by it, the other is constructed with it.
  auto* info = stage.managerObject->AddComponent<InfoSetter>();
  info->projectType = Type;
  auto* m = stage.managerObject->AddComponent<VoiceRecordingManager>(Type);
  m->infoSetter = info;
  m->keywordButton = BuildKeywordButton(root);
  m->recordButton = BuildRecordButton(root);
  m->playButton =
      PartOf<PlayButton>(Kit::IconButton("PlayButton", root, {-200, -180}, {100, 100}, Theme::Icon::Play));
  m->saveButton =
      PartOf<SaveButton>(Kit::IconButton("SaveButton", root, {200, -180}, {100, 100}, Theme::Icon::Check));
  // Next and done share one spot, which works because they are not shown together: done replaces
  // next on the last keyword.
  m->nextButton = PromptedButton("NextButton", root, {400, -180}, Theme::Icon::Next);
  m->doneButton = PromptedButton("DoneButton", root, {400, -180}, Theme::Icon::Check);
  auto* counterRect = Kit::Rect("NumberCounter", root, {400, 200}, {100, 60});
  Kit::Text("Count", counterRect, {}, {120, 60})->SetFontSize(40);
  m->numberCounter = counterRect->gameObject()->AddComponent<Common::NumberCounter>();
  m->result = BuildResult(root);
  auto* hand = Kit::HandImage("Hand", root, {}, {60, 60});
  hand->gameObject()->AddComponent<Common::Cursor>();
  // The hand starts switched off, and the manager holds its object rather than the image, so it
  // can switch the whole hand on.
  hand->gameObject()->SetActive(false);
  m->hand = hand->gameObject();
  m->backButton = stage.backButton;
  stage.Activate();
}

}  // namespace

// A new project type needs its own line here to be reachable. READ and SOUND have none, and the
// tests expect them to have no content table either.
void RegisterScene() {
  Engine::SceneManager::RegisterScene("Exercise_Talk1_VoiceRecording", &Build<ProjectType::TALK_1>);
  Engine::SceneManager::RegisterScene("Exercise_Talk2_VoiceRecording", &Build<ProjectType::TALK_2>);
  Engine::SceneManager::RegisterScene("Exercise_rh01_VoiceRecording", &Build<ProjectType::RHYME_1>);
  Engine::SceneManager::RegisterScene("Exercise_rh02_VoiceRecording", &Build<ProjectType::RHYME_2>);
  Engine::SceneManager::RegisterScene("Exercise_Zentri_VoiceRecording", &Build<ProjectType::ZENTRI_1>);
  Engine::SceneManager::RegisterScene("Exercise_ZentriStem_VoiceRecording", &Build<ProjectType::ZENTRI_STEM>);
  Engine::SceneManager::RegisterScene("Exercise_ZentriNature_VoiceRecording",
                                      &Build<ProjectType::ZENTRI_NATURE>);
  // Seven scenes need only three tables, as the scenes of one series share theirs. Each name is
  // given as text beside its type, so the two must be changed together.
  ContentRowLookup::Use<Orvane::MasterTableTalkVoiceRecording>("MasterTableTalkVoiceRecording");
  ContentRowLookup::Use<Orvane::MasterTableRhymeVoiceRecording>("MasterTableRhymeVoiceRecording");
  ContentRowLookup::Use<Orvane::MasterTableZentriVoiceRecording>("MasterTableZentriVoiceRecording");
}

}  // namespace Common::VoiceRecording
