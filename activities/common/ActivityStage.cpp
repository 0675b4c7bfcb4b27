/*
 * Builds a scene's fixed parts and later wakes them. BuildStageParts fills a StageParts from the
 * options and returns it with the manager's object still inactive. The caller adds its own nodes
 * under root or fit, then calls Activate, which settles the sibling order and switches the objects
 * on. Sibling order decides what draws over what, so the order of creation here matters.
 */
#include "activities/common/ActivityStage.h"

#include <algorithm>

#include "engine/widgets/ThemeBackgrounds.h"
#include "lessons/widgets/LessonGaugeCountCountingUI.h"
#include "platform/scene/Screen.h"
#include "platform/scene/Transform.h"

namespace Activities::SceneKit {

namespace {

Engine::Camera* StageCameraOf(StageCamera kind) {
  switch (kind) {
    case StageCamera::None:
      return nullptr;
    case StageCamera::Perspective:
      return PerspectiveCamera({0, 0, 0});
    case StageCamera::Pixel: {
      const float w = static_cast<float>(Engine::Screen::width()),
                  h = static_cast<float>(Engine::Screen::height());
      // The orthographic size is half the visible height: at 1920 x 1080, size 540 centred on
      // (960, 540) shows y from 0 to 1080.
      return OrthographicCamera({w / 2, h / 2, -10}, h / 2);
    }
  }
  return nullptr;
}

void MakeCanvas(const StageOptions& options, StageParts& stage) {
  stage.canvas = Canvas(options.canvas);
  stage.root = stage.canvas->transform();
  if (options.canvasWaits) stage.canvas->gameObject()->SetActive(false);
}

}  // namespace

// The smaller ratio wins, so neither side overflows: units of 1440 x 1080 give min(1, 0.75) =
// 0.75.
float FullHDShare(Engine::Vector2 units) { return std::min(units.y / kFullHD.y, units.x / kFullHD.x); }

StageParts BuildStageParts(const StageOptions& options) {
  StageParts stage;
  stage.cornerOnTop = options.cornerOnTop;
  stage.canvasWaits = options.canvasWaits;
  stage.camera = StageCameraOf(options.camera);
  if (options.canvasFirst) MakeCanvas(options, stage);
  if (!options.manager.empty()) {
    stage.managerObject = Engine::GameObject::Create(options.manager);
    // Switched off before any component is added, so that BuildStage's AddComponent calls do not
    // wake the manager.
    stage.managerObject->SetActive(false);
  }
  if (!options.canvasFirst) MakeCanvas(options, stage);
  if (options.sky) {
    stage.sky = Image(options.skyName, stage.root, {}, EngineCore::UI::SceneBuilders::kLayoutSize);
    stage.sky->raycastTarget = false;
    EngineCore::UI::Theme::SetDayScene(stage.sky, *options.sky);
  }
  if (options.fit) {
    stage.fit = Rect("Fit", stage.root, {}, kFullHD);
    stage.share = FullHDShare(ScreenInUnits());
    stage.fit->SetLocalScale({stage.share, stage.share, 1});
  }
  if (options.backButton) stage.backButton = BackButton(stage.root);
  if (options.gauge) stage.gauge = Gauge(stage.root, options.gaugeCount);
  return stage;
}

// Each call moves its node to the very end, so the last node of `above` finishes topmost.
void StageParts::Activate(std::initializer_list<Engine::Transform*> above) const {
  if (cornerOnTop) {
    if (backButton) backButton->transform()->SetAsLastSibling();
    if (gauge) gauge->transform()->SetAsLastSibling();
  }
  for (auto* node : above)
    if (node) node->SetAsLastSibling();
  if (canvasWaits && canvas) canvas->gameObject()->SetActive(true);
  if (managerObject) managerObject->SetActive(true);
}

}  // namespace Activities::SceneKit
