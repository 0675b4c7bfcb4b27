/*
 * Runs the sound channels and the components that drive them in a test world, stepping game time
 * by frames of 0.1 s and reading the resulting source state. Most tests make a manager with some
 * preset channels, start sounds or fades through the static calls, then step and count
 * completions. The later tests go through SelfPlaySound, SelfStopSound and PlayButtonSound, and
 * observe them only by what happens on their channel or in the log. Expected counts depend on the
 * clip lengths of 1 s and 2 s, so changing a clip or the frame time shifts them.
 */
#include "engine/sound/SoundManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/sound/PlayButtonSound.h"
#include "engine/sound/SelfPlaySound.h"
#include "engine/sound/SelfStopSound.h"
#include "engine/sound/SoundSceneTest.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"

namespace {

TEST_F(SoundManagerTest, WithoutAManagerNothingPlaysAndCompletionsRunAtOnce) {
  EXPECT_FALSE(SoundManager::IsReady());
  EXPECT_EQ(SoundManager::Instance(), nullptr);
  EXPECT_EQ(SoundManager::Volume(), 1.0f);
  EXPECT_FALSE(SoundManager::Mute());
  EXPECT_EQ(SoundManager::FindAudioSource(0), nullptr);
  EXPECT_EQ(SoundManager::FindIndex(), 0);
  int completed = 0;
  // Channel 0 does not exist here, yet both callbacks run before the calls return, so a caller
  // waiting for a sound to end is not left hanging.
  SoundManager::Play(second, false, 1.0f, 0, [&] { ++completed; });
  SoundManager::PlayOneShot(second, 1.0f, 0, [&] { ++completed; });
  EXPECT_EQ(completed, 2);
  SoundManager::SetVolume(0.5f);
  SoundManager::SetMute(true);
  SoundManager::Stop(0);
  SoundManager::AllStop();
  // StartFade differs from the plays: without a manager it returns before touching its callback,
  // so the count stays at 2. The volume set above was dropped as well, and Volume still reports 1.
  SoundManager::StartFade(0, 1, 0, [&] { ++completed; });
  EXPECT_EQ(completed, 2);
  EXPECT_EQ(SoundManager::Volume(), 1.0f);
}

TEST_F(SoundManagerTest, RegistersItsPresetSourcesAndTheLastOneMadeIsTheInstance) {
  auto* go = Engine::GameObject::Create("Sounds");
  auto* a = go->AddComponent<Engine::AudioSource>();
  auto* b = go->AddComponent<Engine::AudioSource>();
  auto* first = go->AddComponent<SoundManager>();
  EXPECT_TRUE(SoundManager::IsReady());
  EXPECT_EQ(SoundManager::Instance(), first);
  EXPECT_EQ(SoundManager::FindAudioSource(0), a);
  EXPECT_EQ(SoundManager::FindAudioSource(1), b);
  EXPECT_EQ(SoundManager::FindAudioSource(2), nullptr);
  EXPECT_FALSE(a->playOnAwake);
  EXPECT_FALSE(b->playOnAwake);
  EXPECT_EQ(first->NewIndex(), 2);

  // The newer manager takes over the instance while the first is still alive.
  auto* second = MakeManager();
  EXPECT_EQ(SoundManager::Instance(), second);
  Engine::Destroy(second->gameObject());
  // Destruction shows after the step. The instance does not fall back to the first manager, whose
  // object still exists, so the sound calls find no manager at all.
  Step();
  EXPECT_FALSE(SoundManager::IsReady());
  EXPECT_EQ(SoundManager::FindAudioSource(0), nullptr);
}

TEST_F(SoundManagerTest, PlayMakesAMissingChannelAndSetsItsClipLoopAndVolume) {
  auto* manager = MakeManager(2);
  // Channel 7 is made out of sequence after presets 0 and 1. It comes third in registration order,
  // while NewIndex still fills the gap at 2.
  SoundManager::Play(twoSeconds, true, 0.5f, 7);
  Engine::AudioSource* seven = SoundManager::FindAudioSource(7);
  ASSERT_NE(seven, nullptr);
  EXPECT_EQ(manager->AudioSource(),
            (std::vector<Engine::AudioSource*>{SoundManager::FindAudioSource(0),
                                               SoundManager::FindAudioSource(1), seven}));
  EXPECT_EQ(seven->gameObject(), manager->gameObject());
  EXPECT_EQ(seven->clip, twoSeconds);
  EXPECT_TRUE(seven->loop);
  EXPECT_EQ(seven->volume(), 0.5f);
  EXPECT_FALSE(seven->playOnAwake);
  EXPECT_TRUE(seven->isPlaying());
  EXPECT_EQ(manager->NewIndex(), 2);
}

// The completion is timed by the clip's length and not by the source's state, so a looping clip
// completes once although it never ends.
TEST_F(SoundManagerTest, CompletionRunsAfterOneClipLengthAlsoWhenLooping) {
  MakeManager();
  Step();
  struct Case {
    bool oneShot, loop;
  };
  for (auto [oneShot, loop] : {Case{false, false}, Case{false, true}, Case{true, false}}) {
    int completed = 0;
    if (oneShot)
      SoundManager::PlayOneShot(twoSeconds, 1.0f, 3, [&] { ++completed; });
    else
      SoundManager::Play(twoSeconds, loop, 1.0f, 3, [&] { ++completed; });
    EXPECT_EQ(completed, 0);
    // 19 frames make 1.9 s, just short of the 2 s clip; the next step reaches 2.0 s and runs the
    // completion.
    StepFrames(19);
    EXPECT_EQ(completed, 0) << oneShot << loop;
    Step();
    EXPECT_EQ(completed, 1) << oneShot << loop;
    EXPECT_EQ(SoundManager::FindAudioSource(3)->isPlaying(), loop) << oneShot << loop;
    // Three more seconds take the looping case past a second round, which must not complete again.
    StepSeconds(3);
    EXPECT_EQ(completed, 1);
    // Leaves channel 3 idle for the next case, since the looping one would otherwise keep playing
    // under the one-shot.
    SoundManager::Stop(3);
  }
}

TEST_F(SoundManagerTest, OneShotPlaysOverTheChannelWithoutTakingItsClip) {
  MakeManager(1);
  auto* source = SoundManager::FindAudioSource(0);
  SoundManager::Play(twoSeconds, false, 1.0f, 0);
  SoundManager::PlayOneShot(second, 0.5f, 0);
  EXPECT_EQ(source->clip, twoSeconds);
  // At 1.5 s the 1 s one-shot is over, but the channel's own clip has 0.5 s left.
  StepSeconds(1.5f);
  EXPECT_TRUE(source->isPlaying());
  SoundManager::Stop(0);
  // With the channel's clip stopped, the one-shot alone keeps isPlaying true, and only for its own
  // second.
  SoundManager::PlayOneShot(second, 1.0f, 0);
  EXPECT_TRUE(source->isPlaying());
  StepSeconds(1.0f);
  EXPECT_FALSE(source->isPlaying());
}

// The clip is checked before the channel is looked up, so a null clip leaves no empty channel 4 or
// 5 behind.
TEST_F(SoundManagerTest, MissingClipPlaysNothingAndCompletesAtOnce) {
  MakeManager();
  int completed = 0;
  SoundManager::Play(nullptr, false, 1.0f, 4, [&] { ++completed; });
  SoundManager::PlayOneShot(nullptr, 1.0f, 5, [&] { ++completed; });
  EXPECT_EQ(completed, 2);
  EXPECT_EQ(SoundManager::FindAudioSource(4), nullptr);
  EXPECT_EQ(SoundManager::FindAudioSource(5), nullptr);
}

TEST_F(SoundManagerTest, FindIndexGivesTheFirstIdleChannelOrANewNumber) {
  auto* manager = MakeManager(3);
  EXPECT_EQ(SoundManager::FindIndex(), 0);
  for (int i = 0; i < 3; ++i) SoundManager::Play(twoSeconds, false, 1.0f, i);
  // All three presets are busy, so the answer is the next unused number. It is only a suggestion
  // until something plays on it.
  EXPECT_EQ(SoundManager::FindIndex(), 3);
  EXPECT_EQ(SoundManager::FindAudioSource(3), nullptr) << "FindIndex makes no channel";
  SoundManager::Stop(1);
  EXPECT_EQ(SoundManager::FindIndex(), 1);
  // Registration order, not number order.
  SoundManager::Play(twoSeconds, false, 1.0f, 1);
  SoundManager::Play(twoSeconds, false, 1.0f, 50);
  SoundManager::Play(twoSeconds, false, 1.0f, 4);
  // The registration order is now 0, 1, 2, 50, 4. Both 50 and 4 are idle, and 50 wins because it
  // was made first.
  SoundManager::Stop(4);
  SoundManager::Stop(50);
  EXPECT_EQ(SoundManager::FindIndex(), 50);
  // Every number below 100 taken and playing: 0.
  for (int i = 0; i < 100; ++i) SoundManager::Play(twoSeconds, false, 1.0f, i);
  EXPECT_EQ(manager->NewIndex(), 0);
  // The 0 here is the fallback of NewIndex and not an idle channel: channel 0 is still playing,
  // and a Play on it would replace its clip.
  EXPECT_EQ(SoundManager::FindIndex(), 0);
}

TEST_F(SoundManagerTest, StopKeepsPendingCompletionsAndAllStopCancelsThem) {
  MakeManager();
  int completed = 0;
  SoundManager::Play(second, false, 0.3f, 0, [&] { ++completed; });
  // The sound is cut off at once, but its completion still arrives when the full second has
  // passed.
  SoundManager::Stop(0);
  EXPECT_FALSE(SoundManager::FindAudioSource(0)->isPlaying());
  EXPECT_EQ(SoundManager::FindAudioSource(0)->volume(), 1.0f) << "back to the master volume";
  StepSeconds(1);
  EXPECT_EQ(completed, 1);

  SoundManager::SetVolume(0.8f);
  SoundManager::Play(second, false, 1.0f, 0, [&] { ++completed; });
  SoundManager::PlayOneShot(second, 1.0f, 2, [&] { ++completed; });
  // Channel 0 was played at 1.0 and channel 2 was made by a one-shot, yet both must end at the
  // master value of 0.8. The count then stays at 1 because both completions were cancelled.
  SoundManager::AllStop();
  for (int i : {0, 2}) {
    EXPECT_FALSE(SoundManager::FindAudioSource(i)->isPlaying());
    EXPECT_EQ(SoundManager::FindAudioSource(i)->volume(), 0.8f);
  }
  StepSeconds(3);
  EXPECT_EQ(completed, 1);
}

TEST_F(SoundManagerTest, MasterVolumeAndMuteReachEveryChannel) {
  MakeManager(2);
  SoundManager::Play(second, false, 1.0f, 5);
  // Channel 5 was played at 1.0, and the master volume replaces that value, so presets and later
  // channels end up alike.
  SoundManager::SetVolume(0.25f);
  SoundManager::SetMute(true);
  EXPECT_EQ(SoundManager::Volume(), 0.25f);
  EXPECT_TRUE(SoundManager::Mute());
  for (int i : {0, 1, 5}) {
    EXPECT_EQ(SoundManager::FindAudioSource(i)->volume(), 0.25f) << i;
    EXPECT_TRUE(SoundManager::FindAudioSource(i)->mute) << i;
  }
  // A channel made later follows the master settings too.
  SoundManager::PlayOneShot(second, 1.0f, 9);
  EXPECT_TRUE(SoundManager::FindAudioSource(9)->mute);
  EXPECT_EQ(SoundManager::FindAudioSource(9)->volume(), 0.25f);
  SoundManager::SetMute(false);
  EXPECT_FALSE(SoundManager::FindAudioSource(9)->mute);
}

TEST_F(SoundManagerTest, FadeMovesTheVolumeLinearlyAndCompletesOnTheFrameAfterTheTarget) {
  MakeManager(1);
  Step();
  auto* source = SoundManager::FindAudioSource(0);
  source->SetVolume(1.0f);
  int completed = 0;
  // Frames of 0.1 s over 0.25 s: t = 0.4, 0.8, 1.2 (clamped), then the end.
  SoundManager::StartFade(0, 0.25f, 0.0f, [&] { ++completed; });
  // The first fade step runs inside StartFade, so the volume has moved before any frame passes: 1
  // - 0.4 = 0.6.
  EXPECT_NEAR(source->volume(), 0.6f, 1e-5);
  Step();
  EXPECT_NEAR(source->volume(), 0.2f, 1e-5);
  Step();
  EXPECT_EQ(source->volume(), 0.0f);
  EXPECT_EQ(completed, 0);
  // The target was reached on the previous frame; the routine wakes once more, leaves its loop and
  // only then completes.
  Step();
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(SoundManager::Instance()->Fade().IsRunning());

  // A duration of 0 reaches the target at once and ends on the next frame.
  SoundManager::StartFade(0, 0, 0.7f, [&] { ++completed; });
  EXPECT_NEAR(source->volume(), 0.7f, 1e-6);
  EXPECT_EQ(completed, 1);
  Step();
  EXPECT_EQ(completed, 2);
}

TEST_F(SoundManagerTest, OnlyOneFadeRunsAndStopOfAnyChannelEndsIt) {
  MakeManager(3);
  Step();
  int completed = 0;
  SoundManager::StartFade(1, 1.0f, 0.0f, [&] { ++completed; });
  SoundManager::StartFade(2, 1.0f, 0.0f, [&] { ++completed; });
  // Channel 2 has had three steps by now, one at the start and two here, so t is 0.3 and its
  // volume about 0.7. Channel 1 had a single step before it was cut off at 0.9.
  StepFrames(2);
  float one = SoundManager::FindAudioSource(1)->volume();
  EXPECT_NEAR(one, 0.9f, 1e-5) << "the first fade ended when the second began";
  EXPECT_LT(SoundManager::FindAudioSource(2)->volume(), 0.8f);
  // Stopping channel 0 ends the fade of channel 2 but restores only channel 0's volume, so channel
  // 2 stays where the fade left it.
  SoundManager::Stop(0);
  float two = SoundManager::FindAudioSource(2)->volume();
  StepSeconds(2);
  EXPECT_EQ(SoundManager::FindAudioSource(2)->volume(), two);
  EXPECT_EQ(SoundManager::FindAudioSource(1)->volume(), one);
  EXPECT_EQ(completed, 0);
}

TEST_F(SoundManagerTest, FadeOnAMissingChannelNeitherFadesNorCompletes) {
  MakeManager(1);
  int completed = 0;
  // A fade looks its channel up without making it, unlike a play, so number 6 stays free and the
  // callback is dropped.
  SoundManager::StartFade(6, 0.5f, 0.0f, [&] { ++completed; });
  StepSeconds(2);
  EXPECT_EQ(completed, 0);
  EXPECT_EQ(SoundManager::FindAudioSource(6), nullptr);
  EXPECT_EQ(SoundManager::FindAudioSource(0)->volume(), 1.0f);
}

TEST_F(SoundManagerTest, CompletionsDieWithTheManager) {
  auto* manager = MakeManager();
  int completed = 0;
  SoundManager::Play(second, false, 1.0f, 0, [&] { ++completed; });
  SoundManager::StartFade(0, 0.5f, 0.0f, [&] { ++completed; });
  Step();
  // Both the play's completion, due at 1 s, and the fade's are pending here. The three seconds
  // that follow would be enough for either to run.
  Engine::Destroy(manager->gameObject());
  StepSeconds(3);
  EXPECT_EQ(completed, 0);
}

// AllStop is called from inside a completion, so it cancels routines while one of them is running.
// The play started right after must still get its own completion.
TEST_F(SoundManagerTest, ACompletionMayStopEverything) {
  MakeManager();
  int completed = 0;
  SoundManager::Play(second, false, 1.0f, 0, [&] {
    ++completed;
    SoundManager::AllStop();
    SoundManager::Play(second, false, 1.0f, 0, [&] { ++completed; });
  });
  SoundManager::PlayOneShot(twoSeconds, 1.0f, 1, [&] { ++completed; });
  StepSeconds(1);
  EXPECT_EQ(completed, 1);
  // The cancelled one-shot and the new play would both complete at 2 s, so a count of 3 would mean
  // the cancellation had failed.
  StepSeconds(3);
  EXPECT_EQ(completed, 2) << "the play started after AllStop completes; the one-shot's was cancelled";
}

TEST_F(SoundByPathTest, SelfPlaySoundPlaysItsPathAfterTheDelay) {
  MakeManager();
  struct Case {
    std::string path;
    bool oneShot, loop;
    float delay;
    int index;
  };
  // Each case has its own channel number, so a null source shows that nothing has played there
  // yet.
  for (auto [path, oneShot, loop, delay, index] :
       {Case{"Voice/hello", false, true, 0.5f, 4}, Case{"Sounds/sound_button", true, false, 0, 5}}) {
    auto* go = Engine::GameObject::Create("Speaker");
    auto* self = go->AddComponent<SelfPlaySound>();
    self->path = path;
    self->oneShot = oneShot;
    self->loop = loop;
    self->index = index;
    self->startDelayTime = delay;
    // The fields are filled in before this step because the component's start, which reads them,
    // runs within it.
    Step();
    auto* source = SoundManager::FindAudioSource(index);
    if (delay > 0) {
      EXPECT_EQ(source, nullptr) << path;
      StepSeconds(delay);
      source = SoundManager::FindAudioSource(index);
    }
    ASSERT_NE(source, nullptr) << path;
    EXPECT_TRUE(source->isPlaying()) << path;
    // A one-shot leaves the new channel without a clip, while a normal play assigns one; this
    // tells the two paths apart.
    EXPECT_EQ(source->clip != nullptr, !oneShot) << path;
    EXPECT_EQ(source->loop, loop) << path;
    Engine::Destroy(go);
  }
}

TEST_F(SoundByPathTest, SelfPlaySoundReportsAMissingClip) {
  MakeManager();
  auto* self = Engine::GameObject::Create("Speaker")->AddComponent<SelfPlaySound>();
  self->path = "Sounds/none";
  Step();
  // Exactly one error names the path, and no channel is made for a clip that could not be found.
  EXPECT_EQ(log.Count(Engine::LogType::Error, "not found AudioClip : Sounds/none"), 1);
  EXPECT_EQ(SoundManager::FindAudioSource(0), nullptr);
  // Without a path nothing is loaded or said.
  log.Clear();
  Engine::GameObject::Create("Quiet")->AddComponent<SelfPlaySound>();
  Step();
  EXPECT_TRUE(log.Entries().empty());
}

TEST_F(SoundManagerTest, SelfStopSoundStopsItsChannelOnEnableOrDisable) {
  MakeManager();
  struct Case {
    SelfStopSound::ActionType action;
    bool stoppedByEnable, stoppedByDisable;
  };
  for (auto [action, byEnable, byDisable] : {Case{SelfStopSound::ActionType::Enable, true, false},
                                             Case{SelfStopSound::ActionType::Disable, false, true}}) {
    auto* go = Engine::GameObject::Create("Stopper");
    // Made inactive first, so OnEnable cannot run with the default action and channel 0 before the
    // fields are set.
    go->SetActive(false);
    auto* stopper = go->AddComponent<SelfStopSound>();
    stopper->actionType = action;
    stopper->index = 2;
    SoundManager::Play(twoSeconds, true, 1.0f, 2);
    go->SetActive(true);
    EXPECT_EQ(!SoundManager::FindAudioSource(2)->isPlaying(), byEnable);
    // Starts the channel again so that the disable half begins with a playing sound, whether or
    // not enabling stopped it.
    SoundManager::Play(twoSeconds, true, 1.0f, 2);
    go->SetActive(false);
    EXPECT_EQ(!SoundManager::FindAudioSource(2)->isPlaying(), byDisable);
    Engine::Destroy(go);
  }
}

TEST_F(SoundManagerTest, PlayButtonSoundPlaysOnClickAndOnEveryToggleChange) {
  MakeManager();
  auto* go = Engine::GameObject::Create("Button");
  auto* button = go->AddComponent<Engine::Button>();
  auto* toggle = go->AddComponent<Engine::Toggle>();
  auto* sound = go->AddComponent<PlayButtonSound>();
  sound->audioClip = second;
  sound->SetVolume(0.5f);
  Step();
  EXPECT_EQ(sound->onObject(), go);
  EXPECT_EQ(SoundManager::FindAudioSource(0), nullptr);
  // Reads the result and then silences everything, so each check sees only the event just before
  // it. The null clip shows that the sound went out as a one-shot.
  auto played = [&] {
    auto* source = SoundManager::FindAudioSource(0);
    bool playing = source && source->isPlaying() && source->clip == nullptr;
    SoundManager::AllStop();
    return playing;
  };
  button->Press();
  EXPECT_TRUE(played());
  toggle->SetIsOn(true);
  EXPECT_TRUE(played());
  toggle->SetIsOn(false);
  EXPECT_TRUE(played());
  // Changing the toggle silently calls no listeners, so no sound follows.
  toggle->SetIsOnWithoutNotify(true);
  EXPECT_FALSE(played());
  // The sound is gone, its listeners do nothing.
  Engine::Destroy(sound);
  Step();
  button->Press();
  EXPECT_FALSE(played());
}

TEST_F(SoundManagerTest, PlayButtonSoundOnPointerDownOrUp) {
  MakeManager();
  struct Case {
    PlayButtonSound::ButtonEvent event;
    Engine::EventTriggerType type;
  };
  for (auto [event, type] :
       {Case{PlayButtonSound::ButtonEvent::OnDown, Engine::EventTriggerType::PointerDown},
        Case{PlayButtonSound::ButtonEvent::OnUp, Engine::EventTriggerType::PointerUp}}) {
    auto* go = Engine::GameObject::Create("Pad");
    auto* sound = go->AddComponent<PlayButtonSound>();
    sound->audioClip = second;
    sound->btnEvent = event;
    Step();
    ASSERT_NE(sound->trigger(), nullptr);
    // The value is the position of the sound's entry in the trigger's list, here the first.
    ASSERT_EQ(sound->pointer(), 0);
    EXPECT_EQ(sound->trigger()->triggers[0].eventID, type);
    Engine::PointerEventData data;
    // A click must not set off a sound wired to down or up. In the second case channel 0 already
    // exists, so it is either missing or idle.
    sound->trigger()->OnPointerClick(data);
    EXPECT_TRUE(SoundManager::FindAudioSource(0) == nullptr ||
                !SoundManager::FindAudioSource(0)->isPlaying());
    if (type == Engine::EventTriggerType::PointerDown)
      sound->trigger()->OnPointerDown(data);
    else
      sound->trigger()->OnPointerUp(data);
    ASSERT_NE(SoundManager::FindAudioSource(0), nullptr);
    EXPECT_TRUE(SoundManager::FindAudioSource(0)->isPlaying());
    SoundManager::AllStop();
    Engine::Destroy(go);
  }
  // Without a clip nothing is wired.
  auto* bare = Engine::GameObject::Create("Bare")->AddComponent<PlayButtonSound>();
  bare->btnEvent = PlayButtonSound::ButtonEvent::OnDown;
  Step();
  EXPECT_EQ(bare->trigger(), nullptr);
  EXPECT_EQ(bare->gameObject()->GetComponent<Engine::EventTrigger>(), nullptr);
}

}  // namespace
