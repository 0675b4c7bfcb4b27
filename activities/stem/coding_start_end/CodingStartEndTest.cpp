/*
 * Plays the start-to-end scene through its real page: it opens the page, steps the world until a
 * character can be dragged, drags it onto tiles and checks the records, the rounds and the layout.
 * The fixture's Open, Draggable and Drop carry most tests, with fennixList, the map and the
 * counters of the manager read directly. The last part plugs the scene into the shared activity
 * contract suite.
 */
#include "activities/stem/coding_start_end/CodingStartEndManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "activities/common/ActivityContractTest.h"
#include "activities/common/ActivityEventsTest.h"
#include "activities/common/ActivitySceneTest.h"
#include "activities/common/ScreenShapesTest.h"
#include "activities/stem/coding_start_end/CodingStartEndScene.h"
#include "appbase/state/GlobalStateData.h"
#include "platform/assets/RenderTexture.h"
#include "platform/assets/Resources.h"
#include "platform/assets/TextAsset.h"
#include "platform/scene/Camera.h"
#include "platform/scene/WorldTest.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "tests/peers/TestInstall.h"

namespace Coding {
namespace {

constexpr const char* kPage = "vaz_activities_p055";

class CodingStartEndTest : public Engine::TestWorld {
 protected:
  // The scene is registered and the event recorder attached before a test opens a page, so that
  // the records of the very first drop are caught.
  CodingStartEndTest() {
    ActivityTest::PrepareScenes(RegisterStartEndScene);
    ActivityTest::RecordInto(events);
    ActivityTest::LoadLaunchedScenes();
    EXPECT_TRUE(ActivityTest::LoadSampleMasterData());
    root.Install();
  }
  static CodingStartEndManager* M() { return CodingStartEndManager::Instance(); }
  // Serves as the sign that a round is ready: some character is not placed yet and accepts a
  // press. It is false during the tutorial and while a character walks.
  static bool Draggable() {
    auto* m = M();
    if (!m || m->fennixList.empty()) return false;
    for (auto& f : m->fennixList)
      if (!f->isClear && f->isPlay) return true;
    return false;
  }
  // Returns null when the page made no manager, so callers assert on the result before using it. A
  // refused scene fails here with its first failed check as the message.
  CodingStartEndManager* Open() {
    ActivityTest::OpenPage(kPage);
    auto* m = M();
    EXPECT_NE(m, nullptr);
    if (!m) return nullptr;
    EXPECT_FALSE(m->refused()) << (m->failedChecks().empty() ? "" : m->failedChecks().front());
    EXPECT_TRUE(ActivityTest::StepUntil(Draggable, 40));
    return m;
  }
  // Character n dropped on the tile of cell (x, y); the record it gives.
  std::string Drop(CodingStartEndManager* m, int n, Cell cell) {
    // The count is taken before the drag, since each drop, right or wrong, must add exactly one
    // record. When none was added an empty string comes back, which Ends rejects.
    size_t before = events.records.size();
    ActivityTest::Drag(ActivityTest::At(m->fennixList[static_cast<size_t>(n)]->gameObject()),
                       ActivityTest::At(m->TileAt(cell)->gameObject()));
    EXPECT_EQ(events.records.size(), before + 1);
    return events.records.size() > before ? events.records.back() : std::string();
  }
  // Compares the two ends of the JSON text and leaves the drawn line between them open. A record
  // such as {"line":[],"isCorrect":true} passes for correct = true and fails for false.
  static bool Ends(const std::string& record, bool correct) {
    std::string tail = std::string(",\"isCorrect\":") + (correct ? "true}" : "false}");
    return record.size() > tail.size() &&
           record.compare(record.size() - tail.size(), tail.size(), tail) == 0 &&
           record.rfind("{\"line\":[", 0) == 0;
  }

  Peers::TestInstall install;
  ActivityTest::Events events;
  ActivityTest::RootStandIn root;
};

// The goal the instruction names is drawn: a flag on every END tile, a landing ring on every START
// tile; the hand that shows the first drag is the pointing hand, not a plain square.
TEST_F(CodingStartEndTest, TheEndTilesShowTheFlagAndTheHandIsAPicture) {
  auto* m = Open();
  ASSERT_NE(m, nullptr);
  int ends = 0;
  for (auto& tile : m->tileMapList) {
    if (!tile || (tile->tileType != TileType::END && tile->tileType != TileType::START)) continue;
    // The comparison adds 1 for an END and 0 for a START; the check after the loop then keeps a
    // map without ends from passing unnoticed.
    ends += tile->tileType == TileType::END;
    auto* top = tile->transform()->Find("Top");
    ASSERT_NE(top, nullptr) << tile->tileType;
    auto* picture = top->GetComponent<Engine::Image>();
    ASSERT_NE(picture, nullptr);
    EXPECT_GT(ActivityTest::InkedPixels(picture), 0) << tile->tileType;
  }
  EXPECT_GT(ends, 0);
  auto* hand = m->handTransform->GetComponent<Engine::Image>();
  ASSERT_NE(hand, nullptr);
  EXPECT_NE(hand->sprite(), nullptr);
}

// At every screen shape the waiting characters are large enough to see (a tenth of the screen's
// height), and they, the tiles, the back button and the timer are whole on the screen, none over
// another.
TEST_F(CodingStartEndTest, EveryScreenShapeShowsTheCharactersLargeBesideTheWholeMap) {
  ActivityTest::ScreenRestore restore;
  for (auto [width, height] : ActivityTest::kScreenShapes) {
    // The shape is set before the page opens, so the map and the waiting places are laid out for
    // it. Each shape gets a newly opened page.
    Engine::Screen::SetResolution(width, height);
    auto* m = Open();
    ASSERT_NE(m, nullptr);
    // A box is read as left, bottom, right, top in screen pixels, so the first two must not be
    // negative and the last two must stay within width and height.
    auto whole = [&](const Engine::GameObject* object) {
      auto b = ActivityTest::ScreenBoxOf(object);
      return b[0] >= 0 && b[1] >= 0 && b[2] <= static_cast<float>(width) &&
             b[3] <= static_cast<float>(height);
    };
    std::vector<const Engine::GameObject*> controls{m->backButton->gameObject(),
                                                    m->timer->timeText->gameObject()};
    if (auto* plate = Engine::GameObject::Find("TimerPlate")) controls.push_back(plate);
    std::vector<const Engine::GameObject*> tiles;
    for (auto& tile : m->tileMapList) tiles.push_back(tile->gameObject());
    ASSERT_FALSE(tiles.empty());
    for (auto& fennix : m->fennixList) {
      const auto* picture = fennix->gameObject();
      auto b = ActivityTest::ScreenBoxOf(picture);
      // On a screen 1080 pixels high, for example, a character must be at least 108 pixels high.
      EXPECT_GE(b[3] - b[1], static_cast<float>(height) / 10) << picture->name() << " small at " << width;
      EXPECT_TRUE(whole(picture)) << picture->name() << " cut at " << width;
      for (const auto* other : tiles)
        EXPECT_FALSE(ActivityTest::Overlap(picture, other)) << picture->name() << " over a tile at " << width;
      for (const auto* other : controls)
        EXPECT_FALSE(ActivityTest::Overlap(picture, other)) << picture->name() << " over " << other->name();
    }
    for (const auto* tile : tiles) {
      EXPECT_TRUE(whole(tile)) << tile->name() << " cut at " << width;
      for (const auto* other : controls)
        EXPECT_FALSE(ActivityTest::Overlap(tile, other))
            << tile->name() << " over " << other->name() << " at " << width;
    }
  }
}

TEST_F(CodingStartEndTest, EachCharacterIsAModelOutsideTheViewFilmedIntoItsWaitingPicture) {
  auto* m = Open();
  ASSERT_NE(m, nullptr);
  ASSERT_EQ(m->fennixModel.size(), m->map.modelIds.size());
  ASSERT_EQ(m->fennixList.size(), m->map.modelIds.size());
  EXPECT_EQ(m->fennixLoadCount, m->fennixCount);
  float s = m->map.spacing, tile = m->map.placement.tileSize;
  for (size_t n = 0; n < m->fennixModel.size(); ++n) {
    const auto& id = m->map.modelIds[n];
    auto* model = m->fennixModel[n]->transform();
    EXPECT_EQ(model->parent(), m->modelArea.Get());
    // The models stand apart from each other along a diagonal: number 0 at (1000, 1000, 200),
    // number 1 one spacing further in both x and y.
    EXPECT_EQ(model->localPosition(), Engine::Vector3(1000 + s * n, 1000 + s * n, 200)) << n;
    EXPECT_EQ(model->localScale(), Engine::Vector3(2, 2, 1));
    auto* picture = dynamic_cast<Engine::RectTransform*>(m->fennixList[n]->transform());
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->gameObject()->name(), "fennix_" + id);
    EXPECT_EQ(picture->localPosition(), Engine::Vector3(m->map.waitX + s * n, m->map.waitY, 0)) << n;
    EXPECT_EQ(picture->localScale(), Engine::Vector3(1.3f, 1.3f, 1));
    EXPECT_EQ(picture->sizeDelta(), Engine::Vector2(0.7f * tile, 0.7f * tile));
    auto texture = Engine::Resources::Load<Engine::RenderTexture>("StemCodingCommon/RenderTexture/Fennix" +
                                                                  id + "Texture");
    // The model's camera draws into the same texture that the waiting picture shows. Were the two
    // to differ, the picture would not show its own character.
    EXPECT_EQ(picture->GetComponent<Engine::RawImage>()->texture(), texture);
    EXPECT_EQ(model->Find("Camera")->GetComponent<Engine::Camera>()->targetTexture, texture);
    // The controller keeps a child of the model object and turns that; the outer object, which
    // also carries the camera, stays as it is.
    EXPECT_EQ(m->fennixList[n]->fennixModel->transform()->parent(), model);
  }
  // The drop of the first character turns its model on the road.
  auto* turned = m->fennixList[0]->fennixModel->transform();
  // Cell (0, 0) is a START of the sample map, so the drop counts and the walk begins after the
  // turn.
  EXPECT_TRUE(Ends(Drop(m, 0, {0, 0}), true));
  ASSERT_TRUE(ActivityTest::StepUntil([&] { return m->fennixList[0]->animationName == "walk"; }, 5));
  // Facing down, the road to the right: a quarter turn the other way.
  EXPECT_NEAR(turned->localEulerAngles().y, 270, 0.01f);
}

TEST_F(CodingStartEndTest, CharactersFollowTheRoadsToTheEndsThroughEveryRound) {
  auto* m = Open();
  ASSERT_NE(m, nullptr);
  ASSERT_EQ(m->fennixCount, 2);
  // A drop beside the START cells sends the character back.
  EXPECT_TRUE(Ends(Drop(m, 0, {2, 0}), false));
  EXPECT_FALSE(m->fennixList[0]->isClear);
  EXPECT_TRUE(Ends(Drop(m, 0, {0, 0}), true));
  // Nobody can be dragged while the first character is on its way; the wait below ends when it has
  // arrived and the second may be pressed.
  EXPECT_FALSE(Draggable());
  ASSERT_TRUE(ActivityTest::StepUntil([m] { return m->fennixEndCount == 1 && Draggable(); }, 40));
  // The START taken by the first is refused to the second.
  EXPECT_TRUE(Ends(Drop(m, 1, {0, 0}), false));
  EXPECT_TRUE(Ends(Drop(m, 1, {0, 2}), true));
  ASSERT_TRUE(ActivityTest::StepUntil([m] { return m->gamePlayCount == 1 && Draggable(); }, 40));
  // Round 0 took two characters above; in rounds 1 and 2 a single correct drop each brings the
  // game on, and after the last one it finishes.
  for (int round = 1; round < 3; ++round) {
    ASSERT_TRUE(ActivityTest::StepUntil([&] { return m->gamePlayCount == round && Draggable(); }, 40));
    EXPECT_TRUE(Ends(Drop(m, 0, {0, 0}), true));
  }
  EXPECT_TRUE(ActivityTest::StepUntil([m] { return m->finished(); }, 60));
  EXPECT_FALSE(m->backButton->gameObject()->activeSelf());
}

TEST_F(CodingStartEndTest, TheTutorialHandShowsTheWayFromTheFirstCharacterToItsStart) {
  // Open is not used here, as it steps past the tutorial and the hand would be hidden again before
  // it could be looked at.
  ActivityTest::OpenPage(kPage);
  auto* m = M();
  ASSERT_NE(m, nullptr);
  // Held as a Ref, which can be tested later: the check after the loop must notice if drawing the
  // map destroyed the hand.
  Engine::Ref<Engine::Transform> hand = m->handTransform;
  bool shown = false, onTop = false;
  ASSERT_TRUE(ActivityTest::StepUntil(
      [&] {
        if (hand && hand->gameObject()->activeInHierarchy()) {
          shown = true;
          // The last sibling is drawn over the others, so onTop says whether the hand lay above
          // the map's pieces when last seen.
          onTop = hand->GetSiblingIndex() == hand->parent()->childCount() - 1;
        }
        return Draggable();
      },
      40));
  ASSERT_TRUE(hand) << "the map's drawing keeps the hand";
  EXPECT_TRUE(shown);
  EXPECT_TRUE(onTop) << "drawn over the map";
  EXPECT_FALSE(hand->gameObject()->activeSelf()) << "hidden once the game starts";
}

TEST_F(CodingStartEndTest, BackLeavesOnce) {
  auto* m = Open();
  ASSERT_NE(m, nullptr);
  ActivityTest::Tap(ActivityTest::At(m->backButton->gameObject()));
  // The second tap must have no effect: one close event and one step back are expected in total.
  ActivityTest::Tap(ActivityTest::At(m->backButton->gameObject()));
  EXPECT_EQ(events.closes, std::vector<std::string>{"back"});
  EXPECT_EQ(root.backs, 1);
}

TEST_F(CodingStartEndTest, AMapWhoseRoadLeadsNowhereIsRefused) {
  // Puts a map with a dead-end road in the place of the sample's first map. This has to happen
  // before the page opens, because the maps are checked as the manager starts.
  Engine::Resources::Register(
      "StemCoding_10001/MapData/map1",
      std::make_shared<Engine::TextAsset>("map1", std::string_view("0|0|1\n0|0|100\nA\n0|3|8\n")));
  ActivityTest::OpenPage(kPage);
  auto* m = M();
  ASSERT_NE(m, nullptr);
  EXPECT_TRUE(m->refused());
  EXPECT_TRUE(
      ActivityTest::Has(m->failedChecks(),
                        "map StemCoding_10001/MapData/map1: grid: the road from START (0, 0) reaches no END"))
      << m->failedChecks().front();
  Engine::Resources::Unregister("StemCoding_10001/MapData/map1");
}

// What the typed contract suite needs to run against this scene: the manager's type, the page to
// open, the scene registration and a way to make the sample rows unfit.
struct Contract {
  using Manager = CodingStartEndManager;
  static constexpr const char* page = kPage;
  static void RegisterScenes() { RegisterStartEndScene(); }
  static bool Refuse() {
    return ActivityTest::RefuseSampleRows<Orvane::MasterTableZentri2StemCoding>("zentri2_stem_coding",
                                                                                "intro_sentence_audio = ''");
  }
};

}  // namespace
}  // namespace Coding

namespace ActivityTest {
INSTANTIATE_TYPED_TEST_SUITE_P(CodingStartEnd, ActivityContractTest, Coding::Contract);
}  // namespace ActivityTest
