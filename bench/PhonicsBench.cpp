// The frame cost of phonics activities playing their rounds (answered as soon as their pieces take
// input, which the loop checks each frame), and of the frames while a finger drags an answer piece,
// beside a bare frame step of as many objects, each with an updating component. CPU time per frame.
#include <SQLiteCpp/Database.h>
#include <benchmark/benchmark.h>

#include <initializer_list>
#include <string>

#include "activities/phonics/consonant_short_vowel/ConsonantsAndShortVowelManager.h"
#include "activities/phonics/consonant_short_vowel/ConsonantsAndShortVowelScene.h"
#include "activities/phonics/count_three_syllables/CountThreeSyllablesBottom.h"
#include "activities/phonics/count_three_syllables/CountThreeSyllablesChoice.h"
#include "activities/phonics/count_three_syllables/CountThreeSyllablesManager.h"
#include "activities/phonics/count_three_syllables/CountThreeSyllablesScene.h"
#include "activities/phonics/phoneme_identity/PhonemeIdentityHat.h"
#include "activities/phonics/phoneme_identity/PhonemeIdentityManager.h"
#include "activities/phonics/phoneme_identity/PhonemeIdentityPotion.h"
#include "activities/phonics/phoneme_identity/PhonemeIdentityPotionGroup.h"
#include "activities/phonics/phoneme_identity/PhonemeIdentityScene.h"
#include "activities/phonics/segment_syllables/SegmentSyllablesButton.h"
#include "activities/phonics/segment_syllables/SegmentSyllablesFloor.h"
#include "activities/phonics/segment_syllables/SegmentSyllablesManager.h"
#include "activities/phonics/segment_syllables/SegmentSyllablesPanel.h"
#include "activities/phonics/segment_syllables/SegmentSyllablesScene.h"
#include "engine/sound/SoundManager.h"
#include "lessons/frame/SequenceManager.h"
#include "lessons/state/ExerciseLaunch.h"
#include "platform/assets/AudioClip.h"
#include "platform/assets/Resources.h"
#include "platform/audio/AudioSource.h"
#include "platform/input/Input.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Screen.h"
#include "platform/ui/ScreenPoint.h"
#include "tests/peers/TempFolder.h"

using Lessons::ExerciseLaunch;
using Lessons::SequenceManager;

namespace {

using CountThreeSyllables::CountThreeSyllablesManager;

// Builds the one-row table in the file at `file` and hands it to the master table class. The
// benchmark calls it after PrepareWorld and before ExerciseLaunch::Open, so the row is loaded
// before the exercise and its scene are opened.
void LoadSyllableRow(const std::string& file) {
  SQLite::Database db(file, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
  // With the drop, a file that already holds the table still ends up with exactly the one row
  // inserted below.
  db.exec("DROP TABLE IF EXISTS rhyme_count_syllables");
  db.exec(
      "CREATE TABLE rhyme_count_syllables (rhyme_count_syllables_mid INTEGER, version INTEGER, "
      "keyword_text_1 TEXT,"
      " keyword_audio_1 TEXT, keyword_text_2 TEXT, keyword_syllabe_text_2 TEXT, keyword_audio_2 TEXT,"
      " syllable_audio_2 TEXT, keyword_text_3 TEXT, keyword_syllable_text_3 TEXT, keyword_audio_3 TEXT,"
      " syllable_audio_3 TEXT, prompt_text TEXT, prompt_audio TEXT, question_text TEXT, question_audio TEXT,"
      " feedback_text TEXT, feedback_audio TEXT, effect_audio TEXT, intro_sentence TEXT,"
      " intro_sentence_audio TEXT, outro_sentence TEXT, outro_sentence_audio TEXT)");
  // Semicolons separate words and commas separate the syllables of a word. Lists belong together
  // by position: 'ap,ple;rab,bit' goes with 's1,s2;s3,s4', so "rab" has the sound s3. Banana
  // repeats s6 because its syllable "na" comes twice. The row holds three words of one syllable,
  // two of two and two of three.
  db.exec(
      "INSERT INTO rhyme_count_syllables VALUES (1, 1, 'cat;dog;sun', 'w1;w2;w3', 'apple;rabbit', "
      "'ap,ple;rab,bit',"
      " 'w4;w5', 's1,s2;s3,s4', 'banana;elephant', 'ba,na,na;el,e,phant', 'w6;w7', 's5,s6,s6;s7,s8,s9',"
      " 'Count!', 'prompt', 'How many?', 'question', 'One;Two;Three', 'f1;f2;f3', 'a;b;c;d;e;f;g', 'Hi!', "
      "'intro',"
      " 'Bye!', 'outro')");
  // The load has to happen here, while `db` is open: the connection closes when the function
  // returns.
  Orvane::MasterTableRhymeCountSyllables::Load(db);
}

// Puts a generated clip under a resource path, so the sounds the row names can be found without
// sound files on disk.
void Voice(const std::string& path) {
  Engine::Resources::Register(path, Engine::AudioClip::Create(path, 500, 1, 1000));
}

// Counts transforms as a stand for game objects, one to each, and passes true to take in the
// inactive ones. The result is what the bare-frame benchmark's object counts are compared with.
int ObjectCount() { return static_cast<int>(Engine::FindObjectsOfType<Engine::Transform>(true).size()); }

// A fresh world with the lesson frame, the activity's scenes and the sound service, and silent clips of
// the activity's sounds and the common outro.
void PrepareWorld(void (*registerScenes)(), const std::string& soundFolder,
                  std::initializer_list<const char*> sounds, bool screen = true) {
  // The reset comes first because everything below adds to the new world; a later reset would
  // throw the scenes and the sound service away.
  Engine::Runtime::Reset();
  // Answerers that touch the screen turn objects into screen points, so they need a known
  // resolution. A caller that answers without touches can pass false.
  if (screen) Engine::Screen::SetResolution(1000, 500);
  SequenceManager::RegisterTemplate();
  registerScenes();
  auto* service = Engine::GameObject::Create("SoundManager");
  service->AddComponent<Engine::AudioSource>();
  service->AddComponent<SoundManager>();
  // The service is made before the activity's scene is loaded, so it must be marked to outlive
  // that load.
  Engine::DontDestroyOnLoad(service);
  // The folder and the name are joined with a slash, for example
  // "Sounds_rhyme_phoneme_identity/intro".
  for (const char* name : sounds) Voice(soundFolder + "/" + name);
  Voice("Sounds_common/outro");
  Voice("Sounds_common/common_learn_end_fanfare");
}

// Opens the scene, then steps it frame by frame, `act` answering after each step.
template <class Act>
void RunScene(benchmark::State& state, const std::string& scene, Act act) {
  // The load and the first step stay outside the timed loop, so the loop measures running frames
  // and not the opening of the scene.
  Engine::SceneManager::LoadScene(scene);
  Engine::Runtime::Step(1.0f / 60);
  // Counted once, after the first step; objects that a round makes or removes later do not change
  // the figure.
  state.counters["objects"] = ObjectCount();
  for (auto _ : state) {
    Engine::Runtime::Step(1.0f / 60);
    // The answer is given after the step, so its touches are handled by the next step. Its own
    // cost, including the search for the pieces, is part of the measured frame.
    act();
  }
}

// Drags from one point to another over four frames whenever `Find` gives the two points.
class DragAnswerer {
 public:
  virtual ~DragAnswerer() = default;
  // Does one action a call: touch down, four moves, then the lift, so a drag takes six calls. The
  // points are looked up at the start alone and stay fixed for the whole drag, even if the pieces
  // move meanwhile.
  void Frame() {
    if (step_ == 0) {
      // While there is nothing to drag, step_ stays 0 and the search is repeated on the next call.
      if (!Find(from_, to_)) return;
      Engine::Input::TouchDown(0, from_);
      step_ = 1;
      return;
    }
    if (step_ <= 4) {
      // The move covers a quarter more of the way each time: from x = 100 to x = 300 it gives 150,
      // 200, 250 and 300. The divisor must be a float, as integer division would give 0 for the
      // first three moves.
      Engine::Input::TouchMove(0, from_ + (to_ - from_) * (step_ / 4.0f));
      ++step_;
      return;
    }
    // The lift comes a call after the last move, so a frame has run with the finger on the target
    // before the piece is let go.
    Engine::Input::TouchUp(0);
    step_ = 0;
  }
  // The two points, once the pieces take input.
  bool Where(Engine::Vector2& from, Engine::Vector2& to) { return Find(from, to); }

 protected:
  // Returns true and fills both points when a piece can be dragged. On false the points must not
  // be used. It is asked again and again while waiting, so it should change nothing in the scene.
  virtual bool Find(Engine::Vector2& from, Engine::Vector2& to) = 0;

 private:
  // 0 means no finger is down, 1 to 4 is the number of the next move, and 5 means the next call
  // lifts the finger.
  int step_ = 0;
  Engine::Vector2 from_, to_;
};

// Opens the scene, steps it until the pieces take input, then holds a finger on the answer piece
// and drags it to and fro a little each frame (the piece follows): the frames with a finger down.
void RunFingerDown(benchmark::State& state, const std::string& scene, DragAnswerer& answerer) {
  Engine::SceneManager::LoadScene(scene);
  Engine::Runtime::Step(1.0f / 60);
  state.counters["objects"] = ObjectCount();
  Engine::Vector2 from, to;
  // The wait runs before the timed loop, so the intro is not measured. The limit keeps a scene
  // that takes no input from hanging the run: 100000 frames are about 28 minutes of game time at
  // 60 frames a second.
  for (int frame = 0; !answerer.Where(from, to); ++frame) {
    if (frame == 100000) {
      state.SkipWithError("the pieces never took input");
      return;
    }
    Engine::Runtime::Step(1.0f / 60);
  }
  // The touch is stepped once before timing starts, so that the first measured frame already has
  // the finger down.
  Engine::Input::TouchDown(0, from);
  Engine::Runtime::Step(1.0f / 60);
  // A quarter of the way at most, so the held piece is moved without being carried to its target.
  Engine::Vector2 toward = (to - from) * 0.25f;
  int frame = 0;
  for (auto _ : state) {
    // Odd frames go to half of `toward` and even frames to all of it. With the target 400 pixels
    // away, the finger switches between 50 and 100 pixels from its start, so its position changes
    // on every frame.
    Engine::Input::TouchMove(0, from + toward * (++frame % 2 == 0 ? 1.0f : 0.5f));
    Engine::Runtime::Step(1.0f / 60);
  }
  Engine::Input::TouchUp(0);
  // Lets the lift be handled while the scene still exists; the callers reset the world right after
  // this function.
  Engine::Runtime::Step(1.0f / 60);
}

void BM_SyllableCountingFrame(benchmark::State& state) {
  // Declared first, so the folder with the database outlives the reset at the end of the
  // benchmark.
  Peers::TempFolder folder;
  PrepareWorld(
      &CountThreeSyllables::RegisterScene, "Sounds_rhyme_count_syllables",
      {"intro", "prompt", "question", "f1", "f2", "f3", "w1", "w2", "w3", "w4", "w5", "w6", "w7", "s1",
       "s2",    "s3",     "s4",       "s5", "s6", "s7", "s8", "s9", "a",  "b",  "c",  "d",  "e",  "g"},
      /*screen=*/false);
  LoadSyllableRow(folder / "master.db");
  // The third number equals the mid of the inserted row, here 1; the two must be changed together.
  ExerciseLaunch::Open(ExerciseInfo(0, 114, 1, 1));
  RunScene(state, CountThreeSyllables::kSceneName, [] {
    // The manager is fetched anew on each frame, and the checks below skip frames in which it, its
    // panel or a question is absent.
    auto* manager = CountThreeSyllablesManager::Instance();
    if (manager && manager->bottomPanel && manager->CurrentQuestion()) {
      // The right choice is the one whose number equals the syllable count, so "rabbit" is
      // answered by 2. OnClick is called directly, without a touch, so no screen points are needed
      // here.
      for (const auto& choice : manager->bottomPanel->Choices())
        if (choice && choice->number == manager->CurrentQuestion()->syllableCount) choice->OnClick();
    }
  });
  Engine::Runtime::Reset();
}
BENCHMARK(BM_SyllableCountingFrame);

// Same pattern as LoadSyllableRow, for the phoneme-identity table.
void LoadPhonemeRow(const std::string& file) {
  SQLite::Database db(file, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
  db.exec("DROP TABLE IF EXISTS rhyme_pa_pidentity");
  db.exec(
      "CREATE TABLE rhyme_pa_pidentity (rhyme_pa_pidentity_mid INTEGER, version INTEGER, pa_letter TEXT,"
      " pa_audio TEXT, keyword TEXT, keyword_audio TEXT, keyword_image TEXT, wrong_answer TEXT, "
      "wrong_pa_letter TEXT,"
      " wrong_pa_audio TEXT, wrong_answer_audio TEXT, wrong_answer_img TEXT, sfx_audio TEXT, intro_text TEXT,"
      " intro_audio TEXT, instruction_text TEXT, instruction_audio TEXT, affordance_text TEXT, "
      "affordance_audio TEXT,"
      " outro_sentence TEXT, outro_sentence_audio TEXT)");
  // Lists that belong together have equal lengths: six keywords with six sounds and six pictures,
  // and twelve wrong answers with twelve sounds and twelve pictures. The wrong answers come as six
  // s words and then six m words, in the order of '/s/;/m/'.
  db.exec(
      "INSERT INTO rhyme_pa_pidentity VALUES (10001, 1, '/k/', 'a', 'k1;k2;k3;k4;k5;k6', 'a;a;a;a;a;a',"
      " 'i;i;i;i;i;i', 's1;s2;s3;s4;s5;s6;m1;m2;m3;m4;m5;m6', '/s/;/m/', 'a;a', 'a;a;a;a;a;a;a;a;a;a;a;a',"
      " 'i;i;i;i;i;i;i;i;i;i;i;i', 'a;b;c;d;e', 'Hi!', 'intro', 'Which?', 'a', 'Try!', 'a', 'Bye!', "
      "'outro')");
  Orvane::MasterTableRhymePaPidentity::Load(db);
}

// Drags the answer piece into the hat whenever the pieces take touches.
class PhonemeAnswerer : public DragAnswerer {
 protected:
  // Takes the first potion in the group that is both touchable and the answer. Because
  // touchability is part of the test, a drag cannot begin while the answer is locked.
  bool Find(Engine::Vector2& from, Engine::Vector2& to) override {
    auto* manager = PhonemeIdentity::PhonemeIdentityManager::Instance();
    // The manager, its group, the hat and the drop space are checked in the order in which they
    // are reached, so the search can run from the very first frame.
    if (!manager || !manager->potionGroup || !manager->hat || !manager->hat->dropSpace) return false;
    for (auto& piece : manager->potionGroup->potions)
      if (piece && piece->AbleTouch && piece->potionInfo.isAnswer) {
        from = *Engine::ScreenPointOf(piece->gameObject());
        to = *Engine::ScreenPointOf(manager->hat->dropSpace.Get());
        return true;
      }
    return false;
  }
};

void BM_PhonemeIdentityFrame(benchmark::State& state) {
  Peers::TempFolder folder;
  PrepareWorld(&PhonemeIdentity::RegisterScenes, "Sounds_rhyme_phoneme_identity",
               {"a", "b", "c", "d", "e", "intro"});
  LoadPhonemeRow(folder / "master.db");
  ExerciseLaunch::Open(ExerciseInfo(0, 108, 10001, 1));
  PhonemeAnswerer answerer;
  // Captured by reference, since the answerer keeps the state of its drag from one frame to the
  // next.
  RunScene(state, PhonemeIdentity::kSceneLevelOne, [&] { answerer.Frame(); });
  Engine::Runtime::Reset();
}
BENCHMARK(BM_PhonemeIdentityFrame);

void BM_PhonemeIdentityFingerDownFrame(benchmark::State& state) {
  Peers::TempFolder folder;
  PrepareWorld(&PhonemeIdentity::RegisterScenes, "Sounds_rhyme_phoneme_identity",
               {"a", "b", "c", "d", "e", "intro"});
  LoadPhonemeRow(folder / "master.db");
  ExerciseLaunch::Open(ExerciseInfo(0, 108, 10001, 1));
  PhonemeAnswerer answerer;
  // The piece is held and moved a little but not taken to the hat, so the figure is for dragging
  // and not for played rounds.
  RunFingerDown(state, PhonemeIdentity::kSceneLevelOne, answerer);
  Engine::Runtime::Reset();
}
BENCHMARK(BM_PhonemeIdentityFingerDownFrame);

// The least an updating component can do: one addition to its own field, with the transform left
// alone. The bare frame therefore shows mostly the cost of stepping the objects.
class Spinner : public Engine::MonoBehaviour {
 public:
  float angle = 0;

 protected:
  // With the step of 1/60 second used here, the angle grows by 1.5 a frame.
  void Update() override { angle += 90.0f * Engine::Time::deltaTime(); }
};

// As many objects as the syllable-counting scene holds, each with an updating component.
void BM_BareFrameOfAsManyObjects(benchmark::State& state) {
  // The argument counts the root too, which is why the loop starts at 1: 63 gives the root and 62
  // spinners. The arguments are fixed numbers, so when a scene gains or loses objects they must be
  // brought in line with its "objects" counter.
  const int objects = static_cast<int>(state.range(0));
  Engine::Runtime::Reset();
  auto* root = Engine::GameObject::Create("Root");
  for (int i = 1; i < objects; ++i)
    Engine::GameObject::Create("Object", root->transform())->AddComponent<Spinner>();
  // One step before timing keeps the first-frame work of the new components out of the
  // measurement.
  Engine::Runtime::Step(1.0f / 60);
  for (auto _ : state) Engine::Runtime::Step(1.0f / 60);
  Engine::Runtime::Reset();
}
// As many objects as the syllable-counting, phoneme-identity, consonant and segmenting scenes hold.
BENCHMARK(BM_BareFrameOfAsManyObjects)->Arg(63)->Arg(68)->Arg(206)->Arg(550);

// Syllable segmenting: seven floors that find their parts by name when they are made, then the
// run answered slot by slot.

using SegmentSyllables::SegmentSyllablesFloor;
using SegmentSyllables::SegmentSyllablesManager;

void LoadSegmentRow(const std::string& file) {
  SQLite::Database db(file, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
  db.exec("DROP TABLE IF EXISTS zentri_segment_syllables");
  db.exec(
      "CREATE TABLE zentri_segment_syllables (zentri_segment_syllables_mid INTEGER, version INTEGER,"
      " keyword_txt TEXT, keyword_audio TEXT, syllable_count_ TEXT, selection_pool_txt TEXT,"
      " selection_pool_audio TEXT, correct_answer_txt TEXT, correct_answer_audio TEXT, sound_bgm TEXT,"
      " effect_audio TEXT, intro_sentence TEXT, intro_sentence_audio TEXT, instruction_sentence TEXT,"
      " instruction_sentence_audio TEXT, affordance_sentence TEXT, affordance_sentence_audio TEXT,"
      " outro_sentence TEXT, outro_sentence_audio TEXT)");
  // The counts '2;3;2;3;2;4' must agree with the comma-separated parts of each answer:
  // "wa,ter,mel,on" has four, and its sounds 's,s,s,s' are four as well.
  db.exec(
      "INSERT INTO zentri_segment_syllables VALUES (10001, 1,"
      " 'apple;banana;tiger;butterfly;pencil;watermelon', 'w;w;w;w;w;w', '2;3;2;3;2;4', 'mo;ki;lu;ze',"
      " 's;s;s;s', 'ap,ple;ba,na,na;ti,ger;but,ter,fly;pen,cil;wa,ter,mel,on',"
      " 's,s;s,s,s;s,s;s,s,s;s,s;s,s,s,s', 'bgm', 'a;b;c;d;e;f;g', 'Hi!', 'intro', 'Drag!', 's', 'Where?',"
      " 's', 'Bye!', 'outro')");
  Orvane::MasterTableZentriSegmentSyllables::Load(db);
}

// The shared set-up of the two segmenting benchmarks. It resets the world first, then loads the
// row and opens the exercise, but leaves loading the scene to the caller. The caller also keeps
// the folder that holds `file`.
void PrepareSegmentScene(const std::string& file) {
  PrepareWorld(&SegmentSyllables::RegisterScene, "Sounds_zentri_segment_syllables",
               {"w", "s", "a", "b", "c", "d", "e", "f", "g", "intro", "bgm"});
  LoadSegmentRow(file);
  ExerciseLaunch::Open(ExerciseInfo(0, 120, 10001, 1));
}

// Whenever the round's buttons take touches, drags the button of the first covered slot onto it.
class SegmentAnswerer {
 public:
  // A drag takes three calls: touch down on the button, one move straight to the slot, then the
  // lift. The slot is chosen afresh for each drag from what the floor shows at that moment.
  void Frame() {
    auto* manager = SegmentSyllablesManager::Instance();
    // Without a current floor nothing is done, and a drag already begun waits in its step until
    // there is a floor again.
    SegmentSyllablesFloor* floor = manager && manager->Panel() ? manager->Panel()->CurrentFloor() : nullptr;
    if (!floor) return;
    // The steps of a running drag are handled before the buttons are examined, so a drag is
    // finished even if the buttons stop taking touches once it has begun.
    if (step_ == 1) {
      Engine::Input::TouchMove(0, to_);
      step_ = 2;
      return;
    }
    if (step_ == 2) {
      Engine::Input::TouchUp(0);
      step_ = 0;
      return;
    }
    // The first button serves as a quick sign for the whole round; the button actually dragged is
    // tested again below.
    if (floor->buttons.empty() || !floor->buttons[0]->ableTouch()) return;
    for (size_t i = 0; i < floor->syllableTexts.size(); ++i) {
      Engine::Transform* slot = floor->syllableTexts[i]->transform()->parent();
      // An active third child marks the slot as still covered; slots already uncovered are passed
      // over.
      if (!slot->GetChild(2)->gameObject()->activeSelf()) continue;
      // Buttons are matched by their text, not by position, so for the second "na" of "ba,na,na"
      // whichever fitting button still shows its word will do.
      for (auto& button : floor->buttons)
        if (button->ableTouch() && button->word->gameObject()->activeSelf() &&
            button->Text() == floor->syllableTexts[i]->text()) {
          Engine::Input::TouchDown(0, *Engine::ScreenPointOf(button->gameObject()));
          to_ = *Engine::ScreenPointOf(floor->syllableTexts[i]->gameObject());
          step_ = 1;
          return;
        }
      // The search ends at the first covered slot even when no button fits it yet. Slots are thus
      // filled from left to right, and the same slot is tried again on the next frame.
      return;
    }
  }

 private:
  int step_ = 0;
  // Set at touch down and used by the move in the next call; outside a drag it holds an old value.
  Engine::Vector2 to_;
};

void BM_SyllableSegmentingFrame(benchmark::State& state) {
  Peers::TempFolder folder;
  PrepareSegmentScene(folder / "master.db");
  SegmentAnswerer answerer;
  RunScene(state, SegmentSyllables::kSceneName, [&] { answerer.Frame(); });
  // Read before the reset, while the manager still exists. The counter shows how far the run got,
  // and is 0 if there is no manager.
  auto* manager = SegmentSyllablesManager::Instance();
  state.counters["rounds"] = manager ? manager->RoundIdx : 0;
  Engine::Runtime::Reset();
}
BENCHMARK(BM_SyllableSegmentingFrame);

// The load of the scene, in which every floor scans its children's names for its parts.
void BM_SyllableSegmentingSceneLoad(benchmark::State& state) {
  Peers::TempFolder folder;
  PrepareSegmentScene(folder / "master.db");
  // Each pass times the load together with the first step after it. No answerer runs, so no round
  // is played.
  for (auto _ : state) {
    Engine::SceneManager::LoadScene(SegmentSyllables::kSceneName);
    Engine::Runtime::Step(1.0f / 60);
  }
  Engine::Runtime::Reset();
}
BENCHMARK(BM_SyllableSegmentingSceneLoad)->Unit(benchmark::kMicrosecond);

// Consonant and short-vowel sounds: four skeletal characters, the wheel and the running clock,
// each question answered by a drag of the right character onto its seat as soon as they take input.

void LoadConsonantRow(const std::string& file) {
  SQLite::Database db(file, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
  db.exec("DROP TABLE IF EXISTS zentri_pa_cnv_sounds");
  db.exec(
      "CREATE TABLE zentri_pa_cnv_sounds (zentri_pa_cnv_sounds_mid INTEGER, version INTEGER,"
      " question_letter_DC TEXT, question_letter_sound TEXT, wrong_letter_DC TEXT, wrong_letter_sound TEXT,"
      " default_question_letter_DC TEXT, default_question_letter_sound TEXT, sound_bgm TEXT, effect_audio "
      "TEXT,"
      " intro_sentence TEXT, intro_sentence_audio TEXT, instruction_sentence TEXT, "
      "instruction_sentence_audio TEXT,"
      " affordance_sentence TEXT, affordance_sentence_audio TEXT, outro_score TEXT, outro_sentence TEXT,"
      " outro_sentence_audio TEXT)");
  // Four question letters have four sounds and six wrong letters have six. 'null' is in quotes, so
  // those two columns hold the text "null" and not an SQL NULL.
  db.exec(
      "INSERT INTO zentri_pa_cnv_sounds VALUES (10001, 1, 'm;s;t;a', 'a;b;c;d', 'b;d;f;k;p;g', 'a;b;c;d;e;f',"
      " 'null', 'null', 'g', 'a;b;c;d;e;f;g;a', 'Hi!', 'intro', 'Drag!', 'a', 'Which?', 'b', '60;120', "
      "'Bye!',"
      " 'outro')");
  Orvane::MasterTableZentriPaCnvSounds::Load(db);
}

// Drags the character of the seat's letter onto the seat whenever they take input.
class ConsonantAnswerer : public DragAnswerer {
 protected:
  bool Find(Engine::Vector2& from, Engine::Vector2& to) override {
    auto* manager = ConsonantsAndShortVowelManager::Instance();
    if (!manager || !manager->CNSVQuestion || !manager->CNSVFerrisWheel) return false;
    auto* question = manager->CNSVQuestion.Get();
    // Ready() is the gate for input; the letter to look for comes from the current question, so
    // both are needed before a character can be chosen.
    if (!question->Ready() || !question->currentQuestion) return false;
    // A character qualifies if it has letter data, the letter is the one asked for and its parent
    // object is active, so hidden characters are not touched.
    for (auto& fennix : question->fennixs)
      if (fennix->LetterData() && fennix->LetterData()->letter == question->currentQuestion->letter &&
          fennix->FennixParent()->activeSelf()) {
        auto& seats = manager->CNSVFerrisWheel->seatArr;
        from = *Engine::ScreenPointOf(fennix->FennixParent());
        // The question index wraps around the wheel: with eight seats, for example, index 9 would
        // mean seat 1. The remainder needs at least one seat.
        to = *Engine::ScreenPointOf(seats[manager->QuestionIndex() % seats.size()]->gameObject());
        return true;
      }
    return false;
  }
};

void BM_ConsonantSoundsFrame(benchmark::State& state) {
  Peers::TempFolder folder;
  PrepareWorld(&RegisterConsonantsAndShortVowelScene, "Sounds_zentri_pa_cnv_sounds",
               {"a", "b", "c", "d", "e", "f", "g", "intro"});
  LoadConsonantRow(folder / "master.db");
  ExerciseLaunch::Open(ExerciseInfo(0, 121, 10001, 1));
  ConsonantAnswerer answerer;
  // The measured frames include the drags and whatever the scene does between questions.
  RunScene(state, kConsonantsAndShortVowelScene, [&] { answerer.Frame(); });
  Engine::Runtime::Reset();
}
BENCHMARK(BM_ConsonantSoundsFrame);

void BM_ConsonantSoundsFingerDownFrame(benchmark::State& state) {
  Peers::TempFolder folder;
  PrepareWorld(&RegisterConsonantsAndShortVowelScene, "Sounds_zentri_pa_cnv_sounds",
               {"a", "b", "c", "d", "e", "f", "g", "intro"});
  LoadConsonantRow(folder / "master.db");
  ExerciseLaunch::Open(ExerciseInfo(0, 121, 10001, 1));
  ConsonantAnswerer answerer;
  // Uses the same search as the played rounds, but once a character is found it is held near its
  // place instead of being brought to the seat.
  RunFingerDown(state, kConsonantsAndShortVowelScene, answerer);
  Engine::Runtime::Reset();
}
BENCHMARK(BM_ConsonantSoundsFingerDownFrame);

}  // namespace
