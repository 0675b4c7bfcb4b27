/*
 * Plays the sticker scene in a test world as a child would, dragging stickers out, moving them,
 * taking them off, sweeping them away and finishing, and checks what comes of it. The fixture's
 * tests load a one-row table first, then hand over three painted materials with their outlines and
 * open the scene on that row's key, because the scene reads both while it opens. Results are read
 * from the recorded events, the root calls and the manager's own fields. Time passes by stepping
 * the world, so the second counts below are simulated time.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "activities/colour/coloring_toss/ColoringToss.h"
#include "activities/colour/colouringplay/ColorsStickerPlayManager.h"
#include "activities/colour/colouringplay/ColorsStickerPlayScene.h"
#include "activities/colour/colouringplay/ScreenShotModule.h"
#include "activities/common/ActivityEventsTest.h"
#include "activities/common/ActivitySceneTest.h"
#include "engine/device/CommonDeviceState.h"
#include "engine/popups/MessageBoxPopup.h"
#include "lessons/frame/SequenceManager.h"
#include "lessons/state/LessonRoot.h"
#include "platform/anim/Animation.h"
#include "platform/anim/Material.h"
#include "platform/anim/TweenShortcuts.h"
#include "platform/assets/Resources.h"
#include "platform/device/PhotoGallery.h"
#include "platform/render/Compositor.h"
#include "platform/runtime/Log.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/WorldTest.h"
#include "tests/peers/TestInstall.h"

using Lessons::SequenceManager;

namespace Colouring {
namespace {

using ActivityTest::StepUntil;
using Manager = ColorsColoringPlayManager;
using Row = std::map<std::string, std::string>;
// Both the key of the table row and the number in the resource folder "Colors_Coloring10001", so
// the two must change together.
constexpr int kKey = 10001;
constexpr int kColorsColoring = 77;

// The colours lie far apart compared with the 0.05 tolerance of the pixel test, so a sticker
// showing the wrong paint can't pass. Index j here matches button j, material j and word j.
const Engine::Color kPaint[3] = {{0.9f, 0.1f, 0.1f, 1}, {0.1f, 0.8f, 0.2f, 1}, {0.1f, 0.2f, 0.9f, 1}};

// Lists are joined by semicolons, and "sticker_sound" and "sount_text" run in parallel: entry 1 is
// the clip "sticker_green" with the word "green". The sound names must match the clips that
// Prepare registers, or the scene logs them as null.
Row SampleRow() {
  return {{"sticker_sound", "sticker_red;sticker_green;sticker_blue"},
          {"sount_text", "red;green;blue"},
          {"sound_sfx", "put;move;trash;back"},
          {"sound_BG", "bgm"},
          {"intro_sentence", "Make a sticker picture!"},
          {"intro_sentence_audio", "intro"},
          {"outro_sentence", "Well done!"},
          {"outro_sentence_audio", "outro"}};
}

// A plane's paint material: the painted snapshot in one colour, the mask letting it all through.
std::shared_ptr<Engine::Material> Painted(Engine::Color color) {
  auto paint = Engine::Texture2D::Create(8, 8, Engine::TextureFormat::RGBA32, false);
  // SetPixels gets one colour per pixel, 8 x 8 = 64, so the count must follow the texture's size.
  paint->SetPixels(std::vector<Engine::Color>(64, color));
  paint->Apply();
  auto mask = Engine::Texture2D::Create(8, 8, Engine::TextureFormat::RGBA32, false);
  mask->SetPixels(std::vector<Engine::Color>(64, Engine::Color{0, 0, 0, 0}));
  mask->Apply();
  auto material = Engine::Material::Create("UI/Default");
  material->SetMainTexture(paint);
  material->SetTexture("_MaskTex", mask);
  return material;
}

// Fully transparent, so that an outline lying over the paint doesn't change the colours which the
// pixel test reads from the screen.
std::shared_ptr<Engine::Sprite> Outline() {
  auto texture = Engine::Texture2D::Create(8, 8, Engine::TextureFormat::RGBA32, false);
  texture->SetPixels(std::vector<Engine::Color>(64, Engine::Color{0, 0, 0, 0}));
  texture->Apply();
  return Engine::Sprite::FromTexture(texture);
}

class ColorsStickerPlayTest : public Engine::TestWorld {
 protected:
  // Members are built before a constructor's body runs, so Prepare can already use the install
  // folder and the event lists.
  ColorsStickerPlayTest() { Prepare(); }

  void Prepare() {
    ActivityTest::PrepareScenes(RegisterColorsStickerPlayScene);
    // Every sound the sample row names gets a clip of 0.3 s, short enough for the intro to end
    // quickly. The outro is registered apart from the others because it is looked up under
    // "Sounds_common".
    for (const char* name :
         {"intro", "bgm", "put", "move", "trash", "back", "sticker_red", "sticker_green", "sticker_blue"})
      ActivityTest::Voice(std::string(Manager::kSoundFolder) + "/" + name, 0.3f);
    ActivityTest::Voice("Sounds_common/outro", 0.3f);
    // Sends the album into the test's own folder, where the done test looks for the snapshot.
    Engine::PhotoGallery::SetRoot(install.Folder().Path() + "/Pictures");
    ActivityTest::RecordInto(events);
    calls.clear();
    ActivityTest::RecordRootCalls(calls);
    materials.clear();
    sprites.clear();
    for (auto& c : kPaint) {
      materials.push_back(Painted(c));
      sprites.push_back(Outline());
    }
  }
  // Returns void because the ASSERT macros need that. A failed ASSERT leaves just this helper, and
  // the calling test runs on. The same holds for Open, OpenAndPlay and AnswerTrash.
  void LoadRow(const Row& row = SampleRow()) {
    ASSERT_TRUE(ActivityTest::LoadRow<Orvane::MasterTableZentriColorsColoring>(
        install.Folder().Path() + "/colors.db", "zentri_colors_coloring", {kKey}, row, 1));
  }
  // The colouring's hand-over, then the play scene on its exercise.
  void Open() {
    // The hand-over must come before the scene opens, since the sticker buttons are made from it.
    // Opened without one, the scene has no buttons, as the back test shows.
    ColoringToss::Hand(materials, sprites);
    ActivityTest::OpenScene(Manager::SceneName, kColorsColoring, kKey);
    ASSERT_NE(M(), nullptr);
  }
  void OpenAndPlay() {
    // Waits for the blocker to go down, because it is up until the intro ends. The 30 s is a
    // limit, not a fixed wait. The module's availableSpace is replaced after opening, as its
    // instance belongs to the opened scene, and a fixed 100 keeps the snapshot independent of the
    // machine.
    Open();
    ASSERT_TRUE(M()->Block()->activeSelf());
    ASSERT_TRUE(StepUntil([] { return !M()->Block()->activeSelf(); }, 30));
    if (auto* module = ScreenShotModule::Instance()) module->availableSpace = [] { return 100.0f; };
  }
  static Manager* M() { return Manager::Instance(); }
  static Engine::Vector2 BoardAt() { return ActivityTest::At(M()->BackgroundParent()->gameObject()); }
  static Engine::Vector2 ButtonAt(int j) { return ActivityTest::At(M()->stickers[j]->gameObject()); }
  // Pulls sticker j out onto the board, `by` from its centre.
  static void Pull(int j, Engine::Vector2 by) { ActivityTest::Drag(ButtonAt(j), BoardAt() + by); }
  static std::vector<StickersSticker*> OnBoard() {
    return Activities::StickerBoard::OnBoard(M()->BackgroundParent());
  }
  static std::string Record(const std::string& coordinate, const std::string& attached,
                            const std::vector<std::string>& detached) {
    // Spells out the exact JSON text, so a changed field order or spacing fails the comparison
    // too.
    return "{\"coordinate\":\"" + coordinate + "\",\"stickerAttached\":\"" + attached +
           "\",\"stickerDetached\":[" + ActivityTest::Quoted(detached) + "]}";
  }
  // The quotes carry backslashes because the coordinate is itself a JSON text stored inside a JSON
  // string: XY(3, -4) yields {\"x\":3,\"y\":-4}, backslashes included.
  static std::string XY(int x, int y) {
    return "{\\\"x\\\":" + std::to_string(x) + ",\\\"y\\\":" + std::to_string(y) + "}";
  }
  // Taps the can, which must raise the blocker, then calls the message box's stored answer
  // directly instead of tapping its button. The ASSERT on the callback guards against calling an
  // empty one.
  void AnswerTrash(bool yes) {
    ActivityTest::Tap(ActivityTest::At(M()->trash));
    ASSERT_TRUE(M()->Block()->activeSelf());
    auto& answer = yes ? MessageBoxPopup::onClickYes : MessageBoxPopup::onClickNo;
    ASSERT_TRUE(*answer);
    (*answer)();
  }

  Peers::TestInstall install;
  ActivityTest::Events events;
  std::vector<std::string> calls;
  std::vector<std::shared_ptr<Engine::Material>> materials;
  std::vector<std::shared_ptr<Engine::Sprite>> sprites;
};

// One sticker goes through its whole life here: placed, moved, dropped back on the row, and then
// the picture is finished.
TEST_F(ColorsStickerPlayTest, TheHandedPicturesBecomeStickersAndDonePlaysToTheOutro) {
  LoadRow();
  OpenAndPlay();
  ASSERT_EQ(M()->stickers.size(), 3u);
  ASSERT_EQ(M()->effClip.size(), 3u);
  const std::vector<std::string> words{"red", "green", "blue"};
  for (size_t j = 0; j < 3; ++j) {
    auto* button = M()->stickers[j].Get();
    EXPECT_EQ(button->GetComponent<Engine::Image>()->material, materials[j]) << j;
    EXPECT_EQ(button->keyword, words[j]);
  }
  EXPECT_FALSE(M()->finishButton[1]->activeSelf());
  // Before the first placement the end does nothing.
  M()->ExitGame();
  EXPECT_FALSE(M()->isComplete);
  // Drops what was heard during the intro, so the comparison below sees the sticker's word alone.
  events.audio.clear();

  // The fractions pin down how a place becomes whole numbers: 100.7 must give 100, which rules out
  // rounding, and -20.4 must give -20, which rules out rounding down. Both are cut towards zero.
  Pull(1, {100.7f, -20.4f});
  ASSERT_EQ(events.records.size(), 1u);
  EXPECT_EQ(events.records[0], Record(XY(100, -20), "green", {}));
  EXPECT_EQ(events.audio, std::vector<std::string>{"green"});
  ASSERT_EQ(OnBoard().size(), 1u);
  auto* green = OnBoard()[0];
  // The sticker shows the child's paint under the picture's outline.
  EXPECT_EQ(green->GetComponent<Engine::Image>()->material, materials[1]);
  EXPECT_EQ(green->transform()->GetChild(0)->GetComponent<Engine::Image>()->sprite(), sprites[1]);
  EXPECT_FLOAT_EQ(green->transform()->localScale().x, 1.5f);
  EXPECT_EQ(M()->stickerCount, 1);
  EXPECT_TRUE(M()->finish);
  EXPECT_TRUE(M()->finishButton[1]->activeSelf());
  EXPECT_FALSE(M()->finishButton[0]->activeSelf());
  // The trash can is checked after one more frame, while the done buttons above must have switched
  // already during the drop.
  Step();
  EXPECT_TRUE(M()->trash->activeSelf());

  // Moved: one more drop, no record.
  ActivityTest::Drag(ActivityTest::At(green->gameObject()), BoardAt() + Engine::Vector2{-200, 40});
  // stickerCount counts drops, not stickers: it reaches 2 although the board still holds one.
  EXPECT_EQ(M()->stickerCount, 2);
  EXPECT_EQ(events.records.size(), 1u);
  // Dropped on the row: taken off with its word.
  ActivityTest::Drag(ActivityTest::At(green->gameObject()),
                     ActivityTest::At(Engine::GameObject::Find("ItemScroll")) + Engine::Vector2{300, 0});
  ASSERT_EQ(events.records.size(), 2u);
  EXPECT_EQ(events.records[1], Record(XY(0, 0), "", {"green"}));
  // A sticker taken off stays on the board for a short while as it goes, so the board is checked
  // half a second later, not at once.
  StepSeconds(0.5f);
  EXPECT_TRUE(OnBoard().empty());

  ActivityTest::Tap(ActivityTest::At(M()->finishButton[1]));
  ASSERT_TRUE(StepUntil([] { return M()->isComplete; }, 5));
  EXPECT_FALSE(M()->backButton->gameObject()->activeSelf());
  // The snapshot went to the app's album.
  auto album = Engine::PhotoGallery::Root() / VeskGalleryManager::FolderName;
  ASSERT_TRUE(std::filesystem::exists(album));
  EXPECT_FALSE(std::filesystem::is_empty(album));
  // The frame's outro says the row's closing text.
  EXPECT_TRUE(StepUntil(
      [] {
        // The frame and its speech bubble may not exist yet on early polls, hence the null checks
        // before the text is read.
        auto* frame = SequenceManager::Instance();
        return frame && frame->speechBubbleText && frame->speechBubbleText->text() == "Well done!";
      },
      12));
  // Finishing through the done button reports no close and makes no root call up to this point,
  // unlike the back button.
  EXPECT_TRUE(calls.empty());
  EXPECT_TRUE(events.closes.empty());
}

TEST_F(ColorsStickerPlayTest, BackLeavesOnceAndLeavingClearsTheHandOver) {
  LoadRow();
  OpenAndPlay();
  ActivityTest::Tap(ActivityTest::At(M()->backButton->gameObject()));
  // The second tap must add nothing: one "back" close and one root call are expected for the two
  // taps.
  ActivityTest::Tap(ActivityTest::At(M()->backButton->gameObject()));
  EXPECT_EQ(events.closes, std::vector<std::string>{"back"});
  EXPECT_EQ(calls, std::vector<std::string>{"back"});
  EXPECT_TRUE(events.records.empty());
  Engine::SceneManager::RegisterScene("Blank", [](Engine::Scene) {});
  // Loading another scene takes the play scene down, which must also clear the hand-over, so that
  // an old picture can't turn up in the next visit.
  Engine::SceneManager::LoadScene("Blank");
  Step();
  EXPECT_FALSE(ColoringToss::TossMaterials());
  // Opened again without a colouring: no sticker buttons.
  ActivityTest::OpenScene(Manager::SceneName, kColorsColoring, kKey);
  ASSERT_NE(M(), nullptr);
  EXPECT_TRUE(M()->stickers.empty());
}

TEST_F(ColorsStickerPlayTest, TheTrashSweepCrossesThePictureInOneSecond) {
  LoadRow();
  OpenAndPlay();
  struct Case {
    int button;
    float x;
    const char* word;
  };
  // Pulled out as red, blue, green, while from left to right they lie red, green, blue. The two
  // orders differ on purpose of the last check: the record has to list the words in board order,
  // not in the order of the sweep.
  const std::vector<Case> cases{{0, -300, "red"}, {2, 300, "blue"}, {1, 0, "green"}};
  for (auto& c : cases) Pull(c.button, {c.x, 0});
  ASSERT_EQ(OnBoard().size(), 3u);
  events.records.clear();

  // No leaves every sticker.
  AnswerTrash(false);
  EXPECT_FALSE(M()->Block()->activeSelf());
  EXPECT_EQ(OnBoard().size(), 3u);
  EXPECT_EQ(M()->stickerCount, 3);

  AnswerTrash(true);
  // The count falls to 0 as soon as Yes is answered, while the stickers themselves are still
  // waiting for the line to reach them.
  EXPECT_EQ(M()->stickerCount, 0);
  // The line x = 1200 t - 600: each sticker goes at t = (x + 600) / 1200.
  constexpr float kStep = 0.02f;
  // emplace keeps the first time seen for a word, so later frames in which the sticker is still
  // going don't overwrite it.
  std::map<std::string, float> removedAt;
  float recordAt = -1;
  // The state is read before the step, so t is the time already passed since the answer. The loop
  // runs to 1.2 s to get past the one-second sweep.
  for (float t = 0; t < 1.2f; t += kStep) {
    if (recordAt < 0 && !events.records.empty()) recordAt = t;
    auto* board = M()->BackgroundParent();
    for (int i = 0; i < board->childCount(); ++i)
      if (auto* s = board->GetChild(i)->GetComponent<StickersSticker>(); s && s->removing())
        removedAt.emplace(s->wordText, t);
    Engine::Runtime::Step(kStep);
  }
  for (auto& c : cases) {
    ASSERT_TRUE(removedAt.count(c.word)) << c.word;
    // Expected times are 0.25 s for red at -300, 0.5 s for green at 0 and 0.75 s for blue at 300,
    // give or take two frames.
    EXPECT_NEAR(removedAt[c.word], (c.x + 600) / 1200, 2 * kStep) << c.word;
  }
  EXPECT_FALSE(M()->wiping);
  // The record comes once the board holds no sticker (the last one goes at 0.75 s and is gone
  // 0.25 s later) or the second is over, not as soon as the last sticker starts going.
  EXPECT_NEAR(recordAt, 1.0f, 3 * kStep);
  // One record, the words in board order.
  EXPECT_EQ(events.records, std::vector<std::string>{Record(XY(0, 0), "", {"red", "blue", "green"})});
  EXPECT_FALSE(M()->trash->activeSelf());

  // A clear of an empty picture reports at once.
  events.records.clear();
  M()->ClearStickers();
  EXPECT_EQ(events.records, std::vector<std::string>{Record(XY(0, 0), "", {})});
}

TEST_F(ColorsStickerPlayTest, ThePictureKeepsAtMostOneHundredStickers) {
  LoadRow();
  OpenAndPlay();
  // Places run from -300 in steps of 6, so each sticker can be told by its x. The 101st pushes out
  // the oldest, at -300, and the first one left stands at -294. The drop count isn't capped and
  // reaches 101.
  for (int n = 0; n < 101; ++n) Pull(n % 3, {-300 + 6.0f * static_cast<float>(n), 0});
  Step();
  ASSERT_EQ(OnBoard().size(), 100u);
  EXPECT_NEAR(OnBoard()[0]->transform()->localPosition().x, -294, 0.01);
  EXPECT_EQ(M()->stickerCount, 101);
  EXPECT_EQ(events.records.size(), 101u);
}

TEST_F(ColorsStickerPlayTest, FiveSecondsWithoutATouchPromptEveryButton) {
  LoadRow();
  OpenAndPlay();
  // Starts the idle time from a known zero, as time has already passed during the intro.
  M()->ResetTimer();
  auto playing = [] {
    for (auto& button : M()->stickers)
      if (!button->GetComponent<Engine::Animation>()->IsPlaying("StickerTnail_Affordance")) return false;
    return true;
  };
  StepSeconds(4.8f);
  EXPECT_FALSE(playing());
  ASSERT_TRUE(StepUntil(playing, 0.5f));
  StepSeconds(1);
  EXPECT_FALSE(playing());
  // With the 1 s above, 4.7 s have passed since the first prompt was seen, so the next one must
  // start between then and 5.3 s. It proves that the idle time starts over after a prompt.
  StepSeconds(3.7f);
  ASSERT_TRUE(StepUntil(playing, 0.6f));
}

TEST_F(ColorsStickerPlayTest, ThePlaySceneShowsTheChildsPaint) {
  LoadRow();
  OpenAndPlay();
  Pull(0, {-150, 0});
  Pull(2, {150, 0});
  StepFrames(3);
  auto screen = Engine::ScreenCapture::CaptureScreenshotAsTexture();
  ASSERT_NE(screen, nullptr);
  const auto png = screen->EncodeToPNG();
  std::ofstream(install.Folder().Path() + "/play.png", std::ios::binary)
      .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  struct Case {
    Engine::Vector2 at;
    Engine::Color paint;
  };
  // Samples the two stickers on the board and button 1, which was not pulled, so both the board
  // and the row are shown to carry the paint.
  for (auto& c : std::vector<Case>{{BoardAt() + Engine::Vector2{-150, 0}, kPaint[0]},
                                   {BoardAt() + Engine::Vector2{150, 0}, kPaint[2]},
                                   {ButtonAt(1), kPaint[1]}}) {
    auto p = screen->GetPixel(static_cast<int>(c.at.x), static_cast<int>(c.at.y));
    EXPECT_NEAR(p.r, c.paint.r, 0.05f) << c.at.x << "," << c.at.y;
    EXPECT_NEAR(p.g, c.paint.g, 0.05f) << c.at.x << "," << c.at.y;
    EXPECT_NEAR(p.b, c.paint.b, 0.05f) << c.at.x << "," << c.at.y;
  }
}

TEST_F(ColorsStickerPlayTest, LeavingKillsOnlyTheScenesTweens) {
  LoadRow();
  OpenAndPlay();
  auto* kept = Engine::GameObject::Create("Kept");
  Engine::DontDestroyOnLoad(kept);
  // Two tweens of 2 s start together, one on an object that outlives the scene and one inside the
  // scene. After 0.5 s the scene is left, and 2 s more would bring the kept one to its end at x =
  // 100 if it wasn't killed.
  Engine::TweenLocalMove(kept->transform(), {100, 0, 0}, 2);
  Engine::TweenLocalMove(M()->finishButton[0]->transform(), {100, 0, 0}, 2);
  StepSeconds(0.5f);
  Engine::SceneManager::RegisterScene("Blank", [](Engine::Scene) {});
  Engine::SceneManager::LoadScene("Blank");
  Step();
  EXPECT_EQ(M(), nullptr);
  StepSeconds(2);
  EXPECT_NEAR(kept->transform()->localPosition().x, 100, 0.01);
}

TEST_F(ColorsStickerPlayTest, MissingPicturesAndSoundsAreLoggedAndPlayGoesOn) {
  std::vector<std::string> logs;
  // The sink goes in before the scene opens, because the missing names are logged while it loads.
  // It is removed again after opening, as it refers to the local list.
  int sink = Engine::Log::AddSink([&](const Engine::LogEntry& e) { logs.push_back(e.message); });
  Engine::Resources::Unregister("Colors_Coloring10001/background");
  Row row = SampleRow();
  row["sound_sfx"] = "put;lost_move";
  row["sticker_sound"] = "sticker_red;lost_green;sticker_blue";
  LoadRow(row);
  OpenAndPlay();
  Engine::Log::RemoveSink(sink);
  auto logged = [&logs](const std::string& text) {
    for (auto& line : logs)
      if (line.find(text) != std::string::npos) return true;
    return false;
  };
  for (const char* text : {"background is null !", "lost_move is null !", "lost_green is null !"})
    EXPECT_TRUE(logged(text)) << text;
  // The row names just two effects here, yet effClip has three entries: the list has a fixed
  // length, and a place without a name stays null.
  EXPECT_EQ(M()->effClip.size(), 3u);
  EXPECT_EQ(M()->effClip[2], nullptr);
  events.audio.clear();
  Pull(1, {0, 0});
  // The word is still reported, without a sound.
  EXPECT_EQ(events.audio, std::vector<std::string>{"green"});
  EXPECT_EQ(OnBoard().size(), 1u);
}

// Needs no scene, so it runs without the fixture. Fields left unset must still be written, as an
// empty text and an empty list.
TEST(ColorsStickerPlayRecordTest, TheRecordWritesItsFieldsInOrder) {
  Activities::StickerBoard::StickerRecord data;
  data.coordinate = Engine::JsonUtility::ToJson(Activities::StickerBoard::StickerRecord::XYData{3, -4});
  EXPECT_EQ(Engine::JsonUtility::ToJson(data),
            R"({"coordinate":"{\"x\":3,\"y\":-4}","stickerAttached":"","stickerDetached":[]})");
}

}  // namespace
}  // namespace Colouring
