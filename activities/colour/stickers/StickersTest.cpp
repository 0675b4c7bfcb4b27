/*
 * Plays the sticker board in a test world by dragging and tapping at screen points, then checks
 * the stickers on the board, the manager's state and the recorded events. The fixture registers
 * the sounds and pictures and loads a lesson with one sticker page; a test then loads a table row
 * and opens the page. That order matters, because the manager accepts or refuses the row when the
 * page opens. The expected positions and collider sizes follow from the picture sizes and the
 * board's screen centre set here.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "activities/colour/stickers/StickersGameManager.h"
#include "activities/colour/stickers/StickersScene.h"
#include "activities/common/ActivityEventsTest.h"
#include "activities/common/ActivitySceneTest.h"
#include "engine/popups/MessageBoxPopup.h"
#include "lessons/LessonTablesTest.h"
#include "lessons/state/LessonRoot.h"
#include "platform/anim/Animation.h"
#include "platform/assets/Resources.h"
#include "platform/assets/Texture2D.h"
#include "platform/physics/Collider.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/WorldTest.h"
#include "tests/peers/TestInstall.h"

namespace Stickers {
namespace {

using ActivityTest::StepUntil;
using Manager = StickersGameManager;
using Row = std::map<std::string, std::string>;
// The key of the row under test. Picture spells the same number in its folder name, so the two
// change together.
constexpr int kKey = 10001;
// The board: 800 x 320 about the screen point (500, 290).
constexpr float kBoardX = 500, kBoardY = 290;

// A row the manager accepts. The keyword, picture, thumbnail and sound lists are matched by
// position and need equal lengths, and effect_audio needs four names. Tests that want a refusal
// spoil one column of a copy.
Row SampleRow() {
  return {{"keyword", "cat;dog;sun"},
          {"keyword_Image_thumbnail", "cat_t;dog_t;sun_t"},
          {"keyword_Image", "cat_s;dog_s;sun_s"},
          {"BG_Image", "board"},
          {"keywordAudio", "w_cat;w_dog;w_sun"},
          {"effect_audio", "placed;moved;cleared;returned"},
          {"zentri_bgm_10", "bgm"},
          {"guidance_sentence", "Make a picture!"},
          {"guidance_audio", "guidance"},
          {"intro_sentence", "Stickers!"},
          {"intro_sentence_audio", "intro"},
          {"outro_sentence", "Well done!"},
          {"outro_sentence_audio", "outro"}};
}

// Registers a blank picture of w x h with its pivot in the centre. The size counts: a 120 x 100
// sticker picture is expected to give a 120 x 100 collider.
void Picture(const std::string& name, int w, int h) {
  auto texture = Engine::Texture2D::Create(w, h);
  Engine::Resources::Register(
      "Sticker10001/" + name,
      Engine::Sprite::Create(texture, {0, 0, static_cast<float>(w), static_cast<float>(h)}, {0.5f, 0.5f}));
}

class StickersTest : public Engine::TestWorld {
 protected:
  StickersTest() { Prepare(); }

  // Builds the world up to the point where a row can be loaded. Tests that loop over cases call it
  // again after SetUp, to start each case afresh.
  void Prepare() {
    ActivityTest::PrepareScenes(RegisterScene);
    for (const char* name :
         {"intro", "guidance", "bgm", "placed", "moved", "cleared", "returned", "w_cat", "w_dog", "w_sun"})
      ActivityTest::Voice(std::string(Manager::kSoundFolder) + "/" + name, 0.3f);
    for (const char* name : {"cat", "dog", "sun"}) {
      Picture(std::string(name) + "_s", 120, 100);
      Picture(std::string(name) + "_t", 80, 80);
    }
    Picture("board", 800, 320);
    ActivityTest::RecordInto(events);
    // The list is a member and outlives a round of a looping test, so calls of an earlier case
    // would otherwise be counted in the next.
    calls.clear();
    LessonTables::Load(LessonTables::Lesson("vaz_stk_a") +
                       LessonTables::Page("p68", "vaz_stk_a", 1, "rhyme_sticker", 68, kKey));
    ActivityTest::LoadLaunchedScenes();
    ActivityTest::RecordRootCalls(calls);
  }
  void LoadRow(const Row& row = SampleRow()) {
    ASSERT_TRUE(ActivityTest::LoadRow<Orvane::MasterTableRhymeSticker>(install.Folder().Path() + "/master.db",
                                                                       "rhyme_sticker", {kKey}, row, 1));
  }
  // Opens the page and waits until play starts. A refused row stops here with its first failed
  // check as the message.
  void OpenAndPlay() {
    ActivityTest::OpenPage("p68");
    ASSERT_NE(M(), nullptr);
    ASSERT_FALSE(M()->refused()) << M()->failedChecks()[0];
    ASSERT_TRUE(StepUntil([] { return M()->isPlaying; }, 40));
  }
  static Manager* M() { return Manager::Instance(); }
  static Engine::Vector2 ButtonAt(int j) { return ActivityTest::At(M()->stickers[j]->gameObject()); }
  // Pulls sticker j out onto the screen point `to`.
  static void Pull(int j, Engine::Vector2 to) { ActivityTest::Drag(ButtonAt(j), to); }
  // The stickers on the board in child order, which the tests read as oldest first. Those being
  // removed are left out, because they stay children of the board until their clip time is over.
  static std::vector<StickersSticker*> OnBoard() {
    std::vector<StickersSticker*> list;
    auto* board = M()->BackgroundParent();
    for (int i = 0; i < board->childCount(); ++i)
      if (auto* s = board->GetChild(i)->GetComponent<StickersSticker>(); s && !s->removing())
        list.push_back(s);
    return list;
  }
  // Builds the expected record text. The coordinate is JSON held inside a JSON string, so callers
  // pass it with its quotes already escaped.
  static std::string Record(const std::string& coordinate, const std::string& attached,
                            const std::vector<std::string>& detached) {
    return "{\"coordinate\":\"" + coordinate + "\",\"stickerAttached\":\"" + attached +
           "\",\"stickerDetached\":[" + ActivityTest::Quoted(detached) + "]}";
  }

  Peers::TestInstall install;
  ActivityTest::Events events;
  std::vector<std::string> calls;
};

// Follows one sticker through its life: pulled out, moved, dropped on the list. The finish is then
// tapped with the board empty again, which shows that one placement is enough to unlock it for
// good.
TEST_F(StickersTest, StickersArePlacedMovedTakenBackAndTheFinishRunsTheOutro) {
  LoadRow();
  OpenAndPlay();
  ASSERT_EQ(M()->stickers.size(), 3u);
  EXPECT_FALSE(M()->finishButton[1]->activeSelf());
  // Before the first placement the finish does nothing.
  M()->ExitGame();
  EXPECT_FALSE(M()->isComplete);
  // Drops what was heard up to here, so that the word of the pulled sticker is the one entry left
  // to compare.
  events.audio.clear();

  // The fractions check the rounding of the record: an offset of (100.7, 10.4) is sent as 100 and
  // 10, cut and not rounded up.
  Pull(0, {kBoardX + 100.7f, kBoardY + 10.4f});
  ASSERT_EQ(events.records.size(), 1u);
  EXPECT_EQ(events.records[0], Record("{\\\"x\\\":100,\\\"y\\\":10}", "cat", {}));
  EXPECT_EQ(events.audio, std::vector<std::string>{"cat"});
  ASSERT_EQ(OnBoard().size(), 1u);
  auto* cat = OnBoard()[0];
  EXPECT_EQ(cat->wordText, "cat");
  EXPECT_EQ(cat->GetComponent<Engine::BoxCollider>()->size, (Engine::Vector3{120, 100, 1}));
  EXPECT_EQ(M()->stickerCount, 1);
  EXPECT_TRUE(M()->finishButton[1]->activeSelf());
  EXPECT_FALSE(M()->finishButton[0]->activeSelf());
  // The trash is checked one step later than the finish buttons, which have already changed when
  // the drop returns.
  Step();
  EXPECT_TRUE(M()->trash->activeSelf());

  // Moving it counts one more drop and sends nothing.
  ActivityTest::Drag(ActivityTest::At(cat->gameObject()), {kBoardX - 200, kBoardY - 50});
  EXPECT_EQ(M()->stickerCount, 2);
  EXPECT_EQ(events.records.size(), 1u);
  EXPECT_NEAR(cat->transform()->localPosition().x, -200, 0.01);

  // Dragged onto the list it is taken off.
  ActivityTest::Drag(ActivityTest::At(cat->gameObject()),
                     ActivityTest::At(Engine::GameObject::Find("ItemScroll")));
  ASSERT_EQ(events.records.size(), 2u);
  EXPECT_EQ(events.records[1], Record("{\\\"x\\\":0,\\\"y\\\":0}", "", {"cat"}));
  // Longer than the 0.25 s a removed sticker stays alive.
  StepSeconds(0.5f);
  EXPECT_TRUE(OnBoard().empty());

  ActivityTest::Tap(ActivityTest::At(M()->finishButton[1]));
  ASSERT_TRUE(StepUntil([] { return M()->isComplete; }, 3));
  EXPECT_FALSE(M()->backButton->gameObject()->activeSelf());
  EXPECT_TRUE(calls.empty());
}

// The board is 800 x 320, so its edges lie 400 and 160 from the centre. The cases drop a new
// sticker exactly on an edge or one unit past it; a kept one leaves one sticker, one record and
// the finish flag, a lost one leaves none of them.
TEST_F(StickersTest, DropsAtAndBeyondTheBoardsEdge) {
  struct Case {
    Engine::Vector2 at;
    bool kept;
  };
  // The edge itself counts as inside.
  for (auto& c : std::vector<Case>{{{kBoardX + 400, kBoardY}, true},
                                   {{kBoardX - 400, kBoardY + 160}, true},
                                   {{kBoardX + 401, kBoardY}, false},
                                   {{kBoardX, kBoardY - 161}, false}}) {
    SetUp();
    Prepare();
    LoadRow();
    OpenAndPlay();
    Pull(1, c.at);
    EXPECT_EQ(OnBoard().size(), c.kept ? 1u : 0u) << c.at.x << "," << c.at.y;
    EXPECT_EQ(events.records.size(), c.kept ? 1u : 0u);
    EXPECT_EQ(M()->finish, c.kept);
  }
  // A placed sticker moved off the board stays at its edge.
  Pull(0, {kBoardX + 10, kBoardY + 10});
  auto* dog = OnBoard()[0];
  // The drop is 80 past the right edge and 40 past the top, so both coordinates are cut back, to
  // 400 and 160.
  ActivityTest::Drag(ActivityTest::At(dog->gameObject()), {kBoardX + 480, kBoardY + 200});
  ASSERT_EQ(OnBoard().size(), 1u);
  EXPECT_NEAR(dog->transform()->localPosition().x, 400, 0.01);
  EXPECT_NEAR(dog->transform()->localPosition().y, 160, 0.01);
}

// The stickers lie 300 apart and are 120 wide, so they do not overlap. After the yes the count is
// 0 at once, while the wipe itself takes some time, so the record is read when wiping has ended.
TEST_F(StickersTest, ClearingWipesTheBoardWithOneRecordAndHidesTheTrash) {
  LoadRow();
  OpenAndPlay();
  Pull(0, {kBoardX - 300, kBoardY});
  Pull(1, {kBoardX, kBoardY});
  Pull(2, {kBoardX + 300, kBoardY});
  ASSERT_EQ(OnBoard().size(), 3u);
  // The three pulls made a record each; they go, so that the wipe's single record stands alone.
  events.records.clear();
  ActivityTest::Tap(ActivityTest::At(M()->trash));
  EXPECT_TRUE(M()->Block()->activeSelf());
  ASSERT_TRUE(*MessageBoxPopup::onClickYes);
  (*MessageBoxPopup::onClickYes)();
  EXPECT_EQ(M()->stickerCount, 0);
  Step();
  EXPECT_FALSE(M()->trash->activeSelf());
  ASSERT_TRUE(StepUntil([] { return !M()->wiping; }, 2));
  EXPECT_EQ(events.records,
            std::vector<std::string>{Record("{\\\"x\\\":0,\\\"y\\\":0}", "", {"cat", "dog", "sun"})});
  StepSeconds(0.5f);
  EXPECT_TRUE(OnBoard().empty());
}

// Makes 101 pulls, 6 units apart. The first lands at -300 and the second at -294, so -294 at the
// front of the list proves that the first one was dropped. The 101 records are those of the pulls.
TEST_F(StickersTest, TheBoardKeepsAtMostOneHundredStickers) {
  LoadRow();
  OpenAndPlay();
  for (int n = 0; n < 101; ++n) Pull(n % 3, {kBoardX - 300 + 6.0f * static_cast<float>(n), kBoardY});
  Step();
  ASSERT_EQ(OnBoard().size(), 100u);
  // The oldest went, unrecorded.
  EXPECT_NEAR(OnBoard()[0]->transform()->localPosition().x, -294, 0.01);
  EXPECT_EQ(events.records.size(), 101u);
}

// The wait is bracketed: nothing may show after 9.5 s, and the prompt must follow soon after. The
// first prompt is the hand, with the blocker up while it runs; once a sticker has been pulled out,
// the same wait animates the thumbnails and the hand stays hidden.
TEST_F(StickersTest, IdleTimeRunsTheTutorialFirstAndThenTheThumbnailPrompt) {
  LoadRow();
  OpenAndPlay();
  auto* hand = M()->hand->gameObject();
  StepSeconds(9.5f);
  EXPECT_FALSE(hand->activeSelf());
  ASSERT_TRUE(StepUntil([&] { return hand->activeSelf(); }, 1));
  EXPECT_TRUE(M()->Block()->activeSelf());
  ASSERT_TRUE(StepUntil([&] { return !hand->activeSelf(); }, 6));
  EXPECT_FALSE(M()->Block()->activeSelf());
  EXPECT_TRUE(M()->isPlaying);
  // After the first pull-out only the thumbnails call.
  Pull(0, {kBoardX, kBoardY});
  auto* thumbnail = M()->stickers[1]->transform()->GetChild(0)->GetComponent<Engine::Animation>();
  StepSeconds(9.5f);
  EXPECT_FALSE(thumbnail->IsPlaying("StickerTnail_Affordance"));
  ASSERT_TRUE(StepUntil([&] { return thumbnail->IsPlaying("StickerTnail_Affordance"); }, 1));
  EXPECT_FALSE(hand->activeSelf());
}

TEST_F(StickersTest, AShortListDoesNotMove) {
  LoadRow();
  OpenAndPlay();
  // Three buttons of 145 make 435, less than the 720 of the view, so the limit is (435 - 720) / 2
  // = -142.5. With a negative limit MoveList leaves the content at 0.
  EXPECT_FLOAT_EQ(M()->stickerObjMaxWidth, (3 * 145 - 720) / 2.0f);
  M()->MoveList(290);
  EXPECT_FLOAT_EQ(M()->buttonParent->localPosition().x, 0);
}

// Spoils one column per case: two pictures or one sound for three keywords, three effect sounds,
// no board picture, two outro sounds for one sentence. The page must still open, name the failed
// check and stay silent.
TEST_F(StickersTest, RefusedRowsPlayNothingAndBackLeavesOnce) {
  struct Case {
    const char* column;
    const char* value;
    const char* check;
  };
  for (auto& c : std::vector<Case>{
           {"keyword_Image", "cat_s;dog_s", "a picture, a thumbnail and a sound for every keyword"},
           {"keywordAudio", "w_cat", "a picture, a thumbnail and a sound for every keyword"},
           {"effect_audio", "placed;moved;cleared", "four effect sounds"},
           {"BG_Image", "", "a board picture"},
           {"outro_sentence_audio", "outro;outro2", "outro lists of equal length"},
       }) {
    SetUp();
    Prepare();
    Row row = SampleRow();
    row[c.column] = c.value;
    LoadRow(row);
    ActivityTest::OpenPage("p68");
    ASSERT_NE(M(), nullptr) << c.check;
    ASSERT_TRUE(M()->refused()) << c.check;
    EXPECT_TRUE(ActivityTest::Has(M()->failedChecks(), c.check)) << c.check;
    EXPECT_TRUE(M()->stickers.empty());
    StepSeconds(8);
    EXPECT_TRUE(events.audio.empty()) << c.check;
    // Two taps must give one close and one root call, so the back button works on a refused page
    // but acts once.
    ActivityTest::Tap(ActivityTest::At(M()->backButton->gameObject()));
    ActivityTest::Tap(ActivityTest::At(M()->backButton->gameObject()));
    EXPECT_EQ(events.closes, std::vector<std::string>{"back"}) << c.check;
    EXPECT_EQ(calls, std::vector<std::string>{"back"}) << c.check;
  }
}

}  // namespace
}  // namespace Stickers
