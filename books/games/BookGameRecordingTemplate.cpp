/*
 * Builds in code the object tree of the recording game and the audio mixer that its effect panel
 * draws on. The mixer has to exist first: BuildRecordingTemplate looks up snapshots and the voice
 * group by the names that MakeVoiceMixer gave them, and does without them when handed a null
 * mixer. The builder hangs its parts under one inactive root and stores a pointer to each main
 * part in the root's BookGameRecordingPrefab, through which the game reaches them.
 */
#include "books/games/BookGameRecordingTemplate.h"

#include "activities/common/SceneKit.h"
#include "books/games/BookGameRecording.h"
#include "platform/ui/Toggle.h"

namespace VeskBook2::Game {

namespace Kit = Activities::SceneKit;

namespace {

// The position in this list ties everything together: it picks the settings row, the snapshot and,
// for the first four, the toggle and its EffectType. Reorder one and the others must follow.
// Helium has a snapshot but no toggle, because the toggle loop stops at four.
constexpr const char* kEffectNames[] = {"Default", "Chipmunk", "Monster", "Vibration", "Helium"};

// A face sits at the centre of its parent, so faces made under the same parent cover one another
// exactly.
Engine::Button* Face(const char* name, const char* label, Engine::Transform* parent) {
  auto* button = Kit::Button(name, parent, {}, {220, 220});
  auto* text = Kit::Text("Label", button->transform(), {}, {220, 80});
  text->SetText(label);
  text->SetFontSize(40);
  return button;
}

}  // namespace

// The exposed parameters start at 1 and 0, the same values as the Default snapshot, so the mixer
// begins in the Default state before a snapshot is chosen.
std::shared_ptr<Engine::AudioMixer> MakeVoiceMixer() {
  auto mixer = Engine::AudioMixer::Create("BookVoiceMixer");
  mixer->AddGroup("Voice");
  mixer->ExposeParameter("VoicePitch", 1);
  mixer->ExposeParameter("VoiceTremolo", 0);
  // Pitch and tremolo depth of each effect.
  const float settings[][2] = {{1, 0}, {1.6f, 0}, {0.6f, 0}, {1, 0.8f}, {1.3f, 0}};
  // Row i belongs to name i: Chipmunk gets pitch 1.6 and no tremolo, Vibration keeps pitch 1 with
  // a tremolo of 0.8.
  for (int i = 0; i < 5; ++i)
    mixer->AddSnapshot(kEffectNames[i], {{"VoicePitch", settings[i][0]}, {"VoiceTremolo", settings[i][1]}});
  return mixer;
}

Engine::GameObject* BuildRecordingTemplate(Engine::Transform* parent, const RecordingTemplateClips& clips,
                                           std::shared_ptr<Engine::AudioMixer> mixer) {
  auto* root = Kit::Rect("BookGameRecordingPrefab", parent, {}, {2048, 1152});
  // Switched off before the first component is added, so the parts are wired up while the tree is
  // inactive. Nothing below switches it on again.
  root->gameObject()->SetActive(false);
  auto* prefab = root->gameObject()->AddComponent<BookGameRecordingPrefab>();
  prefab->narrationClips = {clips.narration[0], clips.narration[1], clips.narration[2]};
  prefab->effectClips = {clips.affordance};

  // The record button: the indicator ring behind its three faces.
  auto* buttonRect = Kit::Rect("RecordButton", root, RecordButtonPosition, {260, 260});
  auto* indicator = Kit::Image("Indicator", buttonRect, {}, {260, 260});
  indicator->SetColor(Engine::Color(1, 0.45f, 0.3f, 1));
  indicator->SetFillAmount(0);
  // The ring belongs to the button: a tap on it keeps the effect panel open.
  indicator->raycastTarget = true;
  auto* recordButton = buttonRect->gameObject()->AddComponent<RecordButton>();
  // Braced initialisers run left to right, so the faces become siblings in this order, after the
  // indicator and therefore in front of it. At 220 units over the 260-unit ring they leave a rim
  // of 20 units visible on each side.
  recordButton->buttons = {Face("IdleButton", "Record", buttonRect), Face("RecordingButton", "Stop", buttonRect),
                           Face("NarratingButton", "Listen", buttonRect)};
  recordButton->recordingTimeIndicatorImage = indicator;
  recordButton->idleAnimator = Kit::TriggerAnimator(buttonRect->gameObject(), "RecordButton", {{"Affordance", 0.6f}});
  prefab->recordButton = recordButton;

  // The voice particles around the button.
  prefab->voiceParticle = Kit::Effect("VoiceParticle", buttonRect, 0.5f);
  prefab->voiceParticle->main.loop = true;

  // The countdown.
  auto* counterRect = Kit::Rect("Counter", root, {0, 100}, {320, 320});
  auto* counter = counterRect->gameObject()->AddComponent<Counter>();
  counter->countClip = clips.count;
  // The digits go in ascending order, so images[0] is "1" and images[2] is "3". They lie on top of
  // each other and take no raycasts.
  for (const char* digit : {"1", "2", "3"}) {
    auto* image = Kit::Image(std::string("Count") + digit, counterRect, {}, {320, 320});
    image->raycastTarget = false;
    auto* text = Kit::Text("Digit", image->transform(), {}, {320, 320});
    text->SetText(digit);
    text->SetFontSize(200);
    counter->images.emplace_back(image);
  }
  prefab->counter = counter;

  // The effect panel at the right edge; all toggles may be off.
  auto* panelRect = Kit::Rect("AudioEffector", root, EffectPanelPosition, {300, 900});
  auto* panel = panelRect->gameObject()->AddComponent<AudioEffector>();
  panel->animator = Kit::TriggerAnimator(panelRect->gameObject(), "AudioEffector",
                                         {{"Open", 0.5f}, {"Close", 0.5f}, {"Affordance", 0.6f}});
  auto* group = panelRect->gameObject()->AddComponent<Engine::ToggleGroup>();
  group->allowSwitchOff = true;
  panel->group = group;
  panel->mixer = mixer;
  // Without a mixer the list still gets five entries, all null, so an effect's number remains a
  // valid index into it.
  for (int i = 0; i < 5; ++i) panel->snapshots.push_back(mixer ? mixer->FindSnapshot(kEffectNames[i]) : nullptr);
  // The toggles are centred on the panel: i = 0 to 3 gives y = 300, 100, -100 and -300. At a
  // height of 170 and a spacing of 200, a gap of 30 stays between neighbours.
  for (int i = 0; i < 4; ++i) {
    auto* image = Kit::Image(std::string(kEffectNames[i]) + "Toggle", panelRect,
                             {0, (1.5f - static_cast<float>(i)) * EffectToggleSpacing}, {240, 170});
    auto* check = Kit::Image("Checkmark", image->transform(), {}, {250, 180});
    check->SetColor(Engine::Color(1, 0.85f, 0.2f, 0.6f));
    check->raycastTarget = false;
    auto* label = Kit::Text("Label", image->transform(), {}, {240, 80});
    label->SetText(kEffectNames[i]);
    label->SetFontSize(36);
    auto* toggle = image->gameObject()->AddComponent<Engine::Toggle>();
    toggle->targetGraphic = image;
    toggle->graphic = check;
    toggle->SetGroup(group);
    // The toggles start off and locked. The state is set without notification so that building the
    // template does not raise a change event.
    toggle->SetIsOnWithoutNotify(false);
    toggle->SetInteractable(false);
    auto* effect = image->gameObject()->AddComponent<AudioEffectToggle>();
    // The loop index becomes the effect type, which holds only while EffectType is numbered in the
    // order of kEffectNames.
    effect->effectType = static_cast<EffectType>(i);
    panel->toggles.emplace_back(effect);
  }
  prefab->audioEffector = panel;

  // The recorder and its replay source, played through the voice group.
  auto* recorderObject = Engine::GameObject::Create("VoiceRecorder", root);
  recorderObject->AddComponent<Engine::RectTransform>();
  auto* source = recorderObject->AddComponent<Engine::AudioSource>();
  source->playOnAwake = false;
  // With no mixer, or no matching group, the source keeps its default output.
  if (mixer)
    if (auto groups = mixer->FindMatchingGroups("Voice"); !groups.empty()) source->outputAudioMixerGroup = groups.front();
  auto* recorder = recorderObject->AddComponent<VoiceRecorder>();
  recorder->audioPlayer = panel;
  recorder->devicesText = Kit::Text("DevicesText", root, {-700, 500}, {500, 60});
  prefab->voiceRecorder = recorder;

  // The tutorial hand on the button.
  auto* hand = Kit::Image("TutorialHand", root, RecordButtonPosition + Engine::Vector2{60, -60}, {120, 120});
  // The hand overlaps the record button, so it must not catch the taps meant for it.
  hand->raycastTarget = false;
  auto controller = Kit::TriggerController("Cursor", {{"fadein", 0.3f}, {"fadeout", 0.3f}});
  controller->AddParameter("type", Engine::AnimatorControllerParameterType::Int);
  auto* handAnimator = hand->gameObject()->AddComponent<Engine::Animator>();
  handAnimator->set_runtimeAnimatorController(controller);
  auto* cursor = hand->gameObject()->AddComponent<Common::Cursor>();
  cursor->image = hand;
  cursor->animator = handAnimator;
  prefab->tutorialHand = cursor;
  return root->gameObject();
}

}  // namespace VeskBook2::Game
