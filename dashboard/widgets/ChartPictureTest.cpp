// Charts drawn by the compositor, saved as PNG and read back for the pixel checks: each bar top,
// the limit line at its height, each dot on its point and each pie segment's colour inside its
// angles.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "dashboard/widgets/ChartKitTest.h"
#include "platform/assets/Texture2D.h"
#include "platform/render/Compositor.h"
#include "platform/scene/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "tests/peers/TempFolder.h"

namespace VazDashboard {
namespace {

using Engine::Color;
using Engine::Color32;
using Engine::Vector2;

constexpr int kWidth = 1400, kHeight = 900;
constexpr Color kBarColor{0.2f, 0.45f, 0.95f, 1};
constexpr Color kLineA{0.95f, 0.5f, 0.1f, 1}, kLineB{0.1f, 0.7f, 0.4f, 1};
constexpr Color kBackdrop{1, 1, 1, 1};

bool Near(Color32 pixel, Color colour, int tolerance = 40) {
  Color32 c = colour;
  return std::abs(pixel.r - c.r) <= tolerance && std::abs(pixel.g - c.g) <= tolerance &&
         std::abs(pixel.b - c.b) <= tolerance;
}

// Shows what it presents modally.
class ModalNavigation : public INavigationService {
 public:
  std::shared_ptr<Model::Data::LiveData<std::shared_ptr<IPagePresenter>>> ActivePageLiveData() const override {
    return nullptr;
  }
  void Pop() override {}
  void PopTo(const std::type_info&) override {}
  void PresentModal(std::shared_ptr<IPresenter> presenter) override { presenter->Show(); }
  void Push(std::shared_ptr<IPagePresenter>) override {}
  void PushAndReset(std::shared_ptr<IPagePresenter>) override {}
};

class ChartPictureTest : public ChartTest {
 protected:
  void SetUp() override {
    ChartTest::SetUp();
    Engine::Screen::SetResolution(kWidth, kHeight);
    auto* backdrop = MakeImage("Backdrop", {0, 0}, {kWidth, kHeight});
    backdrop->raycastTarget = false;
    backdrop->transform()->SetAsFirstSibling();
    shelf->gameObject()->SetActive(true);
  }
  // The screen point of a share of a rectangle.
  static Vector2 At(Engine::Transform* t, Vector2 share) {
    auto* rt = static_cast<Engine::RectTransform*>(t);
    Engine::Vector3 corners[4];
    rt->GetWorldCorners(corners);
    return {corners[0].x + share.x * (corners[2].x - corners[0].x), corners[0].y + share.y * (corners[2].y - corners[0].y)};
  }
  // Renders the screen, saves it as PNG and reads the file back.
  std::shared_ptr<Engine::Texture2D> RenderAndSave(const std::string& name) {
    Engine::Canvas::ForceUpdateCanvases();
    Engine::Compositor frame(kWidth, kHeight);
    frame.Clear(Color::black());
    frame.RenderScene();
    auto png = frame.EncodeToPNG();
    std::string path = folder / name;
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(png.data()),
                                                static_cast<std::streamsize>(png.size()));
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto picture = Engine::Texture2D::Create(2, 2);
    EXPECT_TRUE(picture->LoadImage(bytes));
    EXPECT_EQ(picture->width(), kWidth);
    return picture;
  }
  static Color32 Pixel(const Engine::Texture2D& picture, Vector2 p) {
    return picture.GetPixel(static_cast<int>(std::floor(p.x)), static_cast<int>(std::floor(p.y)));
  }
  Peers::TempFolder folder;
};

TEST_F(ChartPictureTest, AWeekOfTimeALineGraphAndAPieDrawWhereTheirDataSays) {
  // A week's study time in minutes with the 40-minute limit; the tapped Thursday shows its value.
  const std::vector<float> minutes{12, 30, 47, 25, 0, 38, 20};
  ChartSettings weekly;
  weekly.limit = 40;
  auto bars = MakeBars(kBarColor);
  auto timeGraph = MakeGraph({bars}, weekly, {-330, 180}, {680, 420});
  timeGraph->PresentGraphData({Model(minutes, 7)});
  timeGraph->PresentLabels({"M", "T", "W", "T", "F", "S", "S"}, 3);
  StepSeconds(1.2f);  // the bars grow to their heights
  dynamic_cast<GraphBarView*>(bars->Bars()[3]->View())->graphButton->Press();

  // Two series of a line graph with dots on every point.
  auto lineA = MakeLine(kLineA), lineB = MakeLine(kLineB);
  auto lineGraph = MakeGraph({lineA, lineB}, ChartSettings{1, 1.1f, 0, true, true, false, false, -1}, {330, 180},
                             {680, 420});
  auto a = Model({2, 5, 3, 7, 6});
  a.HighlightPoints = {0, 1, 2, 3, 4};
  auto b = Model({1, 2, 4, 3, 5});
  b.HighlightPoints = {0, 1, 2, 3, 4};
  lineGraph->PresentGraphData({a, b});
  Step();

  // A pie of three shares.
  const std::vector<Color> pieColours{{0.9f, 0.2f, 0.3f, 1}, {0.2f, 0.6f, 0.9f, 1}, {0.95f, 0.8f, 0.1f, 1}};
  auto* pie = ChartTemplates::MakePie(canvas->transform(), {330, -290}, 300, 300, pieColours);
  pie->normalizedSpacing = 0.02f;
  pie->SetValues({1, 1, 2});
  Step();

  // A program filter bar and its period picker, open on the third row.
  ModalNavigation navigation;
  auto* rows = Rect("PickerRows", canvas->transform(), {0, 0}, {0, 0});
  auto rowPool = std::make_shared<DefaultPool<LabelPresenter>>(
      [rows] { return std::make_shared<LabelPresenter>(ChartTemplates::MakePickerRow(rows)); });
  auto* pickerView = ChartTemplates::MakePicker(canvas->transform(), {-480, -230});
  auto picker = std::make_shared<ItemPickerPresenter>(pickerView, rowPool);
  auto* filterView = ChartTemplates::MakeProgramFilter(canvas->transform(), {250, -70});
  auto filter = std::make_shared<ProgramFilterPresenter>(filterView, nullptr, &navigation, picker);
  filter->Show();
  filterView->periodButton->Press();
  pickerView->SetSelectedItemIndex(2, true);
  StepFrames(3);
  ASSERT_NE(pickerView->RowAt(2), nullptr);

  auto picture = RenderAndSave("charts.png");
  // The centred picker row is drawn fully, the rows at the list's edges faded.
  auto* centred = dynamic_cast<LabelView*>(pickerView->RowAt(2)->View());
  EXPECT_EQ(centred->GetComponent<Engine::CanvasGroup>()->alpha, 1);

  // Each bar top: bar colour just below it, not just above it.
  auto* barPlot = dynamic_cast<BaseView*>(bars->View())->transform();
  float graphMax = timeGraph->GraphMax();
  EXPECT_FLOAT_EQ(graphMax, 72);
  for (std::size_t k = 0; k < minutes.size(); ++k) {
    if (minutes[k] < 5) continue;
    Vector2 top = At(barPlot, {(k + 0.5f) / 7, minutes[k] / graphMax});
    EXPECT_TRUE(Near(Pixel(*picture, top - Vector2{0, 6}), kBarColor)) << "bar " << k;
    Color32 above = Pixel(*picture, top + Vector2{0, 6});
    EXPECT_FALSE(Near(above, kBarColor)) << "above bar " << k;
  }
  // The limit line at 40 of 72, in a column without a tall bar (Friday).
  Vector2 limitAt = At(barPlot, {4.5f / 7, 40 / graphMax});
  bool limitFound = false;
  for (int dy = -2; dy <= 2; ++dy)
    if (Near(Pixel(*picture, limitAt + Vector2{0, static_cast<float>(dy)}), ChartTemplates::kLimitColor)) limitFound = true;
  EXPECT_TRUE(limitFound);
  EXPECT_FALSE(Near(Pixel(*picture, limitAt + Vector2{0, 10}), ChartTemplates::kLimitColor));
  // The point marker stands above Thursday's bar.
  EXPECT_TRUE(timeGraph->Point()->IsVisible());

  // Each dot on its point.
  for (auto& [series, model, colour] :
       {std::tuple{lineA, a, kLineA}, std::tuple{lineB, b, kLineB}}) {
    auto* linePlot = dynamic_cast<BaseView*>(series->View())->transform();
    float max = lineGraph->GraphMax();
    for (std::size_t k = 0; k < model.DataPoints.size(); ++k) {
      Vector2 p = At(linePlot, {(k + 0.5f) / 5, model.DataPoints[k] / max});
      EXPECT_TRUE(Near(Pixel(*picture, p), colour)) << "dot " << k;
    }
  }

  // Each pie segment's colour inside its angles (clockwise from the top), sampled mid-ring.
  const float total = 4, gaps = total * 0.02f * 2, gap = gaps / 3 / (total + gaps);
  float start = 0;
  Vector2 centre = At(pie->transform(), {0.5f, 0.5f});
  for (int i = 0; i < 3; ++i) {
    float share = (i == 2 ? 2.0f : 1.0f) / (total + gaps);
    for (float f : {0.2f, 0.5f, 0.8f}) {
      float angle = (start + share * f) * 2 * 3.14159265f;
      Vector2 p = centre + Vector2{std::sin(angle), std::cos(angle)} * 100;
      EXPECT_TRUE(Near(Pixel(*picture, p), pieColours[i])) << "segment " << i << " at " << f;
    }
    start += share + gap;
  }
}

}  // namespace
}  // namespace VazDashboard
