/*
 * Drives both recorders and ClickerData in a simulated world, and checks the coordinate
 * conversion, the sampling times and the exact JSON. The fixture puts both recorders on one
 * object, with a canvas as large as the 1080 by 1920 screen, so one canvas unit equals one pixel.
 * The tests move the mouse, let time pass and then read the samples or the sender's event queue.
 */
#include <nlohmann/json.hpp>

#include "platform/input/Input.h"
#include "platform/scene/Screen.h"
#include "records/collection/ClickerData.h"
#include "records/collection/RecordsTest.h"
#include "records/detail/CountDataCollection.h"
#include "records/detail/LineDataCollection.h"

namespace {

using Json = nlohmann::json;

class DetailRecordsTest : public Engine::TestWorld {
 protected:
  DetailRecordsTest() {
    Engine::Screen::SetResolution(1080, 1920);
    InstallRecords();
    Step();
    auto* go = Engine::GameObject::Create("Activity");
    line = go->AddComponent<LineDataCollection>();
    count = go->AddComponent<CountDataCollection>();
    line->SetCanvasRect({0, 0, 1080, 1920});
    count->canvasRect = {0, 0, 1080, 1920};
  }
  std::vector<std::string> Queued() {
    return DataCollection::DataCollectionSender::Instance()->dataCollectionSenderData().eventQueue;
  }

  Peers::TestInstall install;
  LineDataCollection* line = nullptr;
  CountDataCollection* count = nullptr;
};

TEST_F(DetailRecordsTest, ScreenPointsBecomeCanvasUnitsAroundTheCentre) {
  struct Case {
    int width, height;
    float x, y, cx, cy;
  };
  // The odd width 1081 pins the whole-number centre: 1081 / 2 is 540, so x = 540 gives exactly 0,
  // where a centre of 540.5 would give about -0.5.
  for (auto c : {Case{1080, 1920, 540, 960, 0, 0}, Case{1080, 1920, 1080, 1920, 540, 960},
                 Case{1080, 1920, 0, 0, -540, -960}, Case{1081, 1920, 540, 960, 0, 0}}) {
    Engine::Screen::SetResolution(c.width, c.height);
    auto p = line->ChangePos(c.x, c.y);
    EXPECT_FLOAT_EQ(p.x, c.cx) << c.width;
    EXPECT_FLOAT_EQ(p.y, c.cy) << c.width;
  }
}

TEST_F(DetailRecordsTest, ADragIsSampledAtOnceAndEveryFifthOfASecond) {
  Engine::Input::MouseMove({540, 960});
  Step();
  line->StartDataCollection();
  EXPECT_TRUE(line->GetIsRecording());
  StepSeconds(0.5f);
  Engine::Input::MouseMove({1080, 1920});
  StepSeconds(0.5f);
  auto points = line->GetLineData();
  // Samples fall at about 0, 0.2 and 0.4 s on the centre, then at 0.6, 0.8 and 1.0 s on the
  // corner: six in all.
  ASSERT_EQ(points.size(), 6u);
  EXPECT_EQ(points.front().x, "0.00");
  EXPECT_EQ(points.back().x, "540.00");
  // Stopped but still recording: the same samples again.
  StepSeconds(1.0f);
  EXPECT_TRUE(line->GetIsRecording());
  EXPECT_EQ(line->GetLineData().size(), 6u);
  auto text = line->GetLineDataString();
  EXPECT_FALSE(line->GetIsRecording());
  EXPECT_EQ(Json::parse(text)["line"].size(), 6u);
  EXPECT_EQ(Json::parse(text)["line"][5], (Json{{"x", "540.00"}, {"y", "960.00"}}));
}

TEST_F(DetailRecordsTest, APressAndReleaseLogsOnePointWithTheOutcome) {
  Engine::Input::MouseMove({540, 960});
  Step();
  count->StartDataCollection();
  // No time passes between start and stop, so the one point is the sample taken as the sampler
  // starts.
  count->StopDataCollection(true);
  auto queued = Queued();
  ASSERT_EQ(queued.size(), 1u);
  auto event = Json::parse(queued[0]);
  EXPECT_EQ(event["eventName"], "action_response");
  EXPECT_EQ(event["specificField"], R"({"line":[{"x":"0.00","y":"0.00"}],"isCorrect":true})");
  EXPECT_EQ(count->GetLineDataAsList().size(), 1u);
  // The outcome isn't kept: GetLineData reports false even after a stop with true.
  EXPECT_EQ(count->GetLineData(), R"({"line":[{"x":"0.00","y":"0.00"}],"isCorrect":false})");
}

TEST_F(DetailRecordsTest, BalloonTapsAreRoundedHalfToEven) {
  struct Case {
    float x, y;
    const char* coordinate;
  };
  // Each value is an exact tie: 100.5 goes down to 100 and 101.5 up to 102, while rounding half up
  // would give 101 for the first.
  for (auto c :
       {Case{100.5f, 200.5f, R"({"x":100.0,"y":200.0})"}, Case{101.5f, 3.5f, R"({"x":102.0,"y":4.0})"}}) {
    ClickerData data;
    data.coordinate = {c.x, c.y};
    data.answer = "cat";
    data.count = 2;
    data.Send();
    auto event = Json::parse(Queued().back());
    EXPECT_EQ(event["specificField"],
              std::string(R"({"coordinate":)") + c.coordinate + R"(,"answer":"cat","count":2})");
  }
}

}  // namespace
