/*
 * Drives the whole colour-match scene through simulated touches and checks what the child would
 * hear and see and what is recorded. The main fixture registers the scenes and clips, then a test
 * loads one table row, opens page p97 and waits until a round takes touches. Its driving helpers
 * turn a truck and a destination into finger moves, one frame at a time, and the results are read
 * from the live manager and from `events`, which collects records, sounds, texts and closes.
 * Further tests cover refused rows, an unreadable map and the back button. A second, barer fixture
 * checks the forwarding of drag events without any game.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "activities/colour/colormatch/ColorMatchGame.h"
#include "activities/colour/colormatch/ColorMatchRoadMap.h"
#include "activities/colour/colormatch/ColorMatchScene.h"
#include "activities/common/ActivityEventsTest.h"
#include "activities/common/ActivitySceneTest.h"
#include "activities/common/SceneKit.h"
#include "activities/common/ScreenShapesTest.h"
#include "engine/widgets/Theme.h"
#include "lessons/LessonTablesTest.h"
#include "lessons/state/LessonRoot.h"
#include "lessons/widgets/ExerciseTutorial.h"
#include "lessons/widgets/LessonGaugeCountCountingUI.h"
#include "platform/assets/Texture2D.h"
#include "platform/input/Input.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Screen.h"
#include "platform/scene/WorldTest.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/peers/TestInstall.h"

using Lessons::ExerciseTutorial;
using Lessons::LessonGaugeCountCountingUI;
using Lessons::LessonRoot;

namespace ColorMatch {
namespace {

using ActivityTest::StepUntil;
using Manager = ZentriColorsMatchManager;
// Used both for the lesson page in `Prepare` and for the table row in `LoadRow`; the two must
// agree, or the opened page would not find the row a test has loaded.
constexpr int kKey = 10001;
constexpr const char* kFolder = "Sounds_zentri_color_match/";
using Row = std::map<std::string, std::string>;

// Semicolons part the colours and commas part the trucks of one colour, matched by position: the
// third colour, yellow, owns the third group, banana and sun. Three colours with two trucks each
// give the six arrivals the tests count on. A test that needs a faulty row changes single columns
// of a copy.
Row SampleRow() {
  return {{"match_color", "red;blue;yellow"},
          {"match_parking_image", "parking_red;parking_blue;parking_yellow"},
          {"match_color_audio", "c_red;c_blue;c_yellow"},
          {"match_keyword", "apple,car;fish,bird;banana,sun"},
          {"match_truck_image_l", "apple_l,car_l;fish_l,bird_l;banana_l,sun_l"},
          {"match_truck_image_r", "apple_r,car_r;fish_r,bird_r;banana_r,sun_r"},
          {"match_keyword_audio", "w_apple,w_car;w_fish,w_bird;w_banana,w_sun"},
          {"sound_good", "right"},
          {"sound_wrong", "wrong"},
          {"sound_effect", "drive;vanish"},
          {"sound_bg", "bgm"},
          {"intro_sentence", "Drag the truck to its station.;Drag the truck.;Round one.;Round two."},
          {"intro_sentence_audio", "n_station;n_truck;n_one;n_two"},
          {"opening_sentence", "Drive the trucks!"},
          {"opening_sentence_audio", "opening"},
          {"close_sentence", "Well driven!"},
          {"close_sentence_audio", "outro"}};
}

class ColorMatchGameTest : public Engine::TestWorld {
 protected:
  ColorMatchGameTest() { Prepare(); }

  // Run by the constructor for the first world and again by tests that play several cases in a
  // loop, each time after `SetUp`. Since the fixture object lives on through such a loop, `calls`
  // has to be emptied here, or a later pass would count the earlier pass's back actions.
  void Prepare() {
    ActivityTest::PrepareScenes(RegisterScene);
    for (const char* name :
         {"c_red", "c_blue", "c_yellow", "w_apple", "w_car", "w_fish", "w_bird", "w_banana", "w_sun", "right",
          "wrong", "drive", "vanish", "bgm", "n_station", "n_truck", "n_one", "n_two", "opening"})
      ActivityTest::Voice(kFolder + std::string(name), 0.3f);
    ActivityTest::RecordInto(events);
    calls.clear();
    LessonTables::Load(LessonTables::Lesson("vaz_colour_a") +
                       LessonTables::Page("p97", "vaz_colour_a", 1, "zentri_color_match", 97, kKey));
    ActivityTest::LoadLaunchedScenes();
    // Notes each scene change the lesson asks for, so that tests can compare the number of
    // requests with the closes in `events`.
    LessonRoot::Current().beforeSceneChange = [this](LessonRoot::Action) { calls.push_back("back"); };
  }
  // An ASSERT leaves just the function it stands in, so after a failed load the test itself runs
  // on and fails at its next step.
  void LoadRow(const Row& row = SampleRow()) {
    ASSERT_TRUE(ActivityTest::LoadRow<Orvane::MasterTableZentriColorMatch>(
        install.Folder().Path() + "/master.db", "zentri_color_match", {kKey}, row, 1));
  }
  static Manager* M() { return Manager::Instance(); }

  // Waits until round `round` takes touches: its trucks shown, the banner gone, the canvas hit-tested.
  static bool WaitForRound(int round) {
    // All four conditions are needed: the round index alone says nothing about whether the banner
    // has gone, the trucks are shown or the canvas takes touches. A drag begun too early would be
    // lost and the test would fail far from the cause.
    return StepUntil(
        [round] {
          auto* m = M();
          return m->RoundIdx == round && !m->roundDisplayer->dimmedBlack->gameObject()->activeSelf() &&
                 m->carPiecesParentsPerRound[static_cast<size_t>(round)]->gameObject()->activeInHierarchy() &&
                 m->pathCreator->GetComponentInParent<Engine::GraphicRaycaster>()->enabled();
        },
        40);
  }
  // Hit-testing of the canvas is off while an arrival is being answered. Waiting for it between
  // two drives keeps the next press from falling on a deaf canvas.
  static bool TouchesBack() {
    return StepUntil(
        [] { return M()->pathCreator->GetComponentInParent<Engine::GraphicRaycaster>()->enabled(); }, 10);
  }

  // Map positions count from the middle of the screen, touches from its corner. On a 1000 x 500
  // screen the local point (-300, 100) becomes (200, 350).
  static Engine::Vector2 Screen(Engine::Vector2 local) {
    return {local.x + Engine::Screen::width() / 2, local.y + Engine::Screen::height() / 2};
  }
  // Presses the truck, moves the finger through the map-local `waypoints` 5 px a frame, lifts it.
  static void Drive(MovablePiece* truck, const std::vector<Engine::Vector2>& waypoints) {
    // Starts from the node the truck stands on now, not from its start node, so a truck that was
    // left along the road can be picked up there.
    Engine::Vector3 start = truck->road().currentNode()->localPos;
    Engine::Vector2 at{start.x, start.y};
    Engine::Input::TouchDown(0, Screen(at));
    // The press gets a frame of its own, so the truck is held before the finger moves.
    Engine::Runtime::Step(ActivityTest::kFrame);
    for (auto target : waypoints) {
      // Small steps let the truck follow the road node by node instead of jumping past a bend. The
      // last step of a leg is cut to the distance left, so the finger lands on the waypoint: a leg
      // of 12 px takes steps of 5, 5 and 2.
      while ((target - at).magnitude() > 0.01f) {
        Engine::Vector2 d = target - at;
        float step = std::min(5.0f, d.magnitude());
        at = at + d.normalized() * step;
        Engine::Input::TouchMove(0, Screen(at));
        Engine::Runtime::Step(ActivityTest::kFrame);
      }
    }
    // The lift also needs a frame, in which the end of the drag is handled; callers may look at
    // its result as soon as this returns.
    Engine::Input::TouchUp(0);
    Engine::Runtime::Step(ActivityTest::kFrame);
  }
  // Along the truck's row to its round's trunk, along the trunk to the destination's row, then to
  // the road's end.
  static void DriveTo(MovablePiece* truck, const StaticPiece* piece) {
    int round = M()->RoundIdx;
    // The two rounds use mirrored halves of the map, hence the opposite signs. For a round-one
    // truck at y 100 and a lot at y -50 the finger goes to (-300, 100), (-300, -50) and (-60,
    // -50). These x values are not scaled to the screen, so they hold for the layout at the size
    // the driving tests run in.
    float trunk = round == 0 ? -300.0f : 300.0f, end = round == 0 ? -60.0f : 60.0f;
    float y0 = truck->road().currentNode()->localPos.y, y1 = piece->node->localPos.y;
    Drive(truck, {{trunk, y0}, {trunk, y1}, {end, y1}});
  }
  static StaticPiece* DestinationOf(const MovablePiece* truck, bool right) {
    // With `right` true this finds the piece whose colour lists the truck, with false the first
    // piece whose colour does not. The round index is used as an array index, so it must be 0 or
    // 1: call this only once a round has begun and before the game moves past the second.
    for (auto& piece : M()->staticPieces[static_cast<size_t>(M()->RoundIdx)])
      if (piece->colorData.Lists(truck->carData) == right) return piece.Get();
    return nullptr;
  }

  Peers::TestInstall install;
  ActivityTest::Events events;
  std::vector<std::string> calls;
};

TEST_F(ColorMatchGameTest, BothRoundsPlayToTheOutro) {
  // With a banner and without (no banner, no round narration).
  for (float banner : {3.0f, 0.0f}) {
    SetUp();
    Prepare();
    LoadRow();
    ActivityTest::OpenPage("p97");
    ASSERT_NE(M(), nullptr);
    ASSERT_FALSE(M()->refused()) << M()->failedChecks()[0];
    M()->roundDisplayDuration = banner;
    // Three trucks in each of two rounds make six, the full gauge.
    EXPECT_EQ(M()->countingUI->countLimit, 6);
    ASSERT_TRUE(WaitForRound(0));
    size_t arrivals = 0;
    for (int round = 0; round < 2; ++round) {
      if (round == 1) {
        ASSERT_TRUE(WaitForRound(1)) << banner;
      }
      auto& trucks = M()->trucks[static_cast<size_t>(round)];
      ASSERT_EQ(trucks.size(), 3u);
      for (auto& truck : trucks) {
        auto* piece = DestinationOf(truck.Get(), true);
        ASSERT_NE(piece, nullptr);
        DriveTo(truck.Get(), piece);
        // Checked without any wait: the record must be out by the time the finger is lifted,
        // before the spoken feedback ends. The running count also shows that each drive sends
        // exactly one record.
        ASSERT_EQ(events.records.size(), ++arrivals) << banner;
        const auto& info = M()->RandomInfoPerRound[static_cast<size_t>(round)];
        const auto& record = events.records.back();
        // A find result of 0 means the record begins with this text. The text ends inside the
        // first point of the trace, so an empty trace fails as well.
        EXPECT_EQ(record.find("{\"randomInfo\":{\"left\":[" + ActivityTest::Quoted(info.left) +
                              "],\"right\":[" + ActivityTest::Quoted(info.right) + "]},\"line\":[{\"x\":"),
                  0u)
            << record;
        // Searched for as a separate piece because the trace before it varies in length. The step
        // counts from one: round index 0 is sent as 1.
        EXPECT_NE(
            record.find("}],\"matchedInfo\":[\"" + truck->carData.keyword + "\",\"" + piece->colorData.name +
                        "\"],\"isCorrect\":true,\"stepCompleted\":" + std::to_string(round + 1) + "}"),
            std::string::npos)
            << record;
        EXPECT_TRUE(truck->IsArrived());
        EXPECT_TRUE(ActivityTest::Has(events.audio, truck->carData.keyword));
        // After the sixth arrival no round is left to wait for, so the touch check stops at the
        // fifth.
        if (arrivals < 6) {
          ASSERT_TRUE(TouchesBack()) << arrivals;
        }
      }
    }
    // Each colour showed two different keywords.
    std::map<std::string, std::vector<std::string>> keywords;
    // Collects the keywords by colour over both rounds. If red showed apple in round one, it must
    // show car in round two.
    for (auto& round : M()->trucks)
      for (auto& truck : round)
        for (const auto& colour : M()->data.ColorDataList)
          if (colour.Lists(truck->carData)) keywords[colour.name].push_back(truck->carData.keyword);
    for (auto& [name, words] : keywords) {
      // Has to stop the test on failure, since the next line reads both entries.
      ASSERT_EQ(words.size(), 2u) << name;
      EXPECT_NE(words[0], words[1]) << name;
    }
    // Index 2 is one past the last round and marks the game as played through.
    ASSERT_TRUE(StepUntil([] { return M()->RoundIdx == 2; }, 10));
    EXPECT_EQ(static_cast<LessonGaugeCountCountingUI*>(M()->countingUI.Get())->GetCurrCount(), 6);
    EXPECT_EQ(ExerciseTutorial::Tutorial(), nullptr);
    // The outro a second later.
    EXPECT_FALSE(ActivityTest::Has(events.texts, "Well driven!"));
    ASSERT_TRUE(StepUntil([this] { return ActivityTest::Has(events.texts, "Well driven!"); }, 5)) << banner;
    // Both sides are truth values: the round's narration must be heard with a banner of 3 seconds
    // and must be missing with one of 0.
    EXPECT_EQ(ActivityTest::Has(events.audio, "Round two."), banner > 0);
    EXPECT_TRUE(events.closes.empty());
    // The game leaves its back button to the outro.
    EXPECT_TRUE(M()->backButton->gameObject()->activeSelf());
  }
}

TEST_F(ColorMatchGameTest, AWrongDestinationSendsTheTruckBackUncounted) {
  LoadRow();
  ActivityTest::OpenPage("p97");
  ASSERT_FALSE(M()->refused()) << M()->failedChecks()[0];
  ASSERT_TRUE(WaitForRound(0));
  auto* truck = M()->trucks[0][0].Get();
  auto* wrong = DestinationOf(truck, false);
  // Kept before the drive, to compare with the truck's place after its return.
  Node* start = truck->road().startNode();
  DriveTo(truck, wrong);
  ASSERT_EQ(events.records.size(), 1u);
  EXPECT_NE(events.records[0].find("\"matchedInfo\":[\"" + truck->carData.keyword + "\",\"" +
                                   wrong->colorData.name + "\"],\"isCorrect\":false,\"stepCompleted\":1}"),
            std::string::npos)
      << events.records[0];
  // A wrong arrival carries the trace of the finger too, just as a correct one does.
  EXPECT_EQ(events.records[0].find("\"line\":[]"), std::string::npos);
  // The truck's place and the counters are read only after touches are back, when the return has
  // ended.
  ASSERT_TRUE(TouchesBack());
  EXPECT_EQ(truck->road().currentNode(), start);
  EXPECT_FALSE(truck->IsArrived());
  EXPECT_EQ(M()->arrivedPiecesCountPerRound, 0);
  EXPECT_EQ(M()->RoundIdx, 0);
  // It can be driven again, now to its own colour.
  DriveTo(truck, DestinationOf(truck, true));
  ASSERT_EQ(events.records.size(), 2u);
  EXPECT_NE(events.records[1].find("\"isCorrect\":true"), std::string::npos);
}

TEST_F(ColorMatchGameTest, StartingADragSendsATruckLeftHalfwayBackToItsStart) {
  LoadRow();
  ActivityTest::OpenPage("p97");
  ASSERT_TRUE(WaitForRound(0));
  auto* first = M()->trucks[0][0].Get();
  auto* second = M()->trucks[0][1].Get();
  float x = first->road().currentNode()->localPos.x, y = first->road().currentNode()->localPos.y;
  // Sixty pixels along its own row bring the truck off its start but to no destination, so nothing
  // is recorded and it stays where it was let go.
  Drive(first, {{x + 60, y}});
  ASSERT_NE(first->road().currentNode(), first->road().startNode());
  EXPECT_TRUE(events.records.empty());
  // A truck still at its start stays when another starts.
  Node* secondStart = second->road().startNode();
  float x2 = second->road().currentNode()->localPos.x, y2 = second->road().currentNode()->localPos.y;
  Drive(second, {{x2 + 40, y2}});
  Engine::Runtime::Step(ActivityTest::kFrame);
  // The first truck was still on the road after its own release, as checked above, so it is the
  // second truck's drag start that sent it home.
  EXPECT_EQ(first->road().currentNode(), first->road().startNode());
  EXPECT_FALSE(first->IsArrived());
  // The second truck keeps the ground it gained: the truck being dragged must not answer its own
  // start signal by going back.
  EXPECT_NE(second->road().currentNode(), secondStart);
}

TEST_F(ColorMatchGameTest, TheHintHandDrivesUntilTheFirstTouch) {
  LoadRow();
  ActivityTest::OpenPage("p97");
  ASSERT_TRUE(WaitForRound(0));
  auto* hand = M()->Cursor.Get();
  ASSERT_TRUE(StepUntil([hand] { return hand->image->enabled(); }, 20));
  EXPECT_TRUE(ActivityTest::Has(events.audio, "Drag the truck to its station."));
  // The hand stands on the start node of a round-one truck, its own node position.
  auto handAt = static_cast<Engine::RectTransform*>(hand->transform())->anchoredPosition();
  // Any truck of the round will do, as the test does not rely on which one the hint picks.
  bool onAStart = false;
  for (auto& t : M()->trucks[0]) {
    auto node = t->road().startNode()->localPos;
    if (std::abs(handAt.x - node.x) < 0.01f && std::abs(handAt.y - node.y) < 0.01f) onAStart = true;
  }
  EXPECT_TRUE(onAStart) << handAt.x << ", " << handAt.y;
  EXPECT_TRUE(MovablePiece::HintRunning());
  auto* truck = M()->trucks[0][0].Get();
  Drive(truck, {{truck->road().currentNode()->localPos.x + 30, truck->road().currentNode()->localPos.y}});
  EXPECT_FALSE(MovablePiece::HintRunning());
  EXPECT_FALSE(hand->image->enabled());
  // Expects the wait to run out. The limit is twice the one in which the hand first appeared, so a
  // hint that merely started over would be caught.
  EXPECT_FALSE(StepUntil([hand] { return hand->image->enabled(); }, 40));
}

// On a phone's and a tablet's screen alike, no truck waits under the back button, and the hint
// hand is a drawn hand beside the truck it shows, not a blank square over it.
TEST_F(ColorMatchGameTest, NoTruckLiesUnderTheBackButtonAndTheHandIsDrawnBesideIt) {
  for (auto [width, height] : ActivityTest::kScreenShapes) {
    SetUp();
    Prepare();
    // Set before the page opens, so that the scene is laid out for this shape from the start.
    Engine::Screen::SetResolution(width, height);
    LoadRow();
    ActivityTest::OpenPage("p97");
    ASSERT_TRUE(WaitForRound(0)) << width;
    auto* back = M()->backButton.Get();
    ASSERT_NE(back, nullptr);
    ASSERT_EQ(M()->trucks[0].size(), 3u);
    for (auto& truck : M()->trucks[0])
      EXPECT_FALSE(ActivityTest::Overlap(truck->image->gameObject(), back->gameObject()))
          << truck->gameObject()->name() << " under the back button on " << width << " x " << height;
    auto* hand = M()->Cursor.Get();
    ASSERT_TRUE(StepUntil([hand] { return hand->image->enabled(); }, 20)) << width;
    EXPECT_NE(hand->image->sprite(), nullptr);
    StepSeconds(0.3f);
    auto* first = M()->trucks[0][0]->image->gameObject();
    auto at = ActivityTest::At(hand->image->gameObject()), centre = ActivityTest::At(first);
    EXPECT_GT((at - centre).magnitude(), 20.0f) << "the hand hides the truck's middle";
  }
  // Leaves the screen at 1000 x 500 rather than at the last shape of the loop.
  Engine::Screen::SetResolution(1000, 500);
}

// Round one draws no empty board where the road signs will stand; round two
// shows every sign naming its colour in ink that reads on its board.
TEST_F(ColorMatchGameTest, RoadSignsNameTheirColoursInRoundTwoAndNoEmptyBoardStandsInRoundOne) {
  LoadRow();
  ActivityTest::OpenPage("p97");
  ASSERT_TRUE(WaitForRound(0));
  // The town's picture where each sign will stand.
  auto* town = M()->pathCreator->GetComponent<Engine::Image>();
  ASSERT_TRUE(town && town->sprite() && town->sprite()->texture());
  auto texture = town->sprite()->texture();
  auto area = town->rectTransform()->rect();
  // Each parking lot shows its colour's picture.
  for (auto& piece : M()->staticPieces[0]) {
    auto* lot = piece->GetComponent<ParkingLotPiece>();
    ASSERT_NE(lot, nullptr);
    ASSERT_TRUE(lot->image);
    EXPECT_NE(lot->image->sprite(), nullptr) << lot->colorData.name;
  }
  auto& signs = M()->staticPieces[1];
  ASSERT_EQ(signs.size(), 3u);
  for (auto& sign : signs) {
    EXPECT_FALSE(sign->gameObject()->activeInHierarchy());
    // Turns the sign's map position into a fraction of the picture and then into a pixel. With an
    // area from -500 to 500, x 60 gives u = 0.56, which is column 1120 of a texture 2000 wide.
    float u = (sign->node->localPos.x - area.x) / area.width,
          v = (sign->node->localPos.y - area.y) / area.height;
    auto c = texture->GetPixel(static_cast<int>(u * static_cast<float>(texture->width())),
                               static_cast<int>(v * static_cast<float>(texture->height())));
    // A wooden board's cream or brown would be warm: red over green over blue.
    EXPECT_FALSE(c.r > c.g + 0.05f && c.g > c.b + 0.1f)
        << "an empty board where the sign of " << sign->colorData.name << " will stand";
  }
  // Round two begins only when all trucks of round one have parked, so the round is played out
  // here.
  for (auto& truck : M()->trucks[0]) {
    DriveTo(truck.Get(), DestinationOf(truck.Get(), true));
    ASSERT_TRUE(TouchesBack());
  }
  ASSERT_TRUE(WaitForRound(1));
  for (auto& piece : signs) {
    auto* sign = piece->GetComponent<RoadSignPiece>();
    ASSERT_NE(sign, nullptr);
    ASSERT_TRUE(sign->text && sign->text->gameObject()->activeInHierarchy()) << sign->colorData.name;
    EXPECT_EQ(sign->text->text(), sign->colorData.name);
    // Compares the ink with the fill really drawn behind the text, so recolouring either the board
    // or the letters can fail this.
    EXPECT_GE(EngineCore::UI::Theme::ContrastRatio(sign->text->color(),
                                                   EngineCore::UI::Theme::FillBehind(sign->text.Get())),
              EngineCore::UI::Theme::kReadableContrast)
        << sign->colorData.name;
    // A set text in a readable colour may still draw nothing, for instance when it does not fit
    // its box, so the drawn pixels are counted too.
    EXPECT_GT(ActivityTest::InkedPixels(sign->text.Get()), 0) << sign->colorData.name;
  }
  // No board or post lies over a parking bay (drawn around round one's lots, 84 map units a side).
  const float bayHalf = 42.0f * static_cast<float>(Engine::Screen::width()) / kRoadMapWidth;
  for (auto& lot : M()->staticPieces[0]) {
    auto at = Screen({lot->node->localPos.x, lot->node->localPos.y});
    for (auto& sign : signs)
      for (const char* part : {"Board", "Post"}) {
        auto* object = sign->transform()->Find(part);
        ASSERT_NE(object, nullptr) << part;
        auto b = ActivityTest::ScreenBoxOf(object->gameObject());
        // The box holds left, bottom, right and top in that order. Two boxes are apart as soon as
        // one side clears the other, and touching edges count as apart. For a bay centred at x 440
        // with a half side of 42, a board whose right edge is at 390 passes, since 390 is not
        // above 398.
        EXPECT_TRUE(b[2] <= at.x - bayHalf || b[0] >= at.x + bayHalf || b[3] <= at.y - bayHalf ||
                    b[1] >= at.y + bayHalf)
            << "the " << part << " of " << sign->colorData.name << " lies over a bay's rim";
      }
  }
}

TEST_F(ColorMatchGameTest, RefusedRowsPlayNothingAndLeaveOnlyTheBackButton) {
  // One fault per case: the column to overwrite, its faulty value and the text of the check that
  // must name it.
  struct Case {
    const char* column;
    const char* value;
    const char* check;
  };
  for (auto& c : std::vector<Case>{
           {"sound_effect", "drive", "two effect sounds"},
           {"match_keyword", "apple;fish;banana", "two trucks per colour"},
           {"match_truck_image_l", "apple_l;fish_l,bird_l;banana_l,sun_l",
            "each colour's truck lists of one length"},
           {"intro_sentence", "Drag.;Drag the truck.;Round one.", "four narrations with their sounds"},
           {"match_parking_image", "parking_red;parking_blue", "a parking-lot image per colour"},
           {"match_color", "red;red;yellow", "distinct colour names"},
       }) {
    SetUp();
    Prepare();
    Row row = SampleRow();
    row[c.column] = c.value;
    LoadRow(row);
    ActivityTest::OpenPage("p97");
    ASSERT_TRUE(M()->refused()) << c.column;
    EXPECT_TRUE(ActivityTest::Has(M()->failedChecks(), c.check)) << c.column;
    // Long enough for an opening, a banner or music to have started, had the refused game gone
    // ahead.
    StepSeconds(8);
    EXPECT_TRUE(events.audio.empty()) << c.column;
    EXPECT_EQ(M()->RoundIdx, -1) << c.column;
    ActivityTest::Tap(ActivityTest::At(M()->backButton->gameObject()));
    EXPECT_EQ(events.closes, std::vector<std::string>{"back"}) << c.column;
    EXPECT_EQ(calls.size(), 1u) << c.column;
  }
  // Four colours on a map of three roads a round.
  SetUp();
  Prepare();
  // Every list grows to four entries, so the row agrees with itself and what fails is the map,
  // which has only three round-one starts.
  Row row = SampleRow();
  row["match_color"] = "red;blue;yellow;green";
  row["match_parking_image"] = "a;b;c;d";
  row["match_color_audio"] = "a;b;c;d";
  row["match_keyword"] = row["match_truck_image_l"] = row["match_truck_image_r"] =
      row["match_keyword_audio"] = "a,b;c,d;e,f;g,h";
  LoadRow(row);
  ActivityTest::OpenPage("p97");
  ASSERT_TRUE(M()->refused());
  EXPECT_TRUE(ActivityTest::Has(M()->failedChecks(), "a round-one start per colour"));
  EXPECT_TRUE(M()->trucks[0].empty());
}

TEST_F(ColorMatchGameTest, AnUnreadableMapIsRefusedAndTheSceneBacksOut) {
  // Registers the scene's name anew with a builder that first makes the usual scene and then
  // spoils its map text. This has to come before the page opens, and inside the builder, because
  // the graph is read once and then kept.
  Engine::SceneManager::RegisterScene(kSceneName, [](Engine::Scene scene) {
    BuildScene(scene);
    auto* map = Engine::GameObject::Find("Canvas/Map")->GetComponent<MapPathCreator>();
    // JSON that breaks off inside an open array, so it cannot be parsed.
    map->mapDataTextAsset = "{\"Items\":[";
  });
  LoadRow();
  ActivityTest::OpenPage("p97");
  ASSERT_TRUE(M()->refused());
  EXPECT_TRUE(ActivityTest::Has(M()->failedChecks(), "a readable road map"));
  Engine::Runtime::Step(ActivityTest::kFrame);
  // No tap happens here: unlike a refused row, which waits for the back button, an unreadable map
  // closes the scene by itself.
  EXPECT_EQ(events.closes, std::vector<std::string>{"back"});
  EXPECT_EQ(calls.size(), 1u);
  EXPECT_TRUE(events.audio.empty());
}

TEST_F(ColorMatchGameTest, TheBackButtonClosesTheUnitOnce) {
  LoadRow();
  ActivityTest::OpenPage("p97");
  ASSERT_TRUE(WaitForRound(0));
  ActivityTest::Tap(ActivityTest::At(M()->backButton->gameObject()));
  // The second tap must add neither a close nor a scene change.
  ActivityTest::Tap(ActivityTest::At(M()->backButton->gameObject()));
  EXPECT_EQ(events.closes, std::vector<std::string>{"back"});
  EXPECT_EQ(calls.size(), 1u);
}

// The touch area hands its drag start, steps, end and the pointer's exit to each receiver still
// there, in order.
class RecordingTruck : public MovablePiece {
 public:
  // Must be set before any event arrives, since the handlers write through it unchecked. They
  // replace the truck's own handling entirely, so no road, host or picture is needed.
  std::vector<std::string>* heard = nullptr;
  std::string name;
  void OnBeginDrag(Engine::PointerEventData&) override { heard->push_back(name + " begin"); }
  void OnDrag(Engine::PointerEventData&) override { heard->push_back(name + " drag"); }
  void OnEndDrag(Engine::PointerEventData&) override { heard->push_back(name + " end"); }
  void OnPointerExit(Engine::PointerEventData&) override { heard->push_back(name + " exit"); }
};

// A bare world without lesson tables or scenes, enough for a touch area and its receivers.
class DragAreaTest : public Engine::TestWorld {};

TEST_F(DragAreaTest, TheTouchAreaForwardsItsDragEventsToEveryReceiverInOrder) {
  auto* canvas = Activities::SceneKit::Canvas("Canvas");
  Activities::SceneKit::EnsureEventSystem();
  auto* area = Activities::SceneKit::Image("Area", canvas->transform(), {}, {400, 300});
  auto* handler = area->gameObject()->AddComponent<UIDragEventHandler>();
  std::vector<std::string> heard;
  for (const char* name : {"first", "gone", "second"}) {
    auto* truck = Engine::GameObject::Create(name)->AddComponent<RecordingTruck>();
    truck->heard = &heard;
    truck->name = name;
    handler->receivers.emplace_back(truck);
  }
  // Destroyed after it was listed, so the handler still holds a reference to an object that is
  // gone and has to pass over it.
  Engine::DestroyImmediate(handler->receivers[1]->gameObject());
  Engine::Runtime::Step(ActivityTest::kFrame);
  auto centre = ActivityTest::At(area->gameObject());
  // Sixty pixels from the centre stay well inside the 400-wide area, so the finger never slides
  // off it during the drag.
  ActivityTest::Drag(centre, centre + Engine::Vector2{60, 0});
  // Guards the next check, which reads the first four entries.
  ASSERT_GE(heard.size(), 6u);
  EXPECT_EQ(std::vector<std::string>(heard.begin(), heard.begin() + 4),
            (std::vector<std::string>{"first begin", "second begin", "first drag", "second drag"}));
  // Each event reaches the receivers in array order: the drag's end, then the pointer leaving.
  auto of = [&](const std::string& kind) {
    // Keeps the entries that end in `kind`, in the order heard. The leading space in " end" ties
    // the match to a whole word, and the size test keeps the subtraction from going below zero on
    // a short entry.
    std::vector<std::string> found;
    for (const auto& h : heard)
      if (h.size() > kind.size() && h.compare(h.size() - kind.size(), kind.size(), kind) == 0)
        found.push_back(h);
    return found;
  };
  EXPECT_EQ(of(" end"), (std::vector<std::string>{"first end", "second end"}));
  EXPECT_EQ(of(" exit"), (std::vector<std::string>{"first exit", "second exit"}));
  // The lasting proof that the destroyed receiver was skipped, not called first or last.
  EXPECT_EQ(std::count(heard.begin(), heard.end(), "gone begin"), 0);
}

// The sender writes one record with the keys in their order, the trace as x, y pairs.
TEST_F(ColorMatchGameTest, TheSenderWritesOneAnswerRecord) {
  // Needs no open page: the call is static and the fixture already listens for records.
  DataCollection::SendActionResponse({"bus", "van"}, {"red", "blue"}, {{1.5f, -2}, {3, 4}}, {"bus", "blue"},
                                     false, 2);
  ASSERT_EQ(events.records.size(), 1u);
  // Compares the whole text, so key order counts, as does the number form: whole coordinates such
  // as -2 and 3 are written as -2.0 and 3.0.
  EXPECT_EQ(events.records[0],
            "{\"randomInfo\":{\"left\":[\"bus\",\"van\"],\"right\":[\"red\",\"blue\"]},"
            "\"line\":[{\"x\":1.5,\"y\":-2.0},{\"x\":3.0,\"y\":4.0}],"
            "\"matchedInfo\":[\"bus\",\"blue\"],\"isCorrect\":false,\"stepCompleted\":2}");
}

}  // namespace
}  // namespace ColorMatch
