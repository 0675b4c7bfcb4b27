// The frame cost of one recording attempt of the speaking activities (microphone, streamer,
// encoder, socket to a loopback recognizer) beside a bare frame step of as many objects, a
// read-speaking frame while its video plays under the shown controls beside the same baseline, a
// sound-speaking frame with a letter block held over the blank row beside a bare frame of as many
// objects, and the speech score of long sentences beside a bare UTF-16 conversion of them. CPU time
// per frame or call.
#include <SQLiteCpp/Database.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <string>
#include <thread>
#include <vector>

#include "activities/common/recorder/RecordCycle.h"
#include "activities/common/recorder/RecordScore.h"
#include "activities/speaking/read_speaking/ReadSpeakingGameManager.h"
#include "activities/speaking/read_speaking/ReadSpeakingScene.h"
#include "activities/speaking/read_speaking/ReadSpeakingVideoController.h"
#include "activities/speaking/sound_speaking/SoundSpeakBlocks.h"
#include "activities/speaking/sound_speaking/SoundSpeakStep1.h"
#include "activities/speaking/sound_speaking/SoundSpeakingManager.h"
#include "activities/speaking/sound_speaking/SoundSpeakingScene.h"
#include "engine/sound/SoundManager.h"
#include "lessons/frame/SequenceManager.h"
#include "lessons/state/ExerciseLaunch.h"
#include "platform/assets/AudioCodec.h"
#include "platform/assets/RenderTexture.h"
#include "platform/assets/VideoClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/Microphone.h"
#include "platform/audio/VideoPlayer.h"
#include "platform/device/Application.h"
#include "platform/device/Files.h"
#include "platform/input/Input.h"
#include "platform/runtime/Utf8.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Screen.h"
#include "platform/ui/ScreenPoint.h"
#include "services/servers/SpeechSocketPeer.h"
#include "speech/config/SpeechServiceSettings.h"
#include "speech/recognition/MainThreadScheduler.h"
#include "tests/peers/TempFolder.h"

using Lessons::ExerciseLaunch;
using Lessons::SequenceManager;

namespace {

struct Host : Engine::MonoBehaviour {};

class Spinner : public Engine::MonoBehaviour {
 public:
  float angle = 0;

 protected:
  void Update() override { angle += 90.0f * Engine::Time::deltaTime(); }
};

int ObjectCount() { return static_cast<int>(Engine::FindObjectsOfType<Engine::Transform>(true).size()); }

// A recording that runs: the recognizer streams 0.1 s chunks to a peer that listens and never
// answers, so every measured frame is a frame of a live attempt.
void BM_RecordingAttemptFrame(benchmark::State& state) {
  Peers::TempFolder temp;
  Engine::ApplicationOptions options;
  options.dataFolder = temp.Path();
  Engine::Application::Configure(options);
  Engine::Runtime::Reset();
  VeskSpeechModule::MainThreadScheduler::Init();
  Peers::SpeechSocketPeer peer(Peers::SpeechSocketPeer::Answer::Silent);
  VeskSpeechModule::SpeechServiceSettings::Set({"", peer.Url(), ""});
  // The child's voice from a WAV file, as the tests play it.
  std::vector<float> voice(16000 * 4);
  for (size_t i = 0; i < voice.size(); ++i)
    voice[i] = 0.4f * std::sin(2 * 3.14159265f * 220 * static_cast<float>(i) / 16000);
  Engine::Files::WriteAllBytes(temp / "voice.wav", Engine::AudioCodec::EncodeWav(voice, 1, 16000));
  Engine::Microphone::SetDevices({Engine::MicrophoneDevice{
      "mic", 16000, 48000, Engine::ClipCaptureSource::FromFile(temp / "voice.wav", true)}});
  auto* host = Engine::GameObject::Create("Recorder")->AddComponent<Host>();
  Speaking::RecordCycle cycle;
  bool started = false;
  // A long clip, so the microphone does not fill up while the benchmark runs.
  host->StartRoutine(cycle.Start("the cat sat on the mat", 600, [&](Speaking::StartOutcome o) {
    started = o == Speaking::StartOutcome::Started;
  }));
  for (int i = 0; i < 5000 && !started; ++i) {
    Engine::Runtime::Step(0);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  if (!started) {
    state.SkipWithError("the recognizer did not start");
    return;
  }
  state.counters["objects"] = ObjectCount();
  for (auto _ : state) Engine::Runtime::Step(1.0f / 60);
  cycle.Stop();
  Engine::Runtime::Reset();
}
BENCHMARK(BM_RecordingAttemptFrame)->Iterations(20000);

void BM_BareFrameOfAsManyObjects(benchmark::State& state) {
  const int objects = static_cast<int>(state.range(0));
  Engine::Runtime::Reset();
  auto* root = Engine::GameObject::Create("Root");
  for (int i = 1; i < objects; ++i)
    Engine::GameObject::Create("Object", root->transform())->AddComponent<Spinner>();
  Engine::Runtime::Step(1.0f / 60);
  for (auto _ : state) Engine::Runtime::Step(1.0f / 60);
  Engine::Runtime::Reset();
}
// As many objects as the recording attempt (the recorder and the hidden streamer) and the
// read-speaking and sound-speaking scenes hold.
BENCHMARK(BM_BareFrameOfAsManyObjects)->Arg(2)->Arg(115)->Arg(163);

// One read-speaking row whose sounds are all missing (each completes at once).
void LoadReadSpeakingRow(const std::string& file) {
  SQLite::Database db(file, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
  std::string columns = "read_speaking_activity_mid INTEGER, version INTEGER";
  std::string values = "10001, 1";
  for (const char* text :
       {"video_id_1", "video_id_2", "video_id_3", "question_text_1", "question_text_2", "question_text_3",
        "question_audio_1", "question_audio_2", "question_audio_3", "answer_audio_1", "answer_audio_2",
        "answer_audio_3", "recording_audio_1", "recording_audio_2", "recording_audio_3", "intro_sentence",
        "intro_sentence_audio"}) {
    columns += std::string(", ") + text + " TEXT";
    values += std::string(", '") + text + "'";
  }
  for (const char* choices :
       {"multiple_choice_text_1", "multiple_choice_text_2", "multiple_choice_text_3",
        "multiple_choice_audio_1", "multiple_choice_audio_2", "multiple_choice_audio_3"}) {
    columns += std::string(", ") + choices + " TEXT";
    values += ", 'a;b;c;d'";
  }
  for (const char* list : {"instruction_audio", "instruction_audio_dc", "affordance_sfx", "assessment_sfx",
                           "outro_sentence", "outro_sentence_audio", "outro_sentence_audio_upload"}) {
    columns += std::string(", ") + list + " TEXT";
    values += ", 'a;b;c;d;e'";
  }
  db.exec("DROP TABLE IF EXISTS read_speaking_activity");
  db.exec("CREATE TABLE read_speaking_activity (" + columns + ")");
  db.exec("INSERT INTO read_speaking_activity VALUES (" + values + ")");
  Orvane::MasterTableReadSpeakingActivity::Load(db);
}

// The read-speaking scene with its video playing from an address and the controls shown, so each
// frame draws a video frame and refreshes the times and the seek bar.
void BM_ReadSpeakingVideoFrame(benchmark::State& state) {
  Peers::TempFolder temp;
  Engine::Runtime::Reset();
  Engine::Screen::SetResolution(1000, 500);
  SequenceManager::RegisterTemplate();
  ReadSpeaking::RegisterScene();
  auto* sounds = Engine::GameObject::Create("SoundManager");
  sounds->AddComponent<Engine::AudioSource>();
  sounds->AddComponent<SoundManager>();
  Engine::DontDestroyOnLoad(sounds);
  LoadReadSpeakingRow(temp / "master.db");
  ExerciseLaunch::Open(ExerciseInfo(0, 103, 10001, 1));
  Engine::SceneManager::LoadScene("Read_speaking_scene");
  Engine::Runtime::Step(1.0f / 60);
  auto* m = ReadSpeaking::ReadSpeakingGameManager::Instance();
  if (!m || m->refused() || !m->controller) {
    state.SkipWithError("the scene did not start");
    return;
  }
  auto* controls = m->controller.Get();
  auto* player = controls->VideoPlayer();
  Engine::VideoPlayer::RegisterUrl("https://video.invalid/long.mp4",
                                   std::make_shared<Engine::VideoClip>("long", 360000.0, 320, 180, 30));
  player->url = "https://video.invalid/long.mp4";
  player->Play();
  controls->OnVideoTouchClicked();
  for (int i = 0; i < 120; ++i) Engine::Runtime::Step(1.0f / 60);
  state.counters["objects"] = ObjectCount();
  for (auto _ : state) Engine::Runtime::Step(1.0f / 60);
  Engine::Runtime::Reset();
}
BENCHMARK(BM_ReadSpeakingVideoFrame);

// One sound-speaking row (the sample's keywords) whose sounds are all missing (each completes at once).
void LoadSoundSpeakRow(const std::string& file) {
  SQLite::Database db(file, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
  const std::pair<const char*, const char*> cells[] = {
      {"keyword_text_dc", "cake;ship;cat"}, {"question_audio", "q1;q2;q3"}, {"keyword_audio", "k1;k2;k3"},
      {"phoneme_text", "c,a,k;sh,i,p;c,a,t"}, {"exception", "<color=#FFFF00>e</color>;null;null"},
      {"phoneme_audio", "p1,p2,p3;p4,p5,p6;p1,p2,p7"}, {"block_image", "b_red;b_green;b_orange;b_pink"},
      {"connection_image", "t_red,t_green,t_orange,t_pink;u_red,u_green,u_orange,u_pink"},
      {"question_sentence", "The cat sees a ship."}, {"voicerecored_sentence", "the cat sees a ship"},
      {"voicerecored_sentence_upload", "The cat sees a ship."}, {"sentence_image", "cat"},
      {"sentence_audio", "s"}, {"step_1_instruction_audio_dc", "Drag"}, {"step_1_instruction_audio", "i1"},
      {"step_1_affordance_audio", "a1"}, {"step_2_instruction_audio_dc", "a;b"},
      {"step_2_instruction_audio", "a;b"}, {"step_2_affordance_audio", "a2"},
      {"step_3_instruction_audio_dc", "a;b"}, {"step_3_instruction_audio", "a;b"},
      {"step_3_affordance_audio", "a3"}, {"affordance_sfx", "h"}, {"activity_sfx", "1;2;3;4;5;6;7;8;9"},
      {"assessment_sfx", "1;2;3;4"}, {"bgm", "m"}, {"intro_sentence", "Hi"}, {"intro_sentence_audio", "i"},
      {"outro_sentence", "Well done!"}, {"outro_sentence_audio", "o"}};
  std::string columns = "sound_speak_activity_mid INTEGER, version INTEGER";
  std::string values = "10001, 1";
  for (auto [column, cell] : cells) {
    columns += std::string(", ") + column + " TEXT";
    values += std::string(", '") + cell + "'";
  }
  db.exec("DROP TABLE IF EXISTS sound_speak_activity");
  db.exec("CREATE TABLE sound_speak_activity (" + columns + ")");
  db.exec("INSERT INTO sound_speak_activity VALUES (" + values + ")");
  Orvane::MasterTableSoundSpeakActivity::Load(db);
}

// The sound-speaking scene with a letter block held by the finger over the blank row, so each frame
// follows the finger and walks the raycast over the blanks.
void BM_SoundSpeakingDragFrame(benchmark::State& state) {
  Peers::TempFolder temp;
  Engine::Runtime::Reset();
  Engine::Screen::SetResolution(1000, 500);
  SequenceManager::RegisterTemplate();
  SoundSpeaking::RegisterScene();
  auto* sounds = Engine::GameObject::Create("SoundManager");
  sounds->AddComponent<Engine::AudioSource>();
  sounds->AddComponent<SoundManager>();
  Engine::DontDestroyOnLoad(sounds);
  LoadSoundSpeakRow(temp / "master.db");
  ExerciseLaunch::Open(ExerciseInfo(0, 106, 10001, 1));
  Engine::SceneManager::LoadScene("Sound_SpeakingActivity");
  Engine::Runtime::Step(1.0f / 60);
  auto* m = SoundSpeaking::SoundSpeakingManager::Instance();
  if (!m || m->refused()) {
    state.SkipWithError("the scene did not start");
    return;
  }
  auto* step = m->soundSpeakStep_1.Get();
  auto& blocks = step->blocksMgr->blockElementControllerArray;
  for (int i = 0; i < 60 * 60 && !(step->isPlaying && blocks.front()->gameObject()->activeSelf()); ++i)
    Engine::Runtime::Step(1.0f / 60);
  if (!blocks.front()->gameObject()->activeSelf()) {
    state.SkipWithError("the blocks did not appear");
    return;
  }
  auto from = Engine::ScreenPointOf(blocks.front()->gameObject()).value();
  auto over = Engine::ScreenPointOf(step->blocksBlankMgr->blockblanks[1]->gameObject()).value();
  Engine::Input::TouchDown(0, from);
  Engine::Runtime::Step(1.0f / 60);
  Engine::Input::TouchMove(0, over);
  Engine::Runtime::Step(1.0f / 60);
  state.counters["objects"] = ObjectCount();
  float wiggle = 1;
  for (auto _ : state) {
    wiggle = -wiggle;
    Engine::Input::TouchMove(0, over + Engine::Vector2{wiggle, 0});
    Engine::Runtime::Step(1.0f / 60);
  }
  Engine::Input::TouchUp(0);
  Engine::Runtime::Reset();
}
BENCHMARK(BM_SoundSpeakingDragFrame);

// The bare baseline with the same video player drawing into a texture of the same size: what the
// platform's video frame costs by itself.
void BM_BareFrameWithAVideoOfAsManyObjects(benchmark::State& state) {
  const int objects = static_cast<int>(state.range(0));
  Engine::Runtime::Reset();
  auto* root = Engine::GameObject::Create("Root");
  for (int i = 2; i < objects; ++i)
    Engine::GameObject::Create("Object", root->transform())->AddComponent<Spinner>();
  auto* player = Engine::GameObject::Create("Video", root->transform())->AddComponent<Engine::VideoPlayer>();
  player->source = Engine::VideoSource::Url;
  player->targetTexture = std::make_shared<Engine::RenderTexture>(320, 180);
  Engine::VideoPlayer::RegisterUrl("https://video.invalid/bare.mp4",
                                   std::make_shared<Engine::VideoClip>("bare", 360000.0, 320, 180, 30));
  player->url = "https://video.invalid/bare.mp4";
  player->Play();
  for (int i = 0; i < 120; ++i) Engine::Runtime::Step(1.0f / 60);
  for (auto _ : state) Engine::Runtime::Step(1.0f / 60);
  Engine::Runtime::Reset();
}
BENCHMARK(BM_BareFrameWithAVideoOfAsManyObjects)->Arg(115);

std::vector<std::pair<std::string, std::string>> LongSentences() {
  std::vector<std::pair<std::string, std::string>> out;
  std::string target, heard;
  for (int i = 0; i < 12; ++i) {
    target += "The quick brown fox jumps over the lazy dog. ";
    heard += i % 3 ? "the quick brown fox jumped over a lazy dog "
                   : "The quick brown fox jumps over the lazy dog. ";
  }
  out.emplace_back(target, heard);
  out.emplace_back("Über den Wolken muss die Freiheit wohl grenzenlos sein. " + target,
                   "über den wolken muss die freiheit wohl grenzenlos sein " + heard);
  return out;
}

void BM_ScoreOfLongSentences(benchmark::State& state) {
  auto sentences = LongSentences();
  for (auto _ : state)
    for (auto& [target, heard] : sentences)
      benchmark::DoNotOptimize(Speaking::RecordScore::CalculateScore(target, heard));
  state.counters["chars"] = static_cast<double>(sentences[0].first.size());
}
BENCHMARK(BM_ScoreOfLongSentences);

void BM_Utf16OfLongSentences(benchmark::State& state) {
  auto sentences = LongSentences();
  for (auto _ : state)
    for (auto& [target, heard] : sentences) {
      benchmark::DoNotOptimize(Engine::Utf8::ToUtf16(target));
      benchmark::DoNotOptimize(Engine::Utf8::ToUtf16(heard));
    }
}
BENCHMARK(BM_Utf16OfLongSentences);

}  // namespace
