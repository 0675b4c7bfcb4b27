/*
 * Runs attempts of RecordManager in a small built scene, with a socket peer as the recognizer and
 * a microphone fed from audio data, and checks grades, stamps, timing and button state through the
 * public interface. The order matters: the service is chosen first with UseSocket or UseNoSocket,
 * then BuildScene creates the objects, then Arm starts the routine on a separate caller. From
 * there the tests step frames until the manager reports the state they wait for. The last test
 * uses none of this and covers a scene that has no button.
 */
#include "activities/common/recorder/RecordManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "activities/common/ActivitySceneTest.h"
#include "activities/common/SceneKit.h"
#include "activities/common/recorder/SpeakingTest.h"
#include "engine/sound/SoundManager.h"
#include "platform/assets/AudioClip.h"
#include "platform/device/Application.h"
#include "platform/device/Toast.h"
#include "platform/runtime/Log.h"
#include "platform/scene/GameObject.h"
#include "services/servers/SentenceRecognizer.h"
#include "tests/peers/TempFolder.h"

namespace Speaking {
namespace {

namespace Kit = Activities::SceneKit;

// Runs a caller's routines.
struct Caller : Engine::MonoBehaviour {};

// The fixture holds plain pointers into the scene, good only while that scene lives. BuildScene
// overwrites them on a rebuild, except for stamps, which it appends to and which must be emptied
// first.
class RecordManagerTest : public SpeakingTest::SpeakingWorld {
 protected:
  // The scene of a recorder; the recognizer takes the socket's address as it is built.
  void BuildScene() {
    ActivityTest::AddSoundManager();
    auto* canvas = Kit::Canvas("Canvas");
    auto* tap = Kit::Button("RecordButton", canvas->transform());
    Kit::TriggerAnimator(tap->gameObject(), "RecordButton",
                         {{"Normal", 0.2f, ""}, {"Selected", 0.2f, ""}, {"Disabled", 0.2f, ""}});
    button = tap->gameObject()->AddComponent<RecordButton>();
    indicator = Kit::Image("Indicator", tap->transform());
    button->recordingTimeIndicatorImage = indicator;
    auto* bubble = Kit::Rect("Bubble", tap->transform());
    bubbleText = Kit::Text("BubbleText", bubble);
    // Hidden at the start, so a bubble found active later was opened by the recorder.
    bubble->gameObject()->SetActive(false);
    button->speechBubble = bubble->gameObject();
    // The order is the grade: ShowResult uses the grade as an index, and ShownStamp returns the
    // same index.
    for (const char* name : {"TryAgain", "Good", "Awesome"}) {
      auto* stamp = Kit::Image(name, canvas->transform())->gameObject();
      stamp->SetActive(false);
      stamps.push_back(stamp);
    }
    auto* object = Engine::GameObject::Create("RecordManager");
    // The button has to exist by now, because Awake runs as the component is added and looks for
    // it just once.
    manager = object->AddComponent<RecordManager>();
    for (auto* stamp : stamps) manager->scoreStamp.push_back(stamp);
    caller = Engine::GameObject::Create("Caller")->AddComponent<Caller>();
  }

  // An armed attempt at `text`, as a game runs it; ends when the attempt is done.
  Engine::RoutineHandle Arm(const std::string& text) {
    // Set before the routine starts: SettingRecord clicks the button itself, and without this flag
    // the click would merely toggle it to Disabled.
    manager->EnterRecord = true;
    return caller->StartRoutine(manager->SettingRecord(text));
  }
  // The grade of the stamp shown, or -1.
  int ShownStamp() const {
    for (int i = 0; i < 3; ++i)
      if (stamps[i]->activeSelf()) return i;
    return -1;
  }
  // Steps until the attempt has shown its stamp; the stamp's grade.
  int StampOfAttempt() {
    int shown = -1;
    EXPECT_TRUE(StepUntil([&] {
      // The first stamp seen is kept, because ShowResult hides it again before Done; once IsDone
      // holds, ShownStamp already gives -1.
      if (shown < 0) shown = ShownStamp();
      return manager->IsDone();
    }));
    return shown;
  }

  RecordButton* button = nullptr;
  Engine::Image* indicator = nullptr;
  Engine::Text* bubbleText = nullptr;
  std::vector<Engine::GameObject*> stamps;
  RecordManager* manager = nullptr;
  Caller* caller = nullptr;
};

TEST_F(RecordManagerTest, EachAttemptIsGradedFromWhatTheChildWasHeardToSay) {
  auto& peer = UseSocket();
  BuildScene();
  struct Case {
    const char* target;
    const char* heard;
    int grade;
  };
  // The grades follow from edits over the shorter length: "cat" and "cats" give 1 - 1/3, about
  // 0.67, so grade 1; "elephant" and "a" need 7 edits over length 1, which is capped and gives 0;
  // "house" and "mouse" give 1 - 1/5 = 0.8, just enough for grade 2.
  const Case cases[] = {{"Apple.", "apple", 2},
                        {"cat", "cats", 1},
                        {"elephant", "a", 0},
                        {"house", "mouse", 2},
                        {"book", "back", 1}};
  for (auto [target, heard, grade] : cases) {
    peer.SetHeard(heard);
    auto armed = Arm(target);
    EXPECT_EQ(bubbleText->text(), target);
    EXPECT_EQ(StampOfAttempt(), grade) << target << " / " << heard;
    EXPECT_EQ(manager->LastGrade(), grade);
    EXPECT_EQ(ShownStamp(), -1) << "the stamp is hidden again";
    // The armed routine looks at isDone_ once per frame, so it needs one more frame to notice the
    // end.
    Step();
    EXPECT_FALSE(armed.IsRunning()) << "the armed routine ends once the attempt is done";
    EXPECT_FALSE(button->button->interactable()) << "until the caller resets";
    manager->ResetRecord();
    EXPECT_TRUE(button->button->interactable());
    EXPECT_EQ(bubbleText->text(), "");
    EXPECT_FALSE(button->speechBubble->activeSelf());
  }
  auto sessions = peer.Sessions(std::size(cases));
  ASSERT_EQ(sessions.size(), std::size(cases));
  for (size_t i = 0; i < sessions.size(); ++i) {
    // The recognizer receives the target as written, "Apple." with its capital and full stop;
    // normalizing belongs to the scoring alone.
    EXPECT_EQ(sessions[i].targetTranscript, cases[i].target);
    EXPECT_EQ(sessions[i].sampleRate, 16000);
    EXPECT_TRUE(sessions[i].ended);
    // The message is evaluated only when the check fails, so violations[0] is not read from an
    // empty list.
    EXPECT_TRUE(sessions[i].violations.empty()) << sessions[i].violations[0];
  }
}

// espeak-ng's US voice says `sentence` into a WAV at the rate the app records (resampled by sox); an empty
// sentence is a second of silence.
std::string Spoken(const Peers::TempFolder& folder, const std::string& name, const std::string& sentence) {
  std::string said = folder / (name + "-22k.wav"), wav = folder / (name + ".wav");
  if (sentence.empty()) {
    Engine::Files::WriteAllBytes(wav,
                                 Engine::AudioCodec::EncodeWav(std::vector<float>(16000, 0.0f), 1, 16000));
    return wav;
  }
  // The sentence stands in single quotes for the shell, so it must not contain an apostrophe;
  // those in the table below have none.
  std::string say = "espeak-ng -v en-us -s 140 -w '" + said + "' '" + sentence + "'";
  std::string resample = "sox '" + said + "' -r 16000 -c 1 -b 16 '" + wav + "'";
  // A missing program or a failed run is reported here, but the path is still returned and the
  // test goes on.
  EXPECT_EQ(std::system(say.c_str()), 0) << say;
  EXPECT_EQ(std::system(resample.c_str()), 0) << resample;
  return wav;
}

// The services hear espeak-ng's recordings through the app's stream: each target sentence said
// gets the top stamp and is heard as said; another sentence of the table, or silence, is not
// heard as the target and gets a lower stamp.
TEST_F(RecordManagerTest, TheRecognizerHearsTheTargetSentenceAndTellsAnotherOrSilenceApart) {
  auto& peer = UseSocket();
  peer.SetRecognizer(std::make_shared<Peers::SentenceRecognizer>());
  BuildScene();
  Peers::TempFolder folder;
  const char* sentences[] = {"I like red apples.", "The cat is on the mat.", "Can you see the big dog?"};
  struct Case {
    int target;
    int said;  // -1: silence
  };
  // Both numbers index the sentences: {0, 1} asks for the apples while the microphone hears the
  // cat.
  const Case cases[] = {{0, 0}, {0, 1}, {0, -1}, {1, 1}, {1, 2}, {2, 2}, {2, 0}};
  size_t attempts = 0;
  for (auto [target, said] : cases) {
    // The name depends only on what is said, so a later case with the same sentence writes the
    // same file again.
    std::string name = "said" + std::to_string(said);
    std::string what = said < 0 ? "" : sentences[said];
    // The microphone hears the recording once, then silence.
    Engine::Microphone::SetDevices({Engine::MicrophoneDevice{
        "mic", 16000, 48000, Engine::ClipCaptureSource::FromFile(Spoken(folder, name, what), false)}});
    Arm(sentences[target]);
    int stamp = StampOfAttempt();
    manager->ResetRecord();
    // Each case makes one session, so after the n-th attempt the last of n sessions is the one to
    // examine.
    auto session = peer.Sessions(++attempts).back();
    std::string label = std::string(sentences[target]) + " / " + (said < 0 ? "silence" : what);
    // An assertion rather than an expectation, since the optional is dereferenced below.
    ASSERT_TRUE(session.finalTranscript) << label;
    EXPECT_TRUE(session.violations.empty()) << session.violations[0];
    std::string words;
    // Builds the form in which a full match is reported: the target's words joined by single
    // spaces.
    for (const auto& w : Peers::SentenceRecognizer::Words(sentences[target]))
      words += (words.empty() ? "" : " ") + w;
    if (said == target) {
      EXPECT_EQ(*session.finalTranscript, words) << label;
      EXPECT_EQ(stamp, 2) << label;
    } else {
      EXPECT_NE(*session.finalTranscript, words) << label;
      EXPECT_LT(stamp, 2) << label;
    }
    // Silence has to give an empty transcript, not a missing one; CalculateScore returns 0 for it,
    // hence grade 0.
    if (said < 0) {
      EXPECT_EQ(*session.finalTranscript, "") << label;
      EXPECT_EQ(stamp, 0) << label;
    }
  }
}

// Disabled, the component stops its routines; with the app's root object it also stops the
// root's delayed action and every sound, without it the sounds play on.
TEST_F(RecordManagerTest, DisablingStopsTheSoundsOnlyWithTheRootObject) {
  UseSocket();
  BuildScene();
  // 48000 samples at 16000 a second make three seconds, long enough that the clip does not simply
  // run out during the checks.
  auto clip = Engine::AudioClip::FromSamples("tune", std::vector<float>(48000, 0.1f), 1, 16000);
  auto playing = [] {
    for (auto* source : SoundManager::Instance()->AudioSource())
      if (source && source->isPlaying()) return true;
    return false;
  };
  SoundManager::Play(clip);
  Step();
  ASSERT_TRUE(playing());
  manager->SetEnabled(false);
  EXPECT_TRUE(playing()) << "no root object: the sounds play on";
  // Enabled again so that the next SetEnabled(false) is a real change and runs OnDisable a second
  // time.
  manager->SetEnabled(true);

  std::vector<std::string> calls;
  ActivityTest::RecordRootCalls(calls, true);
  manager->SetEnabled(false);
  EXPECT_FALSE(playing());
  // The whole list is compared, so a second stop or any other recorded call on the root would fail
  // too.
  EXPECT_EQ(calls, std::vector<std::string>{"stopDelay"});
}

TEST_F(RecordManagerTest, ARecordingStopsAfterFiveSecondsOrAtTheSecondTap) {
  UseSocket();
  BuildScene();
  // Nobody taps again: the automatic stop, five seconds after the recording started.
  Arm("the cat sat");
  ASSERT_TRUE(StepUntil([&] { return manager->IsRecording(); }));
  EXPECT_EQ(button->State(), ButtonState::Selected);
  EXPECT_TRUE(button->speechBubble->activeSelf());
  // IsRecording turns true only after the cycle has started, so the time spent connecting is not
  // counted in the five seconds.
  float started = Engine::Time::time();
  Step();
  EXPECT_GT(indicator->fillAmount(), 0.0f);
  ASSERT_TRUE(StepUntil([&] { return button->State() == ButtonState::Normal; }));
  // The stop can only fall on a stepped frame, hence a tolerance instead of an exact match.
  EXPECT_NEAR(Engine::Time::time() - started, RecordManager::RecordTime, 0.11f);
  EXPECT_EQ(indicator->fillAmount(), 0.0f);
  // The replay lasts the recorded time, then the stamp shows.
  ASSERT_TRUE(StepUntil([&] { return !manager->Cycle().IsExecuting(); }));
  float streamEnded = Engine::Time::time();
  ASSERT_TRUE(StepUntil([&] { return ShownStamp() >= 0; }));
  EXPECT_NEAR(manager->Cycle().RecordedSeconds(), RecordManager::RecordTime, 0.11f);
  EXPECT_NEAR(Engine::Time::time() - streamEnded, manager->Cycle().RecordedSeconds(), 0.21f);
  ASSERT_TRUE(StepUntil([&] { return manager->IsDone(); }));
  manager->ResetRecord();

  // A second tap after a second stops at once; no automatic stop comes later.
  Arm("the cat sat");
  ASSERT_TRUE(StepUntil([&] { return manager->IsRecording(); }));
  // One second is well short of the automatic stop, so the end that follows can only come from the
  // tap.
  StepSeconds(1);
  button->button->onClick.Invoke();
  EXPECT_EQ(button->State(), ButtonState::Normal);
  ASSERT_TRUE(StepUntil([&] { return ShownStamp() >= 0; }));
  EXPECT_NEAR(manager->Cycle().RecordedSeconds(), 1.0f, 0.21f);
  ASSERT_TRUE(StepUntil([&] { return manager->IsDone(); }));
  EXPECT_EQ(button->State(), ButtonState::Normal);
}

TEST_F(RecordManagerTest, TapsOutsideAnArmedPhaseOnlyToggleTheButton) {
  auto& peer = UseSocket();
  BuildScene();
  Engine::LogCapture log;
  button->button->onClick.Invoke();
  EXPECT_EQ(button->State(), ButtonState::Disabled);
  // EnterRecord is left false and the button is Disabled, so SettingRecord returns before it
  // clicks or waits.
  auto armed = caller->StartRoutine(manager->SettingRecord("apple"));
  Step();
  EXPECT_FALSE(armed.IsRunning()) << "a disabled button records nothing";
  button->button->onClick.Invoke();
  EXPECT_EQ(button->State(), ButtonState::Normal);
  // Gives a connection opened by mistake time to show up before the count is checked.
  StepSeconds(1);
  EXPECT_EQ(peer.FinishedConnections(), 0);
}

TEST_F(RecordManagerTest, ArmingWhileRecordingStartsNoSecondRecording) {
  auto& peer = UseSocket();
  BuildScene();
  Arm("apple");
  ASSERT_TRUE(StepUntil([&] { return manager->IsRecording(); }));
  // EnterRecord is still set from Arm, so it is the Selected button alone that turns this call
  // away.
  auto second = caller->StartRoutine(manager->SettingRecord("pear"));
  Step();
  EXPECT_FALSE(second.IsRunning());
  ASSERT_TRUE(StepUntil([&] { return manager->IsDone(); }));
  EXPECT_EQ(peer.Sessions(1).size(), 1u);
  StepSeconds(1);
  EXPECT_EQ(peer.FinishedConnections(), 1);
}

TEST_F(RecordManagerTest, WithoutTheSpeechServiceTheAttemptEndsAtGradeZero) {
  UseNoSocket();
  BuildScene();
  auto armed = Arm("apple");
  ASSERT_TRUE(StepUntil([&] { return manager->IsDone(); }));
  EXPECT_EQ(manager->LastGrade(), 0);
  EXPECT_EQ(button->State(), ButtonState::Normal);
  // The failed start frees the button itself; no ResetRecord has been called here, unlike after a
  // graded attempt.
  EXPECT_TRUE(button->button->interactable());
  EXPECT_EQ(Engine::Toast::Current(), std::optional<std::string>(RecordManager::ServiceUnreachableText));
  Step();
  EXPECT_FALSE(armed.IsRunning());
}

TEST_F(RecordManagerTest, AnAttemptWithoutAResultScoresZeroNotThePreviousTranscript) {
  auto& peer = UseSocket();
  BuildScene();
  Arm("apple");
  EXPECT_EQ(StampOfAttempt(), 2);
  manager->ResetRecord();
  // The service hangs up without a word.
  peer.SetAnswer(SpeakingTest::Answer::CloseAtOnce);
  // The same word is armed again on purpose: a transcript kept from the first attempt would score
  // 1 and show stamp 2.
  Arm("apple");
  EXPECT_EQ(StampOfAttempt(), 0);
  EXPECT_FALSE(manager->Cycle().HasResult());
}

TEST_F(RecordManagerTest, ARefusedMicrophoneLeavesTheButtonReady) {
  auto& peer = UseSocket();
  BuildScene();
  Engine::Permission::Script(Engine::Permission::Microphone, Engine::PermissionState::Denied, false);
  Arm("apple");
  // A fixed wait, because a refusal never reaches Done and there is no end to step towards.
  StepSeconds(1);
  EXPECT_EQ(button->State(), ButtonState::Normal);
  EXPECT_FALSE(manager->IsDone());
  EXPECT_EQ(peer.FinishedConnections(), 0);
  // Granted now: the next tap records.
  Engine::Permission::Script(Engine::Permission::Microphone, Engine::PermissionState::Granted, false);
  // The text and EnterRecord are still in place after the refusal, so a plain tap is enough to
  // start the attempt.
  button->button->onClick.Invoke();
  ASSERT_TRUE(StepUntil([&] { return manager->IsDone(); }));
}

// The child leaves the screen while the recording streams: the recorder and its socket are torn
// down mid-stream, at a different moment each time.
TEST_F(RecordManagerTest, LeavingWhileRecordingTearsTheStreamDownSafely) {
  // There is no check after the teardown: a crash or a hang is what would fail this test. The last
  // round is left to the fixture to tear down.
  for (int i = 0; i < 12; ++i) {
    if (i > 0) {
      Engine::Runtime::Reset();  // the scene goes, with the recorder still streaming
      stamps.clear();
      // The reset undid what the fixture's constructor had prepared, so the scheduler and the
      // microphone are set up again before the new scene.
      VeskSpeechModule::MainThreadScheduler::Init();
      SpeakingTest::UseMicrophoneWav(install.Folder() / "voice.wav");
    }
    UseSocket();
    BuildScene();
    Arm("the cat sat on the mat");
    ASSERT_TRUE(StepUntil([&] { return manager->IsRecording(); })) << i;
    // The two remainders vary the moment of leaving: round 7 steps 3 frames and then sleeps 7 ms,
    // round 8 steps none and does not sleep.
    for (int frame = 0; frame < i % 4; ++frame) Step();
    if (i % 3 == 1) std::this_thread::sleep_for(std::chrono::milliseconds(i));
  }
}

// Uses no fixture, so it resets the runtime itself, before to start from an empty scene and after
// to leave nothing behind.
TEST(RecordManagerSetUpTest, WithoutARecordButtonNothingIsSetUp) {
  Engine::Runtime::Reset();
  Engine::LogCapture log;
  auto* manager = Engine::GameObject::Create("RecordManager")->AddComponent<RecordManager>();
  EXPECT_TRUE(log.Contains("Not found RecordButton from RecordManager."));
  EXPECT_FALSE(manager->Cycle().IsBuilt());
  // Even when armed, a click must do nothing here: setUp_ is false, so no attempt starts and the
  // null button is not touched.
  manager->EnterRecord = true;
  manager->OnClickRecordButton();
  Engine::Runtime::Step(0.1f);
  EXPECT_FALSE(manager->IsDone());
  Engine::Runtime::Reset();
}

}  // namespace
}  // namespace Speaking
