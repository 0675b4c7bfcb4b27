// Letter catch while a finger is down on Rusk: the letters (and, after two catches, the obstacle)
// fall as bodies with gravity into the triggers of Rusk and the ground, and the finger drags Rusk
// to and fro under the columns, beside a bare frame step of as many objects (the "ratio"
// counter). CPU time per frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "activities/talk_keyword/letter_catch/LetterCatchManager.h"
#include "activities/talk_keyword/letter_catch/LetterCatchScene.h"
#include "appbase/state/GlobalStateData.h"
#include "bench/BareFrame.h"
#include "engine/sound/SoundManager.h"
#include "lessons/frame/SequenceManager.h"
#include "lessons/state/ExerciseLaunch.h"
#include "lessons/state/LessonSession.h"
#include "masterdata/zentri/letters/LetterGameTables.h"
#include "platform/assets/AudioClip.h"
#include "platform/assets/Resources.h"
#include "platform/audio/AudioSource.h"
#include "platform/input/Input.h"
#include "platform/physics/Rigidbody.h"
#include "platform/runtime/Random.h"
#include "platform/scene/Camera.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Screen.h"
#include "tests/peers/TempFolder.h"

using Lessons::ExerciseLaunch;
using Lessons::SequenceManager;

namespace {

using BenchFrame::kStep;
using LetterCatch::LetterCatchManager;
constexpr int kKey = 10001;

std::map<std::string, std::string> LetterRow() {
  return {{"Letter", "a;b;c"},
          {"LetterQuiz", "Catch a!;Catch b!;Catch c!"},
          {"Quiz", "3"},
          {"LetterAudio", "l_a;l_b;l_c"},
          {"QuizAudio", "q_a;q_b;q_c"},
          {"Bg_Audio", "bg"},
          {"Effect_audio", "e_right;e_miss"},
          {"guidance_sentence_text", "Catch the letter.;Move Rusk.;Tilt or drag."},
          {"guidance_sentence_audio", "g_start;g_help1;g_help2"},
          {"intro_sentence", "Let's catch letters!"},
          {"intro_sentence_audio", "intro"},
          {"outro_sentence", "Well caught!"},
          {"outro_sentence_audio", "outro"}};
}

void Voice(const std::string& path) {
  Engine::Resources::Register(path, Engine::AudioClip::Create(path, 500, 1, 1000));
}

bool Falling(const LetterCatch::Letter_Controller* letter) {
  auto* body = letter->gameObject()->GetComponent<Engine::Rigidbody>();
  return letter->gameObject()->activeInHierarchy() && letter->isTrigger && body && body->useGravity;
}

// The game opened on its row and stepped until the first letters fall and Rusk takes drags;
// null when that never comes.
LetterCatchManager* OpenGame(const std::string& dbFile) {
  Engine::Runtime::Reset();
  Engine::Screen::SetResolution(1000, 500);
  SequenceManager::RegisterTemplate();
  LetterCatch::RegisterScene();
  auto* service = Engine::GameObject::Create("SoundManager");
  service->AddComponent<Engine::AudioSource>();
  service->AddComponent<SoundManager>();
  Engine::DontDestroyOnLoad(service);
  const std::string bundle = LetterCatchManager::SoundBundleName;
  for (const char* name : {"intro", "bg", "l_a", "l_b", "l_c", "q_a", "q_b", "q_c", "e_right", "e_miss",
                           "g_start", "g_help1", "g_help2"})
    Voice(bundle + "/" + name);
  Voice("Sounds_common/outro");
  Voice("Sounds_common/common_learn_end_fanfare");
  Lessons::LessonSession::SetTutorial(false);
  if (!BenchFrame::LoadTextRow<Orvane::MasterTableZentriLettercatch>(dbFile, "zentri_lettercatch", kKey,
                                                                     LetterRow()))
    return nullptr;
  ExerciseLaunch::Open(ExerciseInfo(0, 43, kKey, 1));
  Engine::SceneManager::LoadScene("Zentri_Exercise_LetterCatch");
  Engine::Random::InitState(11);
  for (int frame = 0; frame < 60 * 60; ++frame) {
    Engine::Runtime::Step(kStep);
    auto* m = LetterCatchManager::Instance();
    if (!m || m->refused() || !m->rusk || !m->rusk->isPlaying) continue;
    if (std::any_of(m->letterList.begin(), m->letterList.end(),
                    [](auto& l) { return l && Falling(l.Get()); }))
      return m;
  }
  return nullptr;
}

Engine::Vector2 ScreenOf(Engine::Vector3 world) {
  auto p = Engine::Camera::main()->WorldToScreenPoint(world);
  return {p.x, p.y};
}

// The play with the finger held on Rusk: each frame the finger moves a little from Rusk towards
// the falling letter named, or, while none falls, along a sweep of the columns and back every four
// seconds, so that it stays on Rusk while Rusk stops for a catch. Catches, wrong letters caught on
// the way, misses, the obstacle and the letters' new falls all come in.
void BM_LetterCatchFingerDownFrame(benchmark::State& state) {
  Peers::TempFolder folder;
  auto* m = OpenGame(folder / "master.db");
  if (!m) {
    state.SkipWithError("the letters never fell");
    return;
  }
  // The clock and the count out of reach: the play does not end within the timed frames.
  m->countUI->SetEndTime(1e9f);
  m->countUI->SetCountLimit(1 << 30);
  auto* rusk = m->rusk->transform();
  Engine::Input::TouchDown(0, ScreenOf(rusk->position()));
  Engine::Runtime::Step(kStep);
  int objects = BenchFrame::ObjectCount();
  long frames = 0;
  double start = BenchFrame::CpuNs();
  for (auto _ : state) {
    float phase = static_cast<float>(frames % 240) / 240;
    float target = -6.5f + 13.0f * (phase < 0.5f ? 2 * phase : 2 - 2 * phase);
    for (auto& l : m->letterList)
      if (l && l->isAnswer && Falling(l.Get())) target = l->transform()->position().x;
    Engine::Vector3 at = rusk->position();
    at.x += std::clamp(target - at.x, -0.3f, 0.3f);
    Engine::Input::TouchMove(0, ScreenOf(at));
    Engine::Runtime::Step(kStep);
    ++frames;
  }
  double timed = BenchFrame::CpuNs() - start;
  state.counters["objects"] = objects;
  state.counters["caught"] = m->countUI->GetCurrCount();
  state.counters["seconds_played"] = static_cast<double>(frames) * kStep;
  Engine::Input::TouchUp(0);
  Engine::Runtime::Reset();
  BenchFrame::ReportRatio(state, frames ? timed / frames : 0, BenchFrame::BareFrameNs(objects));
}
BENCHMARK(BM_LetterCatchFingerDownFrame);

}  // namespace
