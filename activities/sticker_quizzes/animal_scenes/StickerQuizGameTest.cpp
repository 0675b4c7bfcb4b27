/*
 * Plays the animal quiz end to end in a simulated world: frames are stepped by hand, drags and
 * taps go to screen positions, and the results are read from the quiz's public fields and from a
 * recorder of its events. The fixture first registers the scenes, sounds and pictures that a quiz
 * row names; Open then stores one row and opens the page, so whatever a case changes has to be set
 * before that call. After opening, a test steps time until the quiz reaches the state it needs,
 * acts, and checks. The camera without a quiz, the scene paths and the sticker words are checked
 * without opening the page.
 */
#include "activities/sticker_quizzes/animal_scenes/StickerQuizGameManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "activities/common/ActivityEventsTest.h"
#include "activities/common/ActivitySceneTest.h"
#include "activities/sticker_quizzes/animal_scenes/StickerQuizParts.h"
#include "activities/sticker_quizzes/animal_scenes/StickerQuizScene.h"
#include "appbase/state/GlobalStateData.h"
#include "engine/popups/LoadingPopup.h"
#include "engine/sound/SoundManager.h"
#include "lessons/LessonTablesTest.h"
#include "lessons/state/LessonRoot.h"
#include "lessons/state/LessonSession.h"
#include "platform/anim/Tween.h"
#include "platform/anim/TweenShortcuts.h"
#include "platform/assets/Resources.h"
#include "platform/assets/Texture2D.h"
#include "platform/audio/AudioSource.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"
#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/WorldTest.h"
#include "platform/ui/Image.h"
#include "tests/peers/TestInstall.h"

using Lessons::LessonRoot;

namespace StickerQuiz {

namespace {

using ActivityTest::StepUntil;
using Manager = StickerQuizGameManager;
// The row, the lesson page and the StickerQuiz_20004 picture paths all hang on this id, so a
// change here must be carried into those paths too.
constexpr int kKey = 20004;
const std::string kBundle = Manager::soundBundle;

// A complete, playable row that the refusal cases spoil one column at a time. Semicolons separate
// the entries of the keywords, which are matched by position: the second keyword, crab, goes with
// hen,owl,bee, q_crab and w_crab. The first keyword has four wrong words, which shows that more
// than the required three are accepted.
std::map<std::string, std::string> Row() {
  return {{"bg_image", "sea"},
          {"keywords", "fish;crab;seal"},
          {"wrong_answer", "cat,dog,cow,pig;hen,owl,bee;ant,bat,fox"},
          {"text_img", ""},
          {"background_audio", "intro_sound"},
          {"quiz_audio", "q_fish;q_crab;q_seal"},
          {"keyword_audio", "w_fish;w_crab;w_seal"},
          {"bg_audio", "bgm"},
          {"effect_audio", "fx_in;fx_pick;fx_wrong;fx_right;fx_puff;fx_fly;fx_done"},
          {"intro_sentence", "Find the sea animals!"},
          {"intro_sentence_audio", "intro"},
          {"outro_sentence", "Well done!"},
          {"outro_sentence_audio", "outro"}};
}

// The name is what counts here, not the pixels: a sticker's word is read out of its sprite's name,
// and the tutorial test compares name pictures by it.
std::shared_ptr<Engine::Sprite> Picture(const std::string& name) {
  auto sprite = Engine::Sprite::FromTexture(Engine::Texture2D::Create(8, 8));
  sprite->SetName(name);
  return sprite;
}

// Holds the world that the quiz tests share. Its members are built before the constructor body
// runs, so the recorder and the counter exist by the time the hooks are tied to them.
class StickerQuizGameTest : public Engine::TestWorld {
 protected:
  StickerQuizGameTest() {
    ActivityTest::PrepareScenes(StickerQuizScene::RegisterScene);
    Engine::SceneManager::RegisterScene(LoadingPopup::sceneName, &LoadingPopup::BuildScene);
    // An empty scene to load when a test has to unload the quiz.
    Engine::SceneManager::RegisterScene("Blank", [](Engine::Scene) {});
    // The 0.3 s length is counted on by the test that times the filling of the box.
    for (const char* name :
         {"intro_sound", "q_fish", "q_crab", "q_seal", "w_fish", "w_crab", "w_seal", "bgm", "fx_in",
          "fx_pick", "fx_wrong", "fx_right", "fx_puff", "fx_fly", "fx_done", "intro"})
      ActivityTest::Voice(kBundle + "/" + name, 0.3f);
    // The outro sound sits in the common bundle, unlike the intro, which is registered under the
    // quiz's own.
    ActivityTest::Voice("Sounds_common/outro", 0.5f);
    // Covers every keyword and every wrong word of Row, so there is a picture whichever words are
    // dealt into the box.
    for (const char* word :
         {"fish", "crab", "seal", "cat", "dog", "cow", "pig", "hen", "owl", "bee", "ant", "bat", "fox"})
      Engine::Resources::Register(std::string("StickerQuiz_common/Images/img_") + word,
                                  Picture(std::string("img_") + word));
    // The name pictures carry the background's name as a prefix: sea and crab give sea_text_crab.
    for (const char* word : {"fish", "crab", "seal"})
      Engine::Resources::Register(std::string("StickerQuiz_20004/sea_text_") + word,
                                  Picture(std::string("sea_text_") + word));
    Engine::Resources::Register("StickerQuiz_20004/sea", Picture("sea"));
    ActivityTest::RecordInto(events);
    LessonTables::Load(LessonTables::Lesson("vaz_stem_a") +
                       LessonTables::Page("p58", "vaz_stem_a", 1, "zentri2_stem_sticker_quiz", 58, kKey));
    ActivityTest::LoadLaunchedScenes();
    // Counts the scene changes asked of the lesson root, so a test can tell one departure from
    // two.
    LessonRoot::Current().beforeSceneChange = [this](LessonRoot::Action) { ++backs; };
    // Off by default; a test that wants the tutorial turns it on before Open.
    Lessons::LessonSession::SetTutorial(false);
  }
  void Open(const std::map<std::string, std::string>& row = Row()) {
    ASSERT_TRUE(ActivityTest::LoadRow<Orvane::MasterTableZentri2StemStickerquiz>(
        install.Folder().Path() + "/master.db", "zentri2_stem_stickerquiz", {kKey}, row, 1));
    // Seeded before the page opens: the quiz deals its order when it is made.
    Engine::Random::InitState(9);
    ActivityTest::OpenPage("p58");
    ASSERT_NE(M(), nullptr);
  }
  // Looked up at each use, since the refusal test opens a fresh quiz for every case.
  static Manager* M() { return Manager::Instance(); }
  // Returns the first sticker whose match with the asked word equals the flag, or null if there is
  // none. With fish asked and a box of cat, fish, dog, cow, true gives fish and false gives cat.
  static StickerQuiz2DObject* Sticker(bool right) {
    for (auto& s : M()->sticker2DObj)
      if ((s->GetStickerName() == M()->GetCurrentQuizString()) == right) return s.Get();
    return nullptr;
  }
  // Idle is the state in which MayPressSticker lets a drag begin outside the tutorial, so a test
  // waits here before it drags and again after a sticker has gone back.
  static bool Ready() {
    return StepUntil([] { return M()->state == StickerState::Idle; }, 30);
  }
  static Engine::Vector2 Mark() { return ActivityTest::At(M()->questionMark.Get()); }

  Peers::TestInstall install;
  ActivityTest::Events events;
  int backs = 0;
};

// The quiz is set up when it is made: its row, stickers and animals are there, and the camera,
// which found the quiz and took the exercise's id when it was made, has its spots; no loading
// overlay comes between.
TEST_F(StickerQuizGameTest, TheSetUpRunsWhenTheQuizIsMadeWithTheCameraThatFoundIt) {
  Open();
  ASSERT_FALSE(M()->refused());
  EXPECT_EQ(M()->quizList.size(), 3u);
  EXPECT_EQ(M()->sticker2DObj.size(), 4u);
  EXPECT_EQ(M()->sticker3DObj.size(), 3u);
  ASSERT_TRUE(M()->camScript);
  // The camera knows the quiz only as its host, so the quiz is cast to that base for the
  // comparison.
  EXPECT_EQ(M()->camScript->host.Get(), static_cast<StickerQuizHost*>(M()));
  EXPECT_EQ(M()->camScript->exerciseID, kKey);
  EXPECT_TRUE(M()->camScript->IsLoadPosDone());
  EXPECT_FALSE(Engine::SceneManager::GetSceneByName(LoadingPopup::sceneName).isLoaded());
}

TEST_F(StickerQuizGameTest, ACameraWithoutAQuizInTheSceneSaysSo) {
  std::vector<std::string> logs;
  int sink = Engine::Log::AddSink([&](const Engine::LogEntry& e) { logs.push_back(e.message); });
  auto* camera = Engine::GameObject::Create("Camera")->AddComponent<StickerQuizCamera>();
  // The sink is taken out straight after the component is added, so the message must have been
  // logged while the camera was being made.
  Engine::Log::RemoveSink(sink);
  EXPECT_FALSE(camera->host);
  EXPECT_TRUE(ActivityTest::Has(logs, "Not Found manager."));
}

// Plays a whole game with right answers only. The order is dealt at random, so the test follows
// whichever word is asked and compares the sorted list at the end.
TEST_F(StickerQuizGameTest, EveryAnimalOnceThenTheOverviewAndTheOutro) {
  Open();
  ASSERT_FALSE(M()->refused());
  ASSERT_TRUE(StepUntil([] { return M()->introEnded(); }));
  std::vector<std::string> asked;
  for (int round = 0; round < 3; ++round) {
    ASSERT_TRUE(Ready()) << round;
    std::string word = M()->GetCurrentQuizString();
    asked.push_back(word);
    // A copy, because the record is compared with the words that were in the box before the drop.
    auto boxWords = M()->randomInfoList;
    ASSERT_EQ(boxWords.size(), 4u);
    EXPECT_TRUE(ActivityTest::Has(boxWords, word));
    // The camera stands at the animal's spot.
    auto cam = Engine::Camera::main()->transform()->localPosition();
    EXPECT_EQ(cam, M()->camScript->camPosList[static_cast<size_t>(M()->currentQuizNum)]) << round;
    auto* right = Sticker(true);
    ASSERT_NE(right, nullptr);
    ActivityTest::Drag(ActivityTest::At(right->gameObject()), Mark());
    ASSERT_FALSE(events.records.empty());
    // lineUp counts from one, so round 0 records 1. The text stops at the opening of line, whose
    // points depend on the drag; the end of the record is checked on its own.
    std::string expected = "{\"randomInfo\":[" + ActivityTest::Quoted(boxWords) +
                           "],\"lineUp\":" + std::to_string(round + 1) + ",\"question\":\"" + word +
                           "\",\"answer\":\"" + word + "\",\"line\":[";
    // A result of 0 from rfind with start 0 means the record begins with the expected text.
    EXPECT_EQ(events.records.back().rfind(expected, 0), 0u) << events.records.back();
    EXPECT_NE(events.records.back().find("\"isCorrect\":true}"), std::string::npos);
    ASSERT_TRUE(StepUntil([&] { return M()->quizNum == round + 1; }, 10)) << round;
    // quizList turns a round into a keyword index, and the animals lie in keyword order: with an
    // order of 2, 0, 1, round 0 must have shown animal 2, the seal.
    EXPECT_TRUE(
        M()->sticker3DObj[static_cast<size_t>(M()->quizList[static_cast<size_t>(round)])]->activeSelf());
  }
  std::sort(asked.begin(), asked.end());
  EXPECT_EQ(asked, (std::vector<std::string>{"crab", "fish", "seal"}));
  // The overview flight follows the animals' staggered return at once: the later ones still
  // return (their scale tweens run) when the camera leaves.
  auto spot = Engine::Camera::main()->transform()->localPosition();
  ASSERT_TRUE(StepUntil([&] { return Engine::Camera::main()->transform()->localPosition() != spot; }, 20));
  bool returning = false;
  for (size_t i = 0; i < 3; ++i)
    returning = returning || Engine::Tweens::IsTweening(M()->sticker3DObj[i]->transform());
  EXPECT_TRUE(returning);
  ASSERT_TRUE(StepUntil([] { return M()->isComplete; }, 20));
  EXPECT_EQ(Engine::Camera::main()->transform()->localPosition(), (Engine::Vector3{0, -1, -30}));
  EXPECT_FLOAT_EQ(Engine::Camera::main()->orthographicSize, M()->camZoomOutSize);
  // Each animal must end at its own stored scale, not at a common one.
  for (size_t i = 0; i < 3; ++i)
    EXPECT_EQ(M()->sticker3DObj[i]->transform()->localScale(), M()->objScale[i]) << i;
  EXPECT_TRUE(StepUntil([&] { return ActivityTest::Has(events.texts, "Well done!"); }, 15));
}

// The box slides in empty; its four stickers fade in together once the question has sounded and a
// second has passed, and then the child may drag.
TEST_F(StickerQuizGameTest, TheBoxFillsOnceTheQuestionHasBeenAsked) {
  Open();
  ASSERT_TRUE(StepUntil([] { return M()->questionMark->activeSelf(); }, 30));
  // The size check keeps an empty list of images from counting as shown.
  auto shown = [](float alpha) {
    for (auto& image : M()->sticker2DImage)
      if (std::abs(image->color().a - alpha) > 1e-3f) return false;
    return M()->sticker2DImage.size() == 4u;
  };
  EXPECT_NEAR(M()->keywordImgBox->localPosition().y, M()->keywordBoxPos->localPosition().y, 1e-3f);
  EXPECT_TRUE(shown(0));
  // The question lasts 0.3 s; then a second.
  StepSeconds(1.2f);
  EXPECT_TRUE(shown(0));
  EXPECT_EQ(M()->state, StickerState::Play);
  // The fade is due at 0.3 + 1 = 1.3 s and takes fadeTime. At 1.2 s nothing may show yet; this
  // step reaches 1.4 s plus fadeTime, 0.1 s past the end of the fade.
  StepSeconds(0.2f + M()->fadeTime);
  EXPECT_TRUE(shown(1));
  EXPECT_EQ(M()->state, StickerState::Idle);
}

TEST_F(StickerQuizGameTest, TheTutorialShowsAnotherAnimalAndTakesNoDrags) {
  Lessons::LessonSession::SetTutorial(true);
  Open();
  ASSERT_TRUE(StepUntil([] { return M()->introEnded(); }));
  ASSERT_TRUE(StepUntil([] { return M()->tutoHand->gameObject()->activeSelf(); }, 30));
  std::string first = M()->gameInfo->Keywords[static_cast<size_t>(M()->quizList.front())];
  std::string shown = M()->keywordNameText->sprite()->name();
  // The tutorial puts up another animal's name, so it doesn't give away the first answer.
  EXPECT_NE(shown, "sea_text_" + first);
  EXPECT_EQ(M()->state, StickerState::Play);
  auto cam = Engine::Camera::main()->transform()->localPosition();
  EXPECT_EQ(cam, M()->camScript->camPosList[static_cast<size_t>(M()->quizList.front())]);
  // The drag must leave no trace, neither a record nor a dragged copy, because MayPressSticker
  // refuses it both for the tutorial and for the Play state.
  ActivityTest::Drag(ActivityTest::At(M()->sticker2DObj.front()->gameObject()), Mark());
  EXPECT_TRUE(events.records.empty());
  EXPECT_EQ(M()->sticker2DObj.front()->stickerObj.Get(), nullptr);
  ASSERT_TRUE(Ready());
  EXPECT_FALSE(M()->isTutorial);
  EXPECT_EQ(M()->GetCurrentQuizString(), first);
  // The tutorial already ran at the first animal's spot, so the first real question starts without
  // a flight.
  EXPECT_EQ(Engine::Camera::main()->transform()->localPosition(), cam);
}

TEST_F(StickerQuizGameTest, WrongStickersAndDropsOffTheMarkComeBack) {
  Open();
  ASSERT_TRUE(StepUntil([] { return M()->introEnded(); }));
  ASSERT_TRUE(Ready());
  struct Case {
    const char* name;
    bool right;
    bool onMark;
  };
  // Both cases run on the same question, since neither drop advances the quiz. The right sticker
  // dropped off the mark is also recorded as incorrect: the word alone isn't enough.
  for (auto [name, right, onMark] :
       {Case{"wrong on the mark", false, true}, Case{"right off the mark", true, false}}) {
    auto* sticker = Sticker(right);
    auto home = sticker->transform()->localPosition();
    size_t before = events.records.size();
    ActivityTest::Drag(ActivityTest::At(sticker->gameObject()), onMark ? Mark() : Engine::Vector2{900, 250});
    // One drop makes exactly one record, even when it misses the mark.
    ASSERT_EQ(events.records.size(), before + 1) << name;
    EXPECT_NE(events.records.back().find("\"answer\":\"" + sticker->GetStickerName() + "\""),
              std::string::npos);
    EXPECT_NE(events.records.back().find("\"isCorrect\":false}"), std::string::npos) << name;
    EXPECT_FALSE(M()->isStickerDrop) << name;
    ASSERT_TRUE(Ready()) << name;
    EXPECT_EQ(sticker->stickerObj.Get(), nullptr) << name;
    EXPECT_EQ(sticker->transform()->localPosition(), home) << name;
    EXPECT_FLOAT_EQ(sticker->stickerImage->color().a, 1) << name;
  }
  EXPECT_EQ(M()->quizNum, 0);
}

TEST_F(StickerQuizGameTest, TheHintPulsesAfterFiveIdleSecondsAndLeavesStickersAtNinetyPercent) {
  Open();
  ASSERT_TRUE(StepUntil([] { return M()->introEnded(); }));
  ASSERT_TRUE(Ready());
  auto* sticker = M()->sticker2DObj.front().Get();
  // The hint is due after affordanceTime, 5 s by default: 4.5 s stays below it, and the next 1.5 s
  // brings the total to 6 s, enough for the pulse to finish.
  Engine::Runtime::StepSeconds(4.5f, ActivityTest::kFrame);
  EXPECT_FLOAT_EQ(sticker->transform()->localScale().x, 1);
  Engine::Runtime::StepSeconds(1.5f, ActivityTest::kFrame);
  EXPECT_FLOAT_EQ(sticker->transform()->localScale().x, 0.9f);
  // A drag restarts the count.
  ActivityTest::Drag(ActivityTest::At(Sticker(false)->gameObject()), {900, 250});
  ASSERT_TRUE(Ready());
  EXPECT_LT(M()->timer, 1);
}

// Leaving the quiz may end its own tweens but not those of objects that outlive the scene. The
// kept tween lasts 5 s and only a few frames pass, so it must still be running at the end.
TEST_F(StickerQuizGameTest, BackLeavesOnceAndKeptTweensRunOn) {
  auto* kept = Engine::GameObject::Create("Kept");
  Engine::DontDestroyOnLoad(kept);
  Open();
  ASSERT_TRUE(StepUntil([] { return M()->introEnded(); }));
  ASSERT_TRUE(Ready());
  Engine::TweenMoveX(kept->transform(), 10, 5);
  ActivityTest::Tap(ActivityTest::At(M()->backButton->gameObject()));
  // The second tap must change nothing: one close event and one scene change in all.
  ActivityTest::Tap(ActivityTest::At(M()->backButton->gameObject()));
  EXPECT_EQ(events.closes.size(), 1u);
  EXPECT_EQ(backs, 1);
  Engine::SceneManager::LoadScene("Blank");
  Engine::Runtime::StepFrames(2, ActivityTest::kFrame);
  EXPECT_TRUE(Engine::Tweens::IsTweening(kept->transform()));
}

TEST_F(StickerQuizGameTest, BackStopsEverySoundAtOnce) {
  Open();
  ASSERT_TRUE(StepUntil([] { return M()->introEnded(); }));
  ASSERT_TRUE(Ready());
  auto playing = [] {
    // Channels without a source are skipped; one playing source is enough.
    for (int channel = 0; channel < 100; ++channel)
      if (auto* source = SoundManager::FindAudioSource(channel); source && source->isPlaying()) return true;
    return false;
  };
  // Something has to be playing first, or the silence after the press would prove nothing.
  ASSERT_TRUE(playing());
  // Invoked directly with no frame stepped afterwards, so the sounds must stop within the call
  // itself.
  M()->backButton->onClick.Invoke();
  EXPECT_FALSE(playing());
  EXPECT_EQ(backs, 1);
}

TEST_F(StickerQuizGameTest, ARowThatCannotBePlayedGoesBack) {
  struct Case {
    const char* column;
    const char* value;
    const char* check;
  };
  // The two wrong_answer cases differ: one has a group of only two words, the other has two groups
  // for three keywords.
  for (auto [column, value, check] :
       {Case{"keywords", "fish", "two keywords"},
        Case{"wrong_answer", "cat,dog,cow;hen,owl;ant,bat,fox", "three wrong words per keyword"},
        Case{"wrong_answer", "cat,dog,cow;hen,owl,bee", "three wrong words per keyword"},
        Case{"quiz_audio", "q_fish;q_crab", "a question and a word sound per keyword"},
        Case{"effect_audio", "fx_in;fx_pick;fx_wrong;fx_right;fx_puff;fx_fly", "seven effect sounds"},
        Case{"outro_sentence_audio", "outro;outro", "outro"}}) {
    auto row = Row();
    row[column] = value;
    // The fixture lives through all the cases, so the count starts again for each.
    backs = 0;
    Open(row);
    Engine::Runtime::StepFrames(3, ActivityTest::kFrame);
    EXPECT_TRUE(M()->refused()) << column;
    bool named = false;
    // One bad column can fail several checks, as a single keyword also leaves the other lists too
    // long, so the expected check only has to be among the failed ones.
    for (auto& failed : M()->failedChecks()) named = named || failed.find(check) != std::string::npos;
    EXPECT_TRUE(named) << check;
    EXPECT_EQ(backs, 1) << column;
    // Unloads the refused quiz, so the next case opens its own.
    Engine::SceneManager::LoadScene("Blank");
    Engine::Runtime::Step(ActivityTest::kFrame);
  }
}

// 20008 lies just past the last id tested with a template and 10001 far below the first; both give
// the empty path, which stands for the scene's own template.
TEST(StickerQuizGameRules, ScenesByExerciseId) {
  EXPECT_EQ(Manager::ScenePath(20001), "/Prefabs/Mammals3d");
  EXPECT_EQ(Manager::ScenePath(20004), "/Prefabs/WaterAnimals3d");
  EXPECT_EQ(Manager::ScenePath(20007), "/Prefabs/BabyAnimals3d");
  EXPECT_EQ(Manager::ScenePath(20008), "");
  EXPECT_EQ(Manager::ScenePath(10001), "");
}

class StickerQuizStickerWord : public Engine::TestWorld {};

// The name is cut at each img_ mark and empty pieces are passed over: img_sea_img_2 yields an
// empty piece, sea_ and 2, so the word is sea_ with its underscore kept. A name without the mark
// is the word itself, and a bare mark gives an empty word.
TEST_F(StickerQuizStickerWord, TheFirstNonEmptyPieceBetweenImgMarks) {
  auto* object = Engine::GameObject::Create("Sticker");
  auto* image = object->AddComponent<Engine::Image>();
  auto* sticker = object->AddComponent<StickerQuiz2DObject>();
  for (auto [name, word] :
       {std::pair{"img_seal", "seal"}, std::pair{"img_sea_img_2", "sea_"}, std::pair{"img_img_crab", "crab"},
        std::pair{"crab", "crab"}, std::pair{"img_", ""}}) {
    auto sprite = Engine::Sprite::FromTexture(Engine::Texture2D::Create(4, 4));
    sprite->SetName(name);
    image->SetSprite(sprite);
    EXPECT_EQ(sticker->GetStickerName(), word) << name;
  }
}

}  // namespace

}  // namespace StickerQuiz
