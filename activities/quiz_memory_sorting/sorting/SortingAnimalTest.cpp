/*
 * Plays the sorting scene through simulated frames, drags and taps, and checks what it shows, says
 * and records. Nearly every test stores one table row, opens the scene on it, steps frames until
 * the manager reaches a wanted state, and then touches screen points worked out from the live
 * objects. Results are read from the manager's and panels' own fields and from the event lists
 * that the scene's actions fill. The row has to be stored before the scene opens, because building
 * the scene reads it to register the animal models. The last test needs no scene and calls the
 * ordering and title functions directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "activities/common/ActivityEventsTest.h"
#include "activities/common/ActivitySceneTest.h"
#include "activities/common/ScreenShapesTest.h"
#include "activities/quiz_memory_sorting/sorting/SortingAnimal.h"
#include "activities/quiz_memory_sorting/sorting/SortingAnimalScene.h"
#include "engine/widgets/ThemeIcons.h"
#include "lessons/frame/SequenceManager.h"
#include "platform/anim/Material.h"
#include "platform/anim/SkinnedMeshRenderer.h"
#include "platform/input/Input.h"
#include "platform/render/Compositor.h"
#include "platform/runtime/Random.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Screen.h"
#include "platform/scene/WorldTest.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "tests/peers/TestInstall.h"

using Lessons::SequenceManager;

namespace Exercise_SortingAnimal {
namespace {

using ActivityTest::StepUntil;
using Manager = SortingAnimalGameManager;
// Used both to store the row and to launch the scene, so the launch finds the row the test has
// just written.
constexpr int kKey = 10002;
constexpr const char* kFolder = "Sounds_zentri2_sort/";

// A semicolon parts the left side from the right and a comma parts the animals of one side:
// "fish,duck;cow,pig,hen" is two left and three right animals, five in all. The single name sounds
// follow the same shape, so s_duck belongs to duck. Tests take a copy and change single columns.
std::map<std::string, std::string> SingleRow() {
  return {{"sort_type", "stem_animal"},
          {"sort_category", "wateranimals;farmanimals"},
          {"sort_object", "fish,duck;cow,pig,hen"},
          {"sort_bg_img", "pond;barn"},
          {"sound_down_up", "up;down;jump"},
          {"local_value", ""},
          {"sound_allert", "alert"},
          {"sound_BG", "bgm"},
          {"sound_worng", "wrong"},
          {"sound_good", "good"},
          {"sound_start", "start"},
          {"sound_counting", ""},
          {"sound_counting_text", ""},
          {"sound_keyword_single", "s_fish,s_duck;s_cow,s_pig,s_hen"},
          {"sound_keyword_single_text", "fish,duck;cow,pig,hen"},
          {"sound_keyword_plural", "p_water;p_farm"},
          {"sound_keyword_plural_text", "water animals;farm animals"},
          {"intro_sentence", "Sort the animals!"},
          {"intro_sentence_audio", "intro"},
          {"outro_sentence", "Sorted in {0}!"},
          {"outro_sentence_audio", "outro"}};
}

// Both sides hold two animals in matching order, so cow pairs with calf and hen with chick. The
// name sounds change along with the animals because their counts have to agree; the other columns
// stay as in the single row.
std::map<std::string, std::string> AdultRow() {
  auto row = SingleRow();
  row["sort_category"] = "adults;babies";
  row["sort_object"] = "cow,hen;calf,chick";
  row["sound_keyword_single"] = "s_cow,s_hen;s_calf,s_chick";
  return row;
}

// The helpers ask for the manager and the panels at each call instead of keeping pointers, since
// some tests open the scene several times.
class SortingAnimalTest : public Engine::TestWorld {
 protected:
  SortingAnimalTest() {
    ActivityTest::PrepareScenes(RegisterScene);
    // The s_ names cover the animals of both rows, so a test can open either row without more
    // setup.
    for (const char* name :
         {"intro", "alert", "bgm", "wrong", "good", "start", "up", "down", "jump", "p_water", "p_farm",
          "s_fish", "s_duck", "s_cow", "s_pig", "s_hen", "s_calf", "s_chick"})
      ActivityTest::Voice(kFolder + std::string(name), 0.5f);
    ActivityTest::RecordInto(events);
  }
  // The fatal assertion leaves only this helper; the calling test goes on after it.
  void Open(const std::map<std::string, std::string>& row = SingleRow(), bool firstPlay = true,
            int seed = 4) {
    ASSERT_TRUE(ActivityTest::LoadRow<Orvane::MasterTableZentri2Sort>(install.Folder().Path() + "/master.db",
                                                                      "zentri2_sort", {kKey}, row, 1));
    ActivityTest::OpenScene(kSceneName, 52, kKey);
    // Seeded once the scene is open, so random draws in the frames a test steps afterwards repeat
    // from run to run.
    Engine::Random::InitState(seed);
    // Cleared before the test steps its first frame, so the presentation that follows runs as a
    // later play, without the tutorial hand.
    if (M() && !firstPlay) M()->isFirstGame = false;
  }
  static Manager* M() { return Manager::Instance(); }
  // True once the current animal can be dragged. The manager and the target are tested before they
  // are used, so this can be polled right after opening, while neither may exist yet. It looks at
  // the main target only; a baby shown beside it is checked separately.
  static bool Playing() {
    auto* m = M();
    return m && !m->isAppearSequenceNow && m->mainTarget && m->mainTarget->Handler()->Draggable();
  }
  // Goes by the side stored in the panel, not by object name; null if no panel has that side.
  static SortingAnimalField* Panel(FieldSide side) {
    for (auto* f : Engine::FindObjectsOfType<SortingAnimalField>())
      if (f->fieldSide == side) return f;
    return nullptr;
  }
  // Here "right" means correct, not the right-hand side. A left animal with right = true gives the
  // left panel, and with right = false the right one; for a right animal with right = false, false
  // == false picks the left panel, again the wrong one.
  static SortingAnimalField* PanelOf(const SortingAnimalMainTarget* animal, bool right = true) {
    return Panel(animal->IsLeft() == right ? FieldSide::LEFT : FieldSide::RIGHT);
  }
  // Animals stand in the world while touches are given in screen points, so the position goes
  // through the main camera. It holds only for the moment of the call; an animal that has moved
  // needs a new one.
  static Engine::Vector2 ScreenOf(const SortingAnimalMainTarget* animal) {
    return Engine::Camera::main()->WorldToScreenPoint(animal->transform()->position());
  }
  static void DragTo(SortingAnimalMainTarget* animal, Engine::Vector2 to) {
    ActivityTest::Drag(ScreenOf(animal), to);
  }
  static void DropOnPanel(SortingAnimalMainTarget* animal, bool right = true) {
    DragTo(animal, ActivityTest::At(PanelOf(animal, right)->gameObject()));
  }
  // Builds the clock text the outro should show: 75 seconds give "01:15". Minutes are not wrapped
  // into hours, so 3600 gives "60:00".
  static std::string Time(int seconds) {
    char text[24];  // two ints of any size
    std::snprintf(text, sizeof text, "%02d:%02d", seconds / 60, seconds % 60);
    return text;
  }
  // Steps frames until the speech bubble holds exactly this text, and gives false if the limit
  // runs out. The sequence manager and its bubble may not exist in the first frames, so each is
  // tested before it is read.
  bool OutroSays(const std::string& text) {
    return StepUntil(
        [&] {
          auto* frame = SequenceManager::Instance();
          return frame && frame->speechBubbleText && frame->speechBubbleText->text() == text;
        },
        12);
  }

  // Supplies the folder that master.db is written to.
  Peers::TestInstall install;
  // Keeps growing for the whole test, across several openings too, unless the test empties it.
  ActivityTest::Events events;
};

TEST_F(SortingAnimalTest, EveryAnimalOntoItsPanelEndsWithThePlayTime) {
  Open();
  ASSERT_NE(M(), nullptr);
  ASSERT_FALSE(M()->refused());
  EXPECT_EQ(M()->targetTatalCount, 5);
  // Row order: the left list, then the right one.
  EXPECT_EQ(M()->animalNameForDC, (std::vector<std::string>{"fish", "duck", "cow", "pig", "hen"}));
  EXPECT_EQ(Panel(FieldSide::LEFT)->titleText->text(), "water animals");
  EXPECT_EQ(Panel(FieldSide::RIGHT)->titleText->text(), "farm animals");
  // First play: the tutorial hand, then play.
  ASSERT_TRUE(StepUntil([] { return M()->tutorialHand->gameObject()->activeSelf(); }, 30));
  ASSERT_TRUE(StepUntil(Playing, 10));
  // The sound event carries the category's name as the row spells it, not the sound name p_water,
  // while the text event carries the spaced title.
  EXPECT_TRUE(ActivityTest::Has(events.audio, "wateranimals"));
  EXPECT_TRUE(ActivityTest::Has(events.audio, "farmanimals"));
  EXPECT_TRUE(ActivityTest::Has(events.texts, "water animals"));
  // Collects the names in whatever order the animals come; five different names after five rounds
  // show that none came twice.
  std::set<std::string> shown;
  for (int n = 0; n < 5; ++n) {
    ASSERT_TRUE(StepUntil(Playing, 15)) << n;
    // Read anew in each round, since every landing brings another animal.
    auto* animal = M()->mainTarget.Get();
    shown.insert(animal->AnimalName());
    // Water animals wear their bubble until they land.
    EXPECT_EQ(animal->bubble->activeSelf(), animal->MyType() == "wateranimals");
    DropOnPanel(animal);
    // One record per drop. The check is fatal because the lines below index the newest record.
    ASSERT_EQ(events.records.size(), static_cast<size_t>(n + 1));
    if (n == 0) {
      // rfind from position 0 gives 0 only if the record starts with this text. The comparison
      // stops where the drag's line begins, as its points depend on the path taken.
      EXPECT_EQ(events.records[0].rfind("{\"questionInfo\":[\"fish\",\"duck\",\"cow\",\"pig\",\"hen\"],"
                                        "\"interactedWord\":\"" +
                                            animal->AnimalName() + "\",\"line\":[",
                                        0),
                0u)
          << events.records[0];
    }
    EXPECT_NE(events.records[static_cast<size_t>(n)].find("\"isCorrect\":true}"), std::string::npos);
    EXPECT_TRUE(animal->Landed());
    EXPECT_EQ(animal->transform()->parent(), animal->DestinationParent());
  }
  EXPECT_EQ(shown.size(), 5u);
  EXPECT_EQ(M()->correctCount, 5);
  ASSERT_TRUE(StepUntil([] { return M()->ended(); }, 6));
  EXPECT_EQ(events.goals, 1);
  // Every landed animal's name was said, none dropped.
  for (const char* name : {"fish", "duck", "cow", "pig", "hen"})
    EXPECT_TRUE(ActivityTest::Has(events.audio, name)) << name;
  // The expected text is built once, before the waiting starts, so the outro has to show the time
  // as it stood when the game ended.
  ASSERT_TRUE(OutroSays("Sorted in " + Time(M()->timer->CurrentTime()) + "!"));
  EXPECT_FALSE(M()->backButton->gameObject()->activeSelf());
}

TEST_F(SortingAnimalTest, AWrongPanelOrNothingSlidesTheAnimalBackWithARecord) {
  Open(SingleRow(), false);
  ASSERT_TRUE(StepUntil(Playing, 30));
  EXPECT_FALSE(M()->tutorialHand->gameObject()->activeSelf());
  auto* animal = M()->mainTarget.Get();
  // Taken before the first drag: this is the place the animal must slide back to.
  Engine::Vector3 start = animal->StartPosition();
  DropOnPanel(animal, false);
  ASSERT_EQ(events.records.size(), 1u);
  EXPECT_NE(events.records[0].find("\"isCorrect\":false}"), std::string::npos);
  // The animal is locked while it slides back. Becoming draggable again marks the end of the
  // slide, so its position is compared only after that wait.
  EXPECT_FALSE(animal->Handler()->Draggable());
  ASSERT_TRUE(StepUntil([&] { return animal->Handler()->Draggable(); }, 2));
  EXPECT_LT(Engine::Vector3::Distance(animal->transform()->position(), start), 1e-3f);
  // Dragged to empty space.
  DragTo(animal, {500, 300});
  // A drop on nothing counts as an attempt like a wrong panel: it adds a record marked false and
  // leaves the correct count at 0.
  ASSERT_EQ(events.records.size(), 2u);
  EXPECT_NE(events.records[1].find("\"isCorrect\":false}"), std::string::npos);
  ASSERT_TRUE(StepUntil([&] { return animal->Handler()->Draggable(); }, 2));
  EXPECT_EQ(M()->correctCount, 0);
  EXPECT_FALSE(animal->Landed());
  // While dragged it draws over the scene.
  for (auto* mesh : animal->GetComponentsInChildren<Engine::SkinnedMeshRenderer>(true))
    for (auto& material : mesh->materials()) EXPECT_EQ(material->renderQueue, 4000);
}

TEST_F(SortingAnimalTest, AdultsComeBesideTheirBabiesAndOnlyAWholePairBringsTheNext) {
  Open(AdultRow(), false);
  ASSERT_FALSE(M()->refused());
  EXPECT_TRUE(M()->isAdultBaby);
  std::vector<std::string> order;
  for (auto& a : M()->presentationOrder) order.push_back(a->AnimalName());
  // Each adult is followed by the baby at the same place in the other list: "cow,hen" and
  // "calf,chick" become cow, calf, hen, chick.
  EXPECT_EQ(order, (std::vector<std::string>{"cow", "calf", "hen", "chick"}));
  for (int pair = 0; pair < 2; ++pair) {
    ASSERT_TRUE(StepUntil(Playing, 30)) << pair;
    auto* adult = M()->mainTarget.Get();
    auto* baby = M()->mainBabyTarget.Get();
    ASSERT_NE(baby, nullptr);
    // The pair's adult sits at twice its number and the baby right after it: pair 1 reads entries
    // 2 and 3, hen and chick.
    EXPECT_EQ(adult->AnimalName(), order[static_cast<size_t>(pair * 2)]);
    EXPECT_EQ(baby->AnimalName(), order[static_cast<size_t>(pair * 2 + 1)]);
    EXPECT_TRUE(baby->Handler()->Draggable());
    DropOnPanel(adult);
    // Only the adult placed: no new presentation.
    StepSeconds(3.0f);
    // The three seconds before this give a presentation started too early the time to show itself;
    // the same adult must still be the main target.
    EXPECT_EQ(M()->mainTarget.Get(), adult);
    DropOnPanel(baby);
  }
  ASSERT_TRUE(StepUntil([] { return M()->ended(); }, 6));
}

// The name sound waits a second in the one delayed action: a second landing within it replaces
// the first one's name, a later one does not.
TEST_F(SortingAnimalTest, ALandingWithinASecondOfAnotherTakesOverItsNameSound) {
  Open(AdultRow(), false);
  ASSERT_TRUE(StepUntil(Playing, 30));
  auto* adult = M()->mainTarget.Get();
  auto* baby = M()->mainBabyTarget.Get();
  // A drag takes six frames: the second landing comes well within the first one's second.
  DropOnPanel(adult);
  DropOnPanel(baby);
  // Longer than the one-second delay, so the adult's name would have been said by now if it were
  // still waiting.
  StepSeconds(1.5f);
  EXPECT_FALSE(ActivityTest::Has(events.audio, adult->AnimalName())) << ActivityTest::Quoted(events.audio);
  EXPECT_TRUE(ActivityTest::Has(events.audio, baby->AnimalName()));
  ASSERT_TRUE(StepUntil(Playing, 15));
  adult = M()->mainTarget.Get();
  baby = M()->mainBabyTarget.Get();
  DropOnPanel(adult);
  // This time the adult's delay runs out before the baby lands, so both names are said. The second
  // pair has other names than the first, so sounds from the first half cannot satisfy the checks
  // below.
  StepSeconds(1.5f);
  DropOnPanel(baby);
  StepSeconds(1.5f);
  EXPECT_TRUE(ActivityTest::Has(events.audio, adult->AnimalName()));
  EXPECT_TRUE(ActivityTest::Has(events.audio, baby->AnimalName()));
}

TEST_F(SortingAnimalTest, PressesAndPanelTapsDuringTheFirstPresentationDoNothing) {
  Open(SingleRow(), false);
  auto* button = Panel(FieldSide::LEFT)->SignPanelButton();
  // Catches a moment within the presentation: the animal has no parent, but the appear flag is
  // still up. A drag to the correct panel at this point must leave no record.
  ASSERT_TRUE(StepUntil([] { return M()->mainTarget->transform()->parent() == nullptr; }, 30));
  EXPECT_TRUE(M()->isAppearSequenceNow);
  EXPECT_FALSE(button->interactable());
  DragTo(M()->mainTarget.Get(), ActivityTest::At(PanelOf(M()->mainTarget.Get())->gameObject()));
  EXPECT_TRUE(events.records.empty());
  ASSERT_TRUE(StepUntil(Playing, 5));
  // One more frame lets the button follow the play state before it is read.
  Step();
  EXPECT_TRUE(button->interactable());
  // The category may have been said before, so the tap is judged by the count growing by exactly
  // one and by the last entry.
  size_t said = events.audio.size();
  ActivityTest::Tap(ActivityTest::At(button->gameObject()));
  ASSERT_EQ(events.audio.size(), said + 1);
  EXPECT_EQ(events.audio.back(), "wateranimals");
}

TEST_F(SortingAnimalTest, TheHintComesAfterSixIdleSecondsAndWaitsDuringADrag) {
  Open(SingleRow(), false);
  ASSERT_TRUE(StepUntil(Playing, 30));
  auto* animal = M()->mainTarget.Get();
  // Stops half a second short of the six; the next step goes half a second past it, so the hint
  // must come between 5.5 and 6.5 idle seconds.
  StepSeconds(5.5f);
  EXPECT_EQ(animal->affordances(), 0);
  StepSeconds(1.0f);
  EXPECT_EQ(animal->affordances(), 1);
  // Held for seven seconds: no hint while dragged.
  Engine::Input::TouchDown(0, ScreenOf(animal));
  Step(ActivityTest::kFrame);
  StepSeconds(7.0f);
  // Seven seconds are more than a whole idle wait, so a count still at 1 shows that holding the
  // animal keeps the hint back.
  EXPECT_EQ(animal->affordances(), 1);
  Engine::Input::TouchUp(0);
  Step(ActivityTest::kFrame);
}

// The drawn day reaches both sides of the screen at every shape: no dark band beside it where
// the camera sees past its edge.
TEST_F(SortingAnimalTest, TheDayFillsTheScreenToItsSidesAtEveryShape) {
  // Lives for the whole test, so its destructor runs on every way out, also when a fatal assertion
  // returns from inside the loop.
  ActivityTest::ScreenRestore restore;
  for (auto [width, height] : ActivityTest::kScreenShapes) {
    // Set before the scene opens, so the scene is built for this shape.
    Engine::Screen::SetResolution(width, height);
    Open();
    ASSERT_NE(M(), nullptr);
    ASSERT_TRUE(StepUntil([] { return M()->introEnded(); }, 30));
    // As large as the screen, so its pixels and the screen's points are the same.
    Engine::Compositor frame(width, height);
    frame.RenderScreen();
    // Up in the sky, at the screen's left and right edges.
    for (int x : {1, width - 2})
      for (int y : {height * 7 / 10, height * 9 / 10}) {
        auto c = frame.GetPixel(x, y);
        // The three channels must average more than 150: 200, 230 and 180 add up to 610 and pass,
        // while a dark 40, 40 and 60 give 140 and fail.
        EXPECT_GT(c.r + c.g + c.b, 3 * 150) << width << "x" << height << " at " << x << "," << y;
      }
  }
}

// Each panel's button shows its mark and lies clear of its picture and of the other panel at every
// shape.
TEST_F(SortingAnimalTest, ThePanelButtonsLieClearOfThePicturesAtEveryShape) {
  ActivityTest::ScreenRestore restore;
  for (auto [width, height] : ActivityTest::kScreenShapes) {
    Engine::Screen::SetResolution(width, height);
    Open();
    ASSERT_NE(M(), nullptr);
    ASSERT_TRUE(StepUntil([] { return M()->introEnded(); }, 30));
    auto* left = Panel(FieldSide::LEFT);
    auto* right = Panel(FieldSide::RIGHT);
    ASSERT_TRUE(left && right);
    auto buttonOf = [](SortingAnimalField* panel) {
      auto* button = panel->gameObject()->GetComponentInChildren<Engine::Button>();
      return button ? button->gameObject() : nullptr;
    };
    for (auto* panel : {left, right}) {
      auto* button = buttonOf(panel);
      ASSERT_NE(button, nullptr);
      // The button shows what it does from the start: a mark drawn on it, not a blank bar.
      auto* icon = button->transform()->Find("Icon");
      auto* mark = icon ? icon->GetComponent<Engine::Image>() : nullptr;
      ASSERT_TRUE(mark && mark->sprite() && mark->isActiveAndEnabled()) << "a blank button at " << width;
      EXPECT_GT(mark->color().a, 0.9f) << width;
      // The button is a child of the panel but must lie outside its box. The panel is 170 high, so
      // its lower edge is 85 below its middle; the button, 40 high and centred 115 below, starts
      // at 95 and leaves 10 units free.
      EXPECT_FALSE(ActivityTest::Overlap(button, panel->gameObject())) << width << "x" << height;
      EXPECT_FALSE(ActivityTest::Overlap(button, panel == left ? right->gameObject() : left->gameObject()))
          << width << "x" << height;
    }
  }
}

// At each of its stops the tutorial hand stands beside the panel's picture, its fingertip on the
// picture's edge: the picture (the panel's square, as high as the panel) stays in sight, and the
// hand lies clear of the panel's button and wholly on the screen, at every shape.
TEST_F(SortingAnimalTest, TheTutorialHandPointsAtEachPanelFromBesideItsPicture) {
  ActivityTest::ScreenRestore restore;
  for (auto [width, height] : ActivityTest::kScreenShapes) {
    Engine::Screen::SetResolution(width, height);
    // Opened as a first play, since the hand is shown only then.
    Open();
    ASSERT_NE(M(), nullptr);
    auto* hand = M()->tutorialHand.Get();
    ASSERT_NE(hand, nullptr);
    EXPECT_EQ(hand->sprite(), EngineCore::UI::Theme::PointingHandSprite());
    for (auto side : {FieldSide::LEFT, FieldSide::RIGHT}) {
      auto* stop =
          Engine::GameObject::Find(side == FieldSide::LEFT ? "LeftTutDestination" : "RightTutDestination");
      ASSERT_NE(stop, nullptr);
      auto goal = stop->transform()->localPosition();
      // Both objects hang directly under the canvas, so their local positions can be compared. The
      // wait ends in a frame in which the hand is visible and within half a unit of the stop, and
      // everything below is measured in that same frame.
      ASSERT_TRUE(StepUntil(
          [&] {
            auto at = hand->transform()->localPosition();
            return hand->gameObject()->activeSelf() && std::abs(at.x - goal.x) < 0.5f &&
                   std::abs(at.y - goal.y) < 0.5f;
          },
          40))
          << width << "x" << height;
      auto* panel = Panel(side);
      auto box = ActivityTest::ScreenBoxOf(panel->gameObject());
      // The panel is wider than its square picture, which stands in the middle and is as high as
      // the box. With a panel of 260 by 170 the picture reaches 85 to each side and leaves 45
      // units empty beyond it.
      float mid = 0.5f * (box[0] + box[2]), half = 0.5f * (box[3] - box[1]);
      std::array<float, 4> picture{mid - half, box[1], mid + half, box[3]};
      auto h = ActivityTest::ScreenBoxOf(hand->gameObject());
      // The fingertip is given as a fraction of the hand's box, counted from its left and lower
      // edges.
      Engine::Vector2 tip{h[0] + EngineCore::UI::Theme::kFingertip.x * (h[2] - h[0]),
                          h[1] + EngineCore::UI::Theme::kFingertip.y * (h[3] - h[1])};
      // The fingertip on the picture's edge (within a tenth of its side)...
      float dx = std::max({picture[0] - tip.x, tip.x - picture[2], 0.0f});
      float dy = std::max({picture[1] - tip.y, tip.y - picture[3], 0.0f});
      // The distance from the tip to the picture, with 0 on an axis where the tip lies within its
      // range: 3 beside and 4 below give 5. A tip inside the picture also gives 0, so the next
      // check limits how far the hand reaches in.
      EXPECT_LT(std::hypot(dx, dy), 0.1f * (picture[3] - picture[1])) << width << "x" << height;
      // ...and the hand's picture no further into it than the finger left of the tip.
      float inX = std::min(h[2], picture[2]) - std::max(h[0], picture[0]);
      float inY = std::min(h[3], picture[3]) - std::max(h[1], picture[1]);
      // An overlap is negative when the boxes are apart on that axis, so the hand covers the
      // picture only if both are large enough. The part of the hand left of its tip may reach in,
      // with one pixel to spare for rounding.
      EXPECT_FALSE(inX > EngineCore::UI::Theme::kFingertip.x * (h[2] - h[0]) + 1 && inY > 1)
          << "the hand over the picture at " << width << "x" << height;
      auto* button = panel->gameObject()->GetComponentInChildren<Engine::Button>();
      ASSERT_NE(button, nullptr);
      EXPECT_FALSE(ActivityTest::Overlap(hand->gameObject(), button->gameObject())) << width << "x" << height;
      EXPECT_TRUE(h[0] >= 0 && h[1] >= 0 && h[2] <= static_cast<float>(width) &&
                  h[3] <= static_cast<float>(height))
          << width << "x" << height;
    }
  }
}

TEST_F(SortingAnimalTest, BackLogsOneCloseAndLeaves) {
  std::vector<std::string> calls;
  // Kept apart from the close events: the second tap must add neither another close nor another
  // call.
  ActivityTest::RecordRootCalls(calls);
  Open();
  ASSERT_TRUE(StepUntil([] { return M()->introEnded(); }, 30));
  ActivityTest::Tap(ActivityTest::At(M()->backButton->gameObject()));
  ActivityTest::Tap(ActivityTest::At(M()->backButton->gameObject()));
  EXPECT_EQ(events.closes, (std::vector<std::string>{"back"}));
  EXPECT_EQ(calls, (std::vector<std::string>{"back"}));
}

// Every case breaks the row in one respect and names the check that must report it; other checks
// may fail too, since only the named one is looked for. The changes keep the rest consistent:
// "fish,;cow,pig,hen" still has two left entries for two sounds, so the counts agree and the empty
// name is what fails. Likewise six right animals get six sounds, leaving the five places as the
// limit.
TEST_F(SortingAnimalTest, RowsThatBreakANeedAreRefused) {
  struct Case {
    const char* check;
    std::map<std::string, std::string> changes;
  };
  const std::vector<Case> cases = {
      {"two categories", {{"sort_category", "wateranimals"}}},
      {"two animal lists and their name sounds", {{"sort_object", "fish,duck"}}},
      {"a name sound per left animal", {{"sound_keyword_single", "s_fish;s_cow,s_pig,s_hen"}}},
      {"a name sound per right animal", {{"sound_keyword_single", "s_fish,s_duck;s_cow,s_pig,s_hen,s_x"}}},
      {"left animals named", {{"sort_object", "fish,;cow,pig,hen"}}},
      {"a place per right animal",
       {{"sort_object", "fish,duck;a,b,c,d,e,f"}, {"sound_keyword_single", "s_fish,s_duck;a,b,c,d,e,f"}}},
      {"babies = adults", {{"sort_category", "adults;babies"}}},
      {"three basket sounds", {{"sound_down_up", "up;down"}}},
      {"two category sounds", {{"sound_keyword_plural", "p_water"}}},
      {"two panel images", {{"sort_bg_img", "pond"}}},
      {"an intro text and sound", {{"intro_sentence", ""}}},
      {"outro lists of equal length", {{"outro_sentence_audio", "outro;outro2"}}},
  };
  for (const auto& c : cases) {
    // A new copy for each case, so changes do not add up.
    auto row = SingleRow();
    for (auto& [column, value] : c.changes) row[column] = value;
    // The fixture is not rebuilt between cases; without this the closes of earlier cases would
    // still be listed and the check for a single "back" would fail from the second case on.
    events = {};
    Open(row);
    ASSERT_NE(M(), nullptr);
    EXPECT_TRUE(M()->refused()) << c.check;
    EXPECT_TRUE(ActivityTest::Has(M()->failedChecks(), c.check)) << c.check;
    // Gives the scene frames in which it could start a sound. A refused row must stay silent, yet
    // its back button must still work.
    Engine::Runtime::StepFrames(20, ActivityTest::kFrame);
    EXPECT_TRUE(events.audio.empty()) << c.check;
    ActivityTest::Tap(ActivityTest::At(M()->backButton->gameObject()));
    EXPECT_EQ(events.closes, (std::vector<std::string>{"back"})) << c.check;
  }
}

// The count tells where the babies begin, so entry i is followed by entry i + leftCount: with 2,
// a0 a1 b0 b1 becomes a0 b0 a1 b1.
TEST(SortingAnimalOrder, AdultsAndBabiesInterleave) {
  struct Case {
    std::vector<std::string> items;
    int leftCount;
    std::vector<std::string> order;
  };
  const std::vector<Case> cases = {
      {{"a0", "b0"}, 1, {"a0", "b0"}},
      {{"a0", "a1", "b0", "b1"}, 2, {"a0", "b0", "a1", "b1"}},
      {{"a0", "a1", "a2", "b0", "b1", "b2"}, 3, {"a0", "b0", "a1", "b1", "a2", "b2"}},
  };
  for (const auto& c : cases) EXPECT_EQ(InterleaveAdultsAndBabies(c.items, c.leftCount), c.order);
  // A title gets a space before its ending "animals"; "babies" has no such ending and stays as it
  // is.
  EXPECT_EQ(FieldTitle("wateranimals"), "water animals");
  EXPECT_EQ(FieldTitle("farmanimals"), "farm animals");
  EXPECT_EQ(FieldTitle("babies"), "babies");
}

}  // namespace
}  // namespace Exercise_SortingAnimal
