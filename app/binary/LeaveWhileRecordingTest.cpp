// The child leaves a speaking page while the recording streams to the recognizer: every page of
// the sample whose record button records at a tap (the voice-recording pages; the other speaking
// activities reach theirs through their own steps, and their tests leave them the same way) is
// opened, its record button tapped and, once the microphone runs, the page left at once or a few
// frames later, many times over. The recorders and their
// sockets go mid-stream each time; the sanitizers of the debug build watch the heap.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "activities/common/ActivityEventsTest.h"
#include "activities/common/ActivitySceneTest.h"
#include "app/binary/SubsystemWiring.h"
#include "app/scenes/AppScenes.h"
#include "lessons/frame/SequenceManager.h"
#include "masterdata/tables/CurriculumTables.h"
#include "platform/audio/Microphone.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Screen.h"
#include "platform/scene/WorldTest.h"
#include "platform/ui/Button.h"
#include "services/servers/SpeechSocketPeer.h"
#include "speech/config/SpeechServiceSettings.h"
#include "speech/recognition/MainThreadScheduler.h"
#include "tests/peers/TestInstall.h"

using Lessons::SequenceManager;

namespace {

constexpr const char* kSamplerLesson = "_sampler_lesson_";
constexpr const char* kMic = "mic";

class LeaveWhileRecordingTest : public Engine::TestWorld {
 protected:
  LeaveWhileRecordingTest() {
    Engine::Screen::SetResolution(1000, 500);
    VeskSpeechModule::MainThreadScheduler::Init();
    Engine::Microphone::SetDevices(
        {Engine::MicrophoneDevice{kMic, 16000, 48000, Engine::SignalCaptureSource::Sine(220, 0.4f)}});
    auto settings = VeskSpeechModule::SpeechServiceSettings::Current();
    settings.speechSocketUrl = socket.Url();
    VeskSpeechModule::SpeechServiceSettings::Set(settings);
    SequenceManager::RegisterTemplate();
    AppScenes::Register();
    SubsystemWiring::RegisterActivityScenes();
    ActivityTest::AddSoundManager();
    ActivityTest::RecordInto(events);
    ActivityTest::LoadLaunchedScenes();
    Engine::SceneManager::RegisterScene("Blank", [](Engine::Scene) {});
  }

  static bool HasRecordButton() {
    for (auto* button : Engine::FindObjectsOfType<Engine::Button>(true))
      if (button->name().find("Record") != std::string::npos) return true;
    return false;
  }
  // Taps every record button that can be tapped; true once the microphone records.
  static bool TapRecordButtons() {
    for (auto* button : Engine::FindObjectsOfType<Engine::Button>())
      if (button->interactable() && button->name().find("Record") != std::string::npos)
        button->onClick.Invoke();
    return Engine::Microphone::IsRecording(kMic);
  }

  Peers::TestInstall install;
  Peers::SpeechSocketPeer socket{Peers::SpeechSocketPeer::Answer::Scores};
  ActivityTest::Events events;
  ActivityTest::RootStandIn root;
};

TEST_F(LeaveWhileRecordingTest, LeavingEverySpeakingPageMidRecordingManyTimesKeepsTheAppRunning) {
  ASSERT_TRUE(ActivityTest::LoadSampleMasterData());
  root.Install();
  std::vector<std::string> pages;
  for (const auto& [id, page] : *Orvane::MasterTableVazLessonPage::GetDic())
    if (page.VazLessonMid.value_or("").find(kSamplerLesson) != std::string::npos) pages.push_back(id);
  ASSERT_FALSE(pages.empty());

  // The pages on which a tap starts a recording within the intro's time.
  std::vector<std::string> speaking;
  int leaves = 0;
  for (int round = 0; leaves < 100 && (round == 0 || !speaking.empty()); ++round) {
    const std::vector<std::string>& tried = round == 0 ? pages : speaking;
    std::vector<std::string> recorded;
    for (const auto& page : tried) {
      Engine::SceneManager::LoadScene("Blank");
      Step();
      ActivityTest::OpenPage(page);
      std::string scene = Engine::SceneManager::GetActiveScene().name();
      if (scene.empty() || AppScenes::IsPlaceholder(scene.c_str())) continue;
      Step(ActivityTest::kFrame);
      if (!HasRecordButton()) continue;
      // The recording starts once the recognizer's connection is up, which takes real time: past
      // 300 frames the app steps on slowly for up to 10 s of the machine's time.
      bool recording = false;
      const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
      for (int frame = 0; !recording && (frame < 300 || std::chrono::steady_clock::now() < until); ++frame) {
        Step(ActivityTest::kFrame);
        if (frame >= 300) std::this_thread::sleep_for(std::chrono::milliseconds(2));
        recording = TapRecordButtons();
      }
      if (!recording) continue;
      recorded.push_back(page);
      for (int frame = 0; frame < leaves % 4; ++frame) Step(ActivityTest::kFrame);
      ++leaves;  // the next LoadScene leaves the page mid-recording
    }
    if (round == 0) speaking = recorded;
    // A round in which no page recorded would never end the loop; the checks below say so.
    if (recorded.empty()) break;
  }
  // The last page left too; the streams end (a page may have opened one more than it recorded
  // before it was left), and the app steps on while they do.
  Engine::SceneManager::LoadScene("Blank");
  // However loaded the machine, every stream gets up to a minute to end.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  for (int settled = 0; settled < 300 && std::chrono::steady_clock::now() < deadline;) {
    int before = socket.FinishedConnections();
    Step(ActivityTest::kFrame);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    settled = before == socket.AcceptedConnections() && socket.FinishedConnections() == before ? settled + 1 : 0;
  }
  // Every stream that reached the recognizer ended; a recorder torn down before its connection
  // was made leaves none.
  EXPECT_EQ(socket.FinishedConnections(), socket.AcceptedConnections());
  EXPECT_GT(socket.AcceptedConnections(), leaves / 2);
  std::printf("left %d times while recording, on the pages:", leaves);
  for (const auto& page : speaking) std::printf(" %s", page.c_str());
  std::printf("\n");
  EXPECT_FALSE(speaking.empty()) << "the voice-recording pages of the sample";
  EXPECT_GE(leaves, 100);
}

}  // namespace
