#include "engine/components/UITextOutline.h"

#include <gtest/gtest.h>

#include "engine/components/DragEvent.h"
#include "platform/scene/WorldTest.h"
#include "platform/ui/Font.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {

class TextOutlineTest : public Engine::TestWorld {};

TEST_F(TextOutlineTest, LevelTwoMakesEightCopiesFromStraightUpClockwiseUnderTheText) {
  auto* go = Engine::GameObject::Create("Label");
  go->AddComponent<Engine::RectTransform>()->SetSizeDelta({200, 50});
  auto* text = go->AddComponent<Engine::Text>();
  text->SetFont(Engine::Font::FixedAdvance(0.5f));
  text->SetFontSize(20);
  text->SetText("A");
  std::vector<Engine::UIVertex> plain = text->GetMesh();
  ASSERT_FALSE(plain.empty());
  auto* outline = go->AddComponent<VeskUI::UITextOutline>();
  outline->SetOutLineLevel(2);
  outline->SetOutLineSize(2);
  outline->effectColor = Engine::Color::black();
  text->SetVerticesDirty();
  const auto& mesh = text->GetMesh();
  std::size_t n = plain.size();
  ASSERT_EQ(mesh.size(), n * 9);
  for (int copy = 0; copy < 8; ++copy) {
    Engine::Vector2 expected = outline->SetOutlinePosition(45.0f * static_cast<float>(copy));
    EXPECT_NEAR(mesh[copy * n].position.x - plain[0].position.x, expected.x, 1e-4f) << copy;
    EXPECT_NEAR(mesh[copy * n].position.y - plain[0].position.y, expected.y, 1e-4f) << copy;
    EXPECT_EQ(mesh[copy * n].color.r, 0);
  }
  EXPECT_NEAR(mesh[0].position.y - plain[0].position.y, 2.0f, 1e-4f) << "first copy straight up";
  EXPECT_NEAR(mesh[2 * n].position.x - plain[0].position.x, 2.0f, 1e-4f) << "third copy to the right";
  EXPECT_EQ(mesh[8 * n].position, plain[0].position);
}

TEST_F(TextOutlineTest, InvisibleTouchAreaDrawsNothing) {
  auto* go = Engine::GameObject::Create("Area");
  go->AddComponent<Engine::RectTransform>()->SetSizeDelta({100, 100});
  auto* area = go->AddComponent<RaycastTargetOnly>();
  EXPECT_TRUE(area->GetMesh().empty());
}

}  // namespace

#include "engine/components/UIDragRaycast.h"
#include "platform/physics/Collider.h"

namespace {

class DragSourceTest : public Engine::TestWorld {};

TEST_F(DragSourceTest, DragMakesACopyAndARefusedDropFliesBackBeforeItGoes) {
  auto* canvasObject = Engine::GameObject::Create("BlockCanvas");
  canvasObject->AddComponent<Engine::RectTransform>();
  canvasObject->AddComponent<Engine::Canvas>();
  canvasObject->AddComponent<Engine::GraphicRaycaster>();
  auto* block = Engine::GameObject::Create("Block", canvasObject->transform());
  block->AddComponent<Engine::RectTransform>()->SetSizeDelta({80, 40});
  auto* source = block->AddComponent<UIDragRaycast>();
  source->canvasName = "BlockCanvas";
  int finished = 0;
  source->RayActionFinish = [&](const std::vector<Engine::RaycastResult>&, UIDragRaycast* s) {
    ++finished;
    EXPECT_EQ(s, source);
  };
  Step();
  EXPECT_EQ(source->width, 80.0f);
  ASSERT_TRUE(source->graphicRaycaster);

  Engine::PointerEventData e;
  source->OnBeginDrag(e);
  ASSERT_TRUE(source->dragedItem);
  auto* copy = source->dragedItem.Get();
  EXPECT_EQ(copy->name(), "Block");
  EXPECT_EQ(copy->transform()->parent(), canvasObject->transform());
  EXPECT_FALSE(copy->GetComponent<Engine::CanvasGroup>()->blocksRaycasts);
  source->OnEndDrag(e);
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(source->isBeginDrag);
  EXPECT_FALSE(copy->GetComponent<Engine::BoxCollider2D>()->enabled());

  copy->transform()->SetLocalPosition({2000, 0, 0});
  source->CheckResult(false);
  StepSeconds(0.45f, 0.05f);
  EXPECT_TRUE(source->dragedItem);
  EXPECT_FALSE(source->isBeginDrag);
  StepSeconds(0.1f, 0.05f);
  EXPECT_FALSE(source->dragedItem);
  EXPECT_TRUE(source->isBeginDrag);
}

}  // namespace
