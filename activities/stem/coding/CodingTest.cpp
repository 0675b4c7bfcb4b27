#include "activities/stem/coding/CodingManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "activities/common/ActivityContractTest.h"
#include "activities/common/ActivityEventsTest.h"
#include "activities/common/ActivitySceneTest.h"
#include "activities/common/ScreenShapesTest.h"
#include "activities/stem/coding/CodingFennixController.h"
#include "activities/stem/coding/CodingScene.h"
#include "activities/stem/coding/EmptyBlock.h"
#include "appbase/state/GlobalStateData.h"
#include "lessons/frame/SequenceManager.h"
#include "lessons/state/LessonSession.h"
#include "platform/assets/RenderTexture.h"
#include "platform/assets/Resources.h"
#include "platform/assets/TextAsset.h"
#include "platform/input/Input.h"
#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Screen.h"
#include "platform/scene/WorldTest.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "tests/peers/TestInstall.h"

namespace Coding {
namespace {

constexpr const char* kPage = "vaz_activities_p155";

std::string Record(const std::vector<std::string>& answer, const std::string& cause, bool correct) {
  return "{\"answer\":[" + ActivityTest::Quoted(answer) + "],\"causeFail\":\"" + cause +
         "\",\"isCorrect\":" + (correct ? "true" : "false") + "}";
}

// The sample exercise's first map, replaced for one test.
struct FirstMap {
  explicit FirstMap(std::string_view text) {
    Engine::Resources::Register("StemCoding_10002/MapData/map0",
                                std::make_shared<Engine::TextAsset>("map0", text));
  }
  ~FirstMap() { Engine::Resources::Unregister("StemCoding_10002/MapData/map0"); }
};

class CodingTest : public Engine::TestWorld {
 protected:
  CodingTest() {
    ActivityTest::PrepareScenes(RegisterScene);
    ActivityTest::RecordInto(events);
    ActivityTest::LoadLaunchedScenes();
    EXPECT_TRUE(ActivityTest::LoadSampleMasterData());
    root.Install();
  }

  static CodingManager* M() { return CodingManager::Instance(); }
  static bool Editable() {
    auto* m = M();
    return m && !m->blockImage.empty() && m->blockImage[0]->piece->ableTouch && !*m->isPlay;
  }
  // The sample page opened and stepped until blocks can be dragged.
  CodingManager* Open() {
    ActivityTest::OpenPage(kPage);
    auto* m = M();
    EXPECT_NE(m, nullptr);
    if (!m) return nullptr;
    EXPECT_FALSE(m->refused());
    EXPECT_TRUE(ActivityTest::StepUntil(Editable, 40));
    return m;
  }
  // The palette block named `name` dragged into slot `slot`.
  static void Put(CodingManager* m, const std::string& name, int slot) {
    for (auto& block : m->blockImage) {
      if (!block->gameObject()->activeSelf() || !block->image->sprite() ||
          block->image->sprite()->name() != "coding_block_" + name)
        continue;
      ActivityTest::Drag(ActivityTest::At(block->gameObject()),
                         ActivityTest::At(m->emptyBlockList[static_cast<size_t>(slot)]->gameObject()));
      return;
    }
    ADD_FAILURE() << "no palette block " << name;
  }
  // Blocks into the slots from the first; "" leaves a slot empty.
  static void Program(CodingManager* m, const std::vector<std::string>& blocks) {
    for (size_t i = 0; i < blocks.size(); ++i)
      if (!blocks[i].empty()) Put(m, blocks[i], static_cast<int>(i));
  }
  static void PressStart(CodingManager* m) {
    ActivityTest::Tap(ActivityTest::At(m->startButton->gameObject()));
  }
  // Stepped until the next record; it is returned.
  std::string NextRecord(float seconds = 60) {
    size_t before = events.records.size();
    EXPECT_TRUE(ActivityTest::StepUntil([&] { return events.records.size() > before; }, seconds));
    return events.records.size() > before ? events.records.back() : std::string();
  }

  Peers::TestInstall install;
  ActivityTest::Events events;
  ActivityTest::RootStandIn root;
};

TEST_F(CodingTest, EveryRoundSolvedPlaysToTheOutroWithTheElapsedTime) {
  auto* m = Open();
  ASSERT_NE(m, nullptr);
  // The first play shows the tutorial hands.
  EXPECT_EQ(m->emptyBlockList.size(), 4u);
  EXPECT_EQ(m->startBtnState, StartBtnState::Off);
  EXPECT_FALSE(m->startButton->interactable());
  Program(m, {"right", "down", "right"});
  EXPECT_EQ(m->startBtnState, StartBtnState::On);
  PressStart(m);
  EXPECT_EQ(m->startBtnState, StartBtnState::Stop);
  EXPECT_EQ(NextRecord(), Record({"right", "down", "right"}, "null", true));
  EXPECT_EQ(m->fennixCurrentIdx, (Cell{4, 2}));

  // Round two: an item to take on the way.
  ASSERT_TRUE(ActivityTest::StepUntil([&] { return m->gamePlayCount == 1 && Editable(); }));
  EXPECT_EQ(m->itemMaxCount, 1);
  Program(m, {"right", "obtain", "right", "down"});
  PressStart(m);
  EXPECT_EQ(NextRecord(), Record({"right", "get", "right", "down"}, "null", true));
  EXPECT_EQ(m->itemEatCount, 1);

  // Round three: a conveyor carries the character on without a block.
  ASSERT_TRUE(ActivityTest::StepUntil([&] { return m->gamePlayCount == 2 && Editable(); }));
  Program(m, {"right", "down"});
  PressStart(m);
  EXPECT_EQ(NextRecord(), Record({"right", "down"}, "null", true));
  EXPECT_TRUE(ActivityTest::StepUntil([&] { return m->finished(); }));
  EXPECT_FALSE(m->backButton->gameObject()->activeSelf());
  EXPECT_EQ(events.records.size(), 3u);
  EXPECT_TRUE(events.closes.empty());
}

// A palette block is dragged as a copy: its spot keeps showing it. Dropped on no slot, a copy flies
// back to the spot and goes; a block dragged out of a slot onto nothing flies to its palette spot.
TEST_F(CodingTest, PaletteBlocksDragAsCopiesAndRefusedDropsFlyBackToTheirSpot) {
  auto* m = Open();
  ASSERT_NE(m, nullptr);
  Block* block = nullptr;
  for (auto& b : m->blockImage)
    if (b->gameObject()->activeSelf()) block = b.Get();
  ASSERT_NE(block, nullptr);
  const auto spot = block->HomeWorld();
  const auto spotScreen = ActivityTest::At(block->gameObject());
  auto shownAtSpot = [&] {
    auto* stay = Engine::GameObject::Find(block->gameObject()->name() + "_stay");
    bool standIn = stay && stay->activeInHierarchy() &&
                   Engine::Vector3::Distance(stay->transform()->position(), spot) < 1e-3f &&
                   stay->GetComponent<Engine::Image>()->sprite() == block->image->sprite();
    bool home = Engine::Vector3::Distance(block->transform()->position(), spot) < 1e-3f;
    return standIn || home;
  };
  auto flying = [] {
    std::vector<Engine::GameObject*> found;
    for (auto* image : Engine::FindObjectsOfType<Engine::Image>())
      if (image->gameObject()->name().ends_with("_fly")) found.push_back(image->gameObject());
    return found;
  };
  // Mid-drag the palette still shows the block on its spot.
  Engine::Vector2 away{150, 420};
  Engine::Input::TouchDown(0, spotScreen);
  Step();
  for (int i = 1; i <= 4; ++i) {
    Engine::Input::TouchMove(0, spotScreen + (away - spotScreen) * (i / 4.0f));
    Step();
    EXPECT_TRUE(shownAtSpot()) << i;
  }
  EXPECT_GT(Engine::Vector3::Distance(block->transform()->position(), spot), 10);
  // Let go on no slot: the block is on its spot at once, a copy flies there and goes.
  Engine::Input::TouchUp(0);
  Step();
  EXPECT_LT(Engine::Vector3::Distance(block->transform()->position(), spot), 1e-3f);
  auto copies = flying();
  ASSERT_EQ(copies.size(), 1u);
  Engine::Ref<Engine::GameObject> copy = copies[0];
  float before = Engine::Vector3::Distance(copy->transform()->position(), spot);
  Step();
  ASSERT_TRUE(copy);
  EXPECT_LT(Engine::Vector3::Distance(copy->transform()->position(), spot), before);
  ASSERT_TRUE(ActivityTest::StepUntil([&] { return !copy; }, 2));
  EXPECT_EQ(Engine::GameObject::Find(block->gameObject()->name() + "_stay"), nullptr);
  EXPECT_TRUE(m->emptyBlockList[0]->item->sprite() == nullptr || !m->emptyBlockList[0]->onBlock);

  // Into slot 0, then out of it onto nothing: the slot empties and a copy flies to the block's spot.
  ActivityTest::Drag(spotScreen, ActivityTest::At(m->emptyBlockList[0]->gameObject()));
  ASSERT_TRUE(m->emptyBlockList[0]->onBlock);
  EXPECT_LT(Engine::Vector3::Distance(block->transform()->position(), spot), 1e-3f);
  ActivityTest::Drag(ActivityTest::At(m->emptyBlockList[0]->gameObject()), away);
  EXPECT_FALSE(m->emptyBlockList[0]->onBlock);
  EXPECT_FALSE(m->emptyBlockList[0]->item->gameObject()->activeSelf());
  copies = flying();
  ASSERT_EQ(copies.size(), 1u);
  copy = copies[0];
  ASSERT_TRUE(ActivityTest::StepUntil(
      [&] { return !copy || Engine::Vector3::Distance(copy->transform()->position(), spot) < 1; }, 2));
  ASSERT_TRUE(ActivityTest::StepUntil([&] { return !copy; }, 2));
  EXPECT_EQ(m->startBtnState, StartBtnState::Off);
}

TEST_F(CodingTest, TheCharacterIsAModelOutsideTheViewFilmedIntoItsPicture) {
  auto* m = Open();
  ASSERT_NE(m, nullptr);
  ASSERT_TRUE(m->fennixModel);
  ASSERT_TRUE(m->fennixController);
  const std::string& id = m->map.fennixColor;
  auto* model = m->fennixModel->transform();
  EXPECT_EQ(model->parent(), m->modelArea.Get());
  EXPECT_EQ(m->fennixModel->name(), "Fennix" + id);
  EXPECT_EQ(model->localPosition(), Engine::Vector3(1000, 1000, 200));
  EXPECT_EQ(model->localScale(), Engine::Vector3(2, 2, 1));
  auto* picture = dynamic_cast<Engine::RectTransform*>(m->fennixController->transform());
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->gameObject()->name(), "fennix_" + id);
  EXPECT_EQ(picture->parent(), m->rendererArea.Get());
  EXPECT_EQ(picture->localScale(), Engine::Vector3(1.3f, 1.3f, 1));
  float tile = m->map.placement.tileSize;
  EXPECT_EQ(picture->sizeDelta(), Engine::Vector2(0.7f * tile, 0.7f * tile));
  auto start = m->map.placement.CharacterPosition(m->fennixInitIdx.x, m->fennixInitIdx.y);
  EXPECT_EQ(picture->localPosition(), Engine::Vector3(start.x, start.y, 0));
  // The picture shows the texture the model's camera draws into, and it holds the character.
  auto texture = Engine::Resources::Load<Engine::RenderTexture>("StemCodingCommon/RenderTexture/Fennix" + id +
                                                                "Texture");
  ASSERT_TRUE(texture);
  EXPECT_EQ(picture->GetComponent<Engine::RawImage>()->texture(), texture);
  Engine::Ref<Engine::Camera> camera = model->Find("Camera")->GetComponent<Engine::Camera>();
  EXPECT_EQ(camera->targetTexture, texture);
  Step();
  int centre = (texture->height() / 2 * texture->width() + texture->width() / 2) * 4;
  EXPECT_GT(texture->pixels()[static_cast<size_t>(centre) + 3], 0);
  EXPECT_EQ(texture->pixels()[3], 0);
  // The turned object is the model's character loader; its character holds the animator.
  auto* turned = m->fennixController->fennixModel->transform();
  EXPECT_EQ(turned->parent(), model);
  ASSERT_TRUE(m->fennixController->fennixAnimator);
  EXPECT_EQ(m->fennixController->fennixAnimator->transform()->parent(), turned);
  // Facing down, a right block turns it a quarter the other way, through the clip's end event.
  Program(m, {"right", "down", "right"});
  PressStart(m);
  ASSERT_TRUE(ActivityTest::StepUntil([m] { return m->fennixController->animationName == "walk"; }, 5));
  EXPECT_NEAR(turned->localEulerAngles().y, 270, 0.01f);
  EXPECT_EQ(NextRecord(), Record({"right", "down", "right"}, "null", true));
  // The next map's model stands where the first stood; the old one is gone with its camera.
  ASSERT_TRUE(ActivityTest::StepUntil([&] { return m->gamePlayCount == 1 && Editable(); }));
  EXPECT_FALSE(camera);
  EXPECT_EQ(m->modelArea->childCount(), 1);
  EXPECT_EQ(m->fennixModel->transform()->localPosition(), Engine::Vector3(1000, 1000, 200));
}

TEST_F(CodingTest, AnEmptySlotFailsTheRunAndTheProgramStays) {
  auto* m = Open();
  ASSERT_NE(m, nullptr);
  Program(m, {"right", "", "down"});
  PressStart(m);
  EXPECT_EQ(NextRecord(), Record({"right", "blank", "down"}, "blank", false));
  // Shown, then the map resets with the blocks kept and play starts again.
  ASSERT_TRUE(ActivityTest::StepUntil(Editable, 15));
  EXPECT_EQ(m->fennixCurrentIdx, m->fennixInitIdx);
  EXPECT_TRUE(m->emptyBlockList[0]->onBlock);
  EXPECT_FALSE(m->emptyBlockList[1]->onBlock);
  EXPECT_TRUE(m->emptyBlockList[2]->onBlock);
  EXPECT_EQ(m->startBtnState, StartBtnState::On);
  // Mended, it runs through.
  Put(m, "down", 1);
  m->EmptyBlockClear();
  EXPECT_FALSE(m->emptyBlockList[0]->onBlock);
  Program(m, {"right", "down", "right"});
  PressStart(m);
  EXPECT_EQ(NextRecord(), Record({"right", "down", "right"}, "null", true));
}

TEST_F(CodingTest, StopDuringARunAndAllBlocksRunShort) {
  auto* m = Open();
  ASSERT_NE(m, nullptr);
  Program(m, {"right", "down", "up", "up"});
  PressStart(m);
  StepSeconds(3);
  ASSERT_TRUE(*m->isPlay);
  PressStart(m);
  EXPECT_EQ(events.records.back(), Record({"right", "down", "up", "up"}, "stop_button", false));
  EXPECT_FALSE(*m->isPlay);
  EXPECT_EQ(m->fennixCurrentIdx, m->fennixInitIdx);
  ASSERT_TRUE(ActivityTest::StepUntil(Editable, 15));
  // The last up is bumped (the link above is off the map), then the strip ends short of END.
  PressStart(m);
  EXPECT_EQ(NextRecord(), Record({"right", "down", "up", "up"}, "stopped_in_middle", false));
  EXPECT_EQ(m->fennixCurrentIdx, (Cell{2, 0}));
}

TEST_F(CodingTest, AReplaySkipsTheTutorialAndIdlePromptsGlow) {
  // A page played before is no tutorial.
  Lessons::LessonSession::SetTutorial(false);
  ActivityTest::OpenPage(kPage);
  auto* m = M();
  ASSERT_NE(m, nullptr);
  EXPECT_TRUE(m->IsClear());
  ASSERT_TRUE(ActivityTest::StepUntil([&] { return m->introEnded(); }, 30));
  bool handShown = false;
  ASSERT_TRUE(ActivityTest::StepUntil([&] {
    handShown = handShown || m->dragHand->gameObject()->activeSelf();
    return Editable();
  }));
  EXPECT_FALSE(handShown);
  EXPECT_FALSE(m->affordanceEffect->activeSelf());
  EXPECT_TRUE(ActivityTest::StepUntil([&] { return m->affordanceEffect->activeSelf(); }, 6));
  // A drop starts the wait anew.
  Put(m, "right", 0);
  EXPECT_FALSE(m->affordanceEffect->activeSelf());
  StepSeconds(4);
  EXPECT_FALSE(m->affordanceEffect->activeSelf());
}

TEST_F(CodingTest, BackLeavesOnceAndClearsTheMap) {
  auto* m = Open();
  ASSERT_NE(m, nullptr);
  ASSERT_GT(m->mapArea->childCount(), 0);
  ActivityTest::Tap(ActivityTest::At(m->backButton->gameObject()));
  ActivityTest::Tap(ActivityTest::At(m->backButton->gameObject()));
  EXPECT_EQ(events.closes, std::vector<std::string>{"back"});
  EXPECT_EQ(root.backs, 1);
  EXPECT_EQ(m->mapArea->childCount(), 0);
}

// A program longer than the strip's view: the arrows glide the strip (held by touch, or under a
// dragged block), the start press brings its start back, and the run scrolls each slot into view
// before it runs it.
TEST_F(CodingTest, AStripLongerThanItsViewScrollsByItsArrowsAndDuringTheRun) {
  FirstMap nineSlots(
      "-133|67|0.25\nfox\n31\nup|down|left|right\n9\n0|3|8|-1|-1\n-1|-1|2|-1|-1\n-1|-1|8|3|1\n");
  auto* m = Open();
  ASSERT_NE(m, nullptr);
  ASSERT_EQ(m->emptyBlockList.size(), 9u);
  auto* content = m->stripScroll->content.Get();
  ASSERT_NE(content, nullptr);
  EXPECT_TRUE(m->rightArrow->button->interactable());
  Program(m, {"up", "up", "up", "up", "up"});
  // A block held over the right arrow glides the strip to its end; dropped there, it fills the
  // last slot.
  Block* right = nullptr;
  for (auto& block : m->blockImage)
    if (block->gameObject()->activeSelf() && block->image->sprite()->name() == "coding_block_right")
      right = block.Get();
  ASSERT_NE(right, nullptr);
  Engine::Vector2 from = ActivityTest::At(right->gameObject());
  Engine::Vector2 arrow = ActivityTest::At(m->rightArrow->gameObject());
  Engine::Input::TouchDown(0, from);
  Step(ActivityTest::kFrame);
  for (int i = 1; i <= 4; ++i) {
    Engine::Input::TouchMove(0, from + (arrow - from) * (i / 4.0f));
    Step(ActivityTest::kFrame);
  }
  StepSeconds(9);
  EXPECT_TRUE(m->rightArrow->isTrigger);
  EXPECT_LT(content->localPosition().x, -400);
  Engine::Input::TouchMove(0, ActivityTest::At(m->emptyBlockList[8]->gameObject()));
  Step(ActivityTest::kFrame);
  Engine::Input::TouchUp(0);
  StepSeconds(0.5f);
  EXPECT_FALSE(m->rightArrow->isTrigger);
  EXPECT_EQ(m->emptyBlockList[8]->direction, fennixDirection::right);
  // Held by touch, the left arrow glides it back to its start and the right one to its end.
  for (auto* held : {m->leftArrow.Get(), m->rightArrow.Get()}) {
    Engine::Input::TouchDown(0, ActivityTest::At(held->gameObject()));
    StepSeconds(9);
    Engine::Input::TouchUp(0);
    StepSeconds(0.5f);
  }
  EXPECT_LT(content->localPosition().x, -400);
  Put(m, "up", 5);
  Put(m, "right", 6);
  Put(m, "down", 7);
  PressStart(m);
  EXPECT_FALSE(m->rightArrow->button->interactable());
  StepSeconds(0.6f);
  EXPECT_NEAR(content->localPosition().x, 0, 1);
  EXPECT_EQ(NextRecord(),
            Record({"up", "up", "up", "up", "up", "up", "right", "down", "right"}, "null", true));
  // The last slots were brought into view to run.
  EXPECT_LT(content->localPosition().x, -100);
}

// On a map with items to take, their bubble stands beside the character, growing away from it on
// the side of the map: right of it and downwards from the top left cell.
TEST_F(CodingTest, TheItemBubbleStandsBesideTheCharacterGrowingIntoTheMap) {
  FirstMap withItem(
      "-133|67|0.25\nfox\n31\nup|down|left|right|obtain\n5\n0|3|31|3|8\n-1|-1|-1|-1|2\n-1|-1|-1|-1|1\n");
  auto* m = Open();
  ASSERT_NE(m, nullptr);
  ASSERT_TRUE(m->fennixItemPopup);
  auto box = ActivityTest::ScreenBoxOf(m->fennixItemPopup.Get());
  auto fennix = ActivityTest::At(m->fennixController->gameObject());
  EXPECT_GT(box[0], fennix.x);
  EXPECT_LE(box[3], fennix.y + 1);
  // It goes as the run starts.
  Program(m, {"right", "obtain"});
  PressStart(m);
  StepSeconds(1);
  EXPECT_FALSE(m->fennixItemPopup);
}

// At every screen shape the timer's plate in the corner leaves every palette block wholly in sight.
TEST_F(CodingTest, TheTimerLeavesThePaletteInSightAtEveryScreenShape) {
  ActivityTest::ScreenRestore restore;
  for (auto [width, height] : ActivityTest::kScreenShapes) {
    Engine::Screen::SetResolution(width, height);
    auto* m = Open();
    ASSERT_NE(m, nullptr) << width;
    auto* plate = Engine::GameObject::Find("TimerPlate");
    ASSERT_NE(plate, nullptr);
    int shown = 0;
    for (auto& block : m->blockImage) {
      if (!block->gameObject()->activeInHierarchy()) continue;
      ++shown;
      EXPECT_FALSE(ActivityTest::Overlap(plate, block->gameObject()))
          << width << ": " << block->gameObject()->name();
    }
    EXPECT_GT(shown, 0) << width;
  }
}

TEST_F(CodingTest, ABrokenRowOrMapPlaysNothing) {
  struct Case {
    const char* name;
    const char* sql;
    const char* map1;
    const char* check;
  };
  for (const auto& c : {
           Case{"fifteen sounds",
                "UPDATE zentri2_stem_coding SET sound_resource = 'a;b;c;d;e;f;g;h;i;j;k;l;m;n;o'", nullptr,
                "sixteen sound resources"},
           Case{"a fourth map missing", "UPDATE zentri2_stem_coding SET repeat_time = 4", nullptr,
                "map StemCoding_10002/MapData/map3: missing"},
           Case{"a broken map", "SELECT 1", "0|0|1\nfox\n31\nup|jump\n4\n0|3|1\n",
                "map StemCoding_10002/MapData/map1: line 4: unknown block \"jump\""},
       }) {
    ASSERT_TRUE(ActivityTest::LoadChangedSampleTable<Orvane::MasterTableZentri2StemCoding>(
        "zentri2_stem_coding", c.sql))
        << c.name;
    if (c.map1)
      Engine::Resources::Register("StemCoding_10002/MapData/map1",
                                  std::make_shared<Engine::TextAsset>("map1", std::string_view(c.map1)));
    ActivityTest::OpenPage(kPage);
    auto* m = M();
    ASSERT_NE(m, nullptr) << c.name;
    EXPECT_TRUE(m->refused()) << c.name;
    EXPECT_TRUE(ActivityTest::Has(m->failedChecks(), c.check)) << c.name << ": " << m->failedChecks().front();
    StepSeconds(5);
    EXPECT_FALSE(m->introEnded()) << c.name;
    EXPECT_TRUE(events.records.empty()) << c.name;
    if (c.map1) Engine::Resources::Unregister("StemCoding_10002/MapData/map1");
  }
}

struct Contract {
  using Manager = CodingManager;
  static constexpr const char* page = kPage;
  static void RegisterScenes() { RegisterScene(); }
  static bool Refuse() {
    return ActivityTest::RefuseSampleRows<Orvane::MasterTableZentri2StemCoding>("zentri2_stem_coding",
                                                                                "intro_sentence_audio = ''");
  }
};

// The character's controller looks at the game's one shared flag: with no program running its
// move's end is ignored.
class CodingPlayFlagTest : public Engine::TestWorld {};

TEST_F(CodingPlayFlagTest, TheControllerFollowsTheSharedFlag) {
  auto* controller = Engine::GameObject::Create("Fennix")->AddComponent<CodingFennixController>();
  int ends = 0;
  controller->OnActionEnd = [&] { ++ends; };
  *CodingManager::isPlay = false;
  controller->MoveEnd();
  EXPECT_EQ(ends, 0);
  *CodingManager::isPlay = true;
  controller->MoveEnd();
  EXPECT_EQ(ends, 1);
  *CodingManager::isPlay = false;
}

}  // namespace
}  // namespace Coding

namespace ActivityTest {
INSTANTIATE_TYPED_TEST_SUITE_P(Coding, ActivityContractTest, Coding::Contract);
}  // namespace ActivityTest
