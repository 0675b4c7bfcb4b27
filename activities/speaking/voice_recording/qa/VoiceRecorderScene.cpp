/*
 * Builds the test screen in code and registers the builder under the scene's name. The recorder's
 * object stays inactive while its references are filled in, and is switched on as the last step.
 * The effect buttons know only their snapshot and find the recorder through the shared callback.
 */
#include "activities/speaking/voice_recording/qa/VoiceRecorderScene.h"

#include <memory>
#include <string>

#include "activities/common/SceneKit.h"
#include "activities/speaking/voice_recording/qa/VoiceRecorder.h"
#include "engine/widgets/InputLimits.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"

namespace ExerciseQAEtc {

namespace Kit = Activities::SceneKit;

namespace {

void Build(Engine::Scene) {
  auto* canvas = Kit::Canvas("Canvas");
  auto* root = canvas->transform();
  auto* object = Engine::GameObject::Create("VoiceRecorder");
  // Kept inactive so that the recorder's Awake, which wires recordButton and looks up its label,
  // does not run before those references are set.
  object->SetActive(false);
  object->AddComponent<Engine::AudioSource>();
  auto* recorder = object->AddComponent<VoiceRecorder>();
  auto* input = Kit::Rect("TargetTranscript", root, {0, 180}, {600, 60})->gameObject();
  recorder->targetTranscriptInput = input->AddComponent<Engine::InputField>();
  recorder->targetTranscriptInput->characterLimit = InputLimits::kText;
  auto* record = Kit::Button("RecordButton", root, {0, 80}, {200, 80});
  Kit::Text("Label", record->transform(), {}, {200, 80})->SetText("Record");
  recorder->recordButton = record;
  recorder->predictedTranscriptLabel = Kit::Text("Predicted", root, {0, -40}, {800, 120});
  recorder->errorLabel = Kit::Text("Error", root, {0, -140}, {800, 60});
  auto* indicator = Kit::Image("ActivityIndicator", root, {150, 80}, {40, 40});
  // Hidden at first; the recorder shows it after a successful start and hides it when the
  // recognizer completes.
  indicator->gameObject()->SetActive(false);
  recorder->activityIndicator = indicator->gameObject();
  // The mixer and its effects are scene content: a dry replay, a small room and a large hall.
  auto mixer = Engine::AudioMixer::Create("VoiceEffects");
  mixer->ExposeParameter("Reverb", 0);
  mixer->AddSnapshot("Dry", {{"Reverb", 0}});
  mixer->AddSnapshot("Room", {{"Reverb", 0.4f}});
  mixer->AddSnapshot("Hall", {{"Reverb", 0.9f}});
  recorder->mixer = mixer;
  const char* snapshots[] = {"Dry", "Room", "Hall"};
  for (int i = 0; i < 3; ++i) {
    // The index gives the x position: -200, 0 and 200 for Effect0, Effect1 and Effect2.
    auto* button = Kit::Button("Effect" + std::to_string(i), root, {-200.0f + 200.0f * i, -220}, {120, 60});
    auto* effect = button->gameObject()->AddComponent<AudioEffectButton>();
    // The click handler reads the snapshot when tapped, so it can be set after the component is
    // added.
    effect->snapshot = mixer->FindSnapshot(snapshots[i]);
  }
  object->SetActive(true);
}

}  // namespace

void RegisterScene() { Engine::SceneManager::RegisterScene("Exercise_QA_Etc", &Build); }

}  // namespace ExerciseQAEtc
