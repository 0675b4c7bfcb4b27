/*
 * Drives the play frames in a small test world, with hand-overs set directly through ColoringToss
 * and RhymeColoringToss. The fixture builds one frame with a three-image item template and gathers
 * log messages, so the tests can check refusals by their text as well as by state. Frames are
 * stepped by hand, which lets the reminder's timing be counted exactly.
 */
#include "activities/colour/colouringplay/ColoringPlay.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "activities/colour/coloring_toss/ColoringToss.h"
#include "activities/common/ActivitySceneTest.h"
#include "activities/common/SceneKit.h"
#include "platform/assets/Resources.h"
#include "platform/runtime/Log.h"
#include "platform/scene/WorldTest.h"

namespace Colouring {
namespace {

namespace Kit = Activities::SceneKit;

// The three images start at 100 by 100, so a size of 256 or 180 seen later can only come from the
// item's own sizing.
std::shared_ptr<Engine::TemplateAsset> ItemTemplate() {
  return std::make_shared<Engine::TemplateAsset>("Item", [](Engine::Transform* parent) {
    auto* root = Kit::Rect("Item", parent, {}, {300, 300});
    auto* item = root->gameObject()->AddComponent<ColoringItem>();
    item->color = Kit::Image("Color", root, {}, {100, 100});
    item->outline = Kit::Image("Outline", root, {}, {100, 100});
    item->rayArea = Kit::Image("RayArea", root, {}, {100, 100});
    return root->gameObject();
  });
}

class ColoringPlayTest : public Engine::TestWorld {
 protected:
  ColoringPlayTest() {
    // The sink's callback writes into this fixture, so the destructor has to remove it before the
    // fixture's memory goes.
    sink = Engine::Log::AddSink([this](const Engine::LogEntry& e) { logs.push_back(e.message); });
    auto* canvas = Kit::Canvas("Canvas");
    auto* object = Kit::Rect("Play", canvas->transform(), {}, {1000, 500});
    play = object->gameObject()->AddComponent<ColoringPlay>();
    // The frame's own object is also the item root, so the items are its children and go with it.
    play->coloringItemRoot = object;
    play->itemTemplate = ItemTemplate();
  }
  ~ColoringPlayTest() override { Engine::Log::RemoveSink(sink); }
  static std::vector<std::shared_ptr<Engine::Material>> Materials(int n) {
    std::vector<std::shared_ptr<Engine::Material>> out;
    for (int i = 0; i < n; ++i) out.push_back(Engine::Material::Create("Coloring/Body"));
    return out;
  }
  static std::vector<std::shared_ptr<Engine::Sprite>> Sprites(int n) {
    std::vector<std::shared_ptr<Engine::Sprite>> out;
    for (int i = 0; i < n; ++i) out.push_back(Engine::Sprite::FromTexture(Engine::Texture2D::Create(4, 4)));
    return out;
  }
  // Counts the messages that contain the text, one per message however often it occurs in it.
  int Count(const std::string& text) const {
    int n = 0;
    for (auto& l : logs) n += l.find(text) != std::string::npos;
    return n;
  }

  ColoringPlay* play = nullptr;
  std::vector<std::string> logs;
  int sink = 0;
};

TEST_F(ColoringPlayTest, EachHandedPictureBecomesAnItemOfItsMaterialAndSprite) {
  // Kept in local lists, because the items are compared with these very objects, not with equal
  // looking ones.
  auto materials = Materials(2);
  auto sprites = Sprites(2);
  ColoringToss::Hand(materials, sprites);
  play->CreateColoringItems();
  ASSERT_TRUE(play->coloringItems);
  ASSERT_EQ(play->coloringItems->size(), 2u);
  for (size_t i = 0; i < 2; ++i) {
    auto* item = (*play->coloringItems)[i].Get();
    EXPECT_EQ(item->index, static_cast<int>(i));
    EXPECT_EQ(item->color->material, materials[i]);
    EXPECT_EQ(item->outline->sprite(), sprites[i]);
    EXPECT_EQ(item->color->rectTransform()->sizeDelta().x, 256);
    EXPECT_EQ(item->outline->rectTransform()->sizeDelta().y, 256);
  }
  play->ChangeSizeColoringItems(180);
  EXPECT_EQ((*play->coloringItems)[1]->color->rectTransform()->sizeDelta().x, 180);
  // An index beyond the pictures keeps the template's look.
  auto* third = (*play->coloringItems)[1].Get();
  // The lists hold two pictures, so index 2 fails the range check: Apply logs once and returns
  // before it touches an image.
  third->Apply(2);
  EXPECT_EQ(Count("check : coloring manager outline&material is wrong."), 1);
  EXPECT_EQ(third->color->material, materials[1]);
  // Leaving the play scene clears the hand-over.
  Engine::Destroy(play->gameObject());
  // One frame is stepped so that the destruction, and OnDestroy with it, is done before the lists
  // are read.
  StepFrames(1);
  EXPECT_FALSE(ColoringToss::TossMaterials());
}

TEST_F(ColoringPlayTest, UnequalListsMakeNoItems) {
  // Three materials against two sprites count as 0 pictures: the list is set but empty, and the
  // wrong count is logged once.
  ColoringToss::Hand(Materials(3), Sprites(2));
  play->CreateColoringItems();
  ASSERT_TRUE(play->coloringItems);
  EXPECT_TRUE(play->coloringItems->empty());
  EXPECT_EQ(Count("coloring manager count(0) is wrong."), 1);
  play->itemTemplate = nullptr;
  // The list from the first call is dropped by hand, since a call refused for its missing template
  // leaves the list as it was.
  play->coloringItems.reset();
  play->CreateColoringItems();
  EXPECT_FALSE(play->coloringItems);
  // With no list set, resizing must simply return.
  play->ChangeSizeColoringItems(10);
}

TEST_F(ColoringPlayTest, TheReminderPulsesTwiceACycleUntilStopped) {
  ActivityTest::AddSoundManager();
  // Registers a 0.1 s sound under the folder and name that the reminder asks for, so that playing
  // it finds a clip.
  ActivityTest::Voice("Sounds_coloring/common_alarm", 0.1f);
  ColoringToss::Hand(Materials(1), Sprites(1));
  play->CreateColoringItems();
  auto* item = (*play->coloringItems)[0].Get();
  // Three cycles of 5 s and two pulses of 0.44 s take about 19 s; the fourth starts after 24 s.
  int pulses = 0;
  // Remembers that the scale is already over the mark, so a pulse seen over several frames counts
  // once. The mark is 1.25, a little under the peak of 1.3, as a 0.1 s step can miss the peak
  // itself.
  bool up = false;
  item->AffordanceStart(true);
  for (int f = 0; f < 220; ++f) {
    Engine::Runtime::Step(0.1f);
    const float s = item->transform()->localScale().x;
    if (s > 1.25f && !up) ++pulses;
    up = s > 1.25f;
  }
  // The 220 steps cover 22 s: three cycles of two pulses.
  EXPECT_EQ(pulses, 6);
  EXPECT_TRUE(item->isFirst);
  item->AffordanceStart(false);
  // Stopping the routine leaves a running tween alone; one second outlasts a whole pulse of 0.44
  // s, so the scale must be back at 1.
  StepSeconds(1);
  EXPECT_FLOAT_EQ(item->transform()->localScale().x, 1);
}

TEST_F(ColoringPlayTest, TheRhymeFrameCountsTheRhymeListsAndClearsOnlyThem) {
  // A child of the first frame, so destroying it later leaves that frame alive and its hand-over
  // uncleared by it.
  auto* object = Kit::Rect("RhymePlay", play->transform(), {}, {1000, 500});
  auto* rhyme = object->gameObject()->AddComponent<ColoringPlayManager>();
  rhyme->coloringItemRoot = object;
  rhyme->itemTemplate = ItemTemplate();
  auto materials = Materials(2);
  auto sprites = Sprites(2);
  ColoringToss::Hand(materials, sprites);
  // A Zentri hand-over does not feed it: the Rhyme lists are empty, as in play.
  rhyme->CreateColoringItems();
  ASSERT_TRUE(rhyme->coloringItems);
  EXPECT_TRUE(rhyme->coloringItems->empty());
  EXPECT_EQ(Count("coloring manager count(0) is wrong."), 1);
  // Rhyme lists of two give two items, applied from the play hand-over's pictures.
  RhymeColoringToss::Lists().materials = Materials(2);
  // These lists give just the count of two. They hold other objects than the hand-over above, so
  // the comparisons below show which list the items were applied from.
  RhymeColoringToss::Lists().sprites = Sprites(2);
  rhyme->CreateColoringItems();
  ASSERT_EQ(rhyme->coloringItems->size(), 2u);
  EXPECT_EQ((*rhyme->coloringItems)[1]->color->material, materials[1]);
  EXPECT_EQ((*rhyme->coloringItems)[1]->outline->sprite(), sprites[1]);
  // Leaving clears the Rhyme lists and keeps the other hand-over.
  Engine::Destroy(object->gameObject());
  StepFrames(1);
  EXPECT_FALSE(RhymeColoringToss::Lists().materials);
  EXPECT_FALSE(RhymeColoringToss::Lists().sprites);
  EXPECT_TRUE(ColoringToss::TossMaterials());
}

}  // namespace
}  // namespace Colouring
