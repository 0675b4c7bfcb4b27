#include "activities/talk_keyword/picture_matching/PictureMatchScene.h"

#include <string>

#include "activities/common/SceneKit.h"
#include "activities/talk_keyword/picture_matching/PictureMatchGamePlayManager.h"
#include "activities/talk_keyword/picture_matching/PictureMatchReviewScene.h"
#include "engine/widgets/ThemeBackgrounds.h"
#include "engine/widgets/ThemeProps.h"
#include "lessons/launch/ContentRowLookup.h"
#include "platform/scene/SceneManager.h"

using Lessons::ContentRowLookup;

namespace PictureMatch {

namespace Kit = Activities::SceneKit;
namespace Theme = EngineCore::UI::Theme;

namespace {

// A frame of a page: its picture button, its black and blue titles and its effect.
PictureMatchFrame* BuildFrame(int index, Engine::Transform* pageRect, float x) {
  auto* button = Kit::Button("Frame" + std::to_string(index), pageRect, {x, 100}, {170, 150});
  auto* frame = button->gameObject()->AddComponent<PictureMatchFrame>();
  frame->order = index % 3;
  frame->mainImage = button->GetComponent<Engine::Image>();
  // An empty picture frame until the round shows its blank picture in it.
  Theme::SetProp(frame->mainImage.Get(), Theme::Prop::Frame, {0.72f, 0.5f, 0.28f, 1});
  frame->frameButton = button;
  auto* title = Kit::Button("TitleButton", button->transform(), {0, -100}, {170, 40});
  frame->blackTextButton = title;
  frame->titleText = Kit::Text("Title", title->transform(), {}, {170, 40});
  frame->titleText->alignment = Engine::TextAnchor::MiddleCenter;
  frame->titleText->SetFontSize(26);
  auto* blue = Kit::Button("CorrectTitleButton", button->transform(), {0, -100}, {170, 40});
  frame->blueTextButton = blue;
  frame->correctTitleText = Kit::Text("CorrectTitle", blue->transform(), {}, {170, 40});
  frame->correctTitleText->alignment = Engine::TextAnchor::MiddleCenter;
  frame->correctTitleText->SetFontSize(26);
  frame->TextAppearAnimator =
      Kit::TriggerAnimator(title->gameObject(), "Title", {{"Appear", 0.4f, ""}, {"Exit", 0.4f, ""}});
  frame->particle = Kit::Effect("Particle", button->transform())->gameObject();
  return frame;
}

// An easel under a frame, its picture face down until the round puts its picture on it.
Engine::RectTransform* BuildEasel(int index, Engine::Transform* pageRect, float x,
                                  PictureMatchGamePlayManager* m) {
  auto* easelRect = Kit::Rect("Easel" + std::to_string(index), pageRect, {x, -150}, {130, 110});
  auto* picture = Kit::Image("EaselPicture", easelRect, {}, {120, 100});
  picture->SetSprite(Theme::PropSprite(Theme::Prop::CardBack, {0.95f, 0.55f, 0.35f, 1}));
  picture->preserveAspect = true;
  auto* easel = easelRect->gameObject()->AddComponent<PictureMatchEaselImage>();
  easel->dragTarget = picture;
  m->pictureMatchEasel.emplace_back(easel);
  return easelRect;
}

// A page of the wall: three frames, each with its drop point and its easel below.
void BuildPage(int p, Engine::Transform* wallT, PictureMatchGamePlayManager* m) {
  auto* pageRect = Kit::Rect(p == 0 ? "LeftPage" : "RightPage", wallT, {1000.0f * p, 0}, {1000, 500});
  (p == 0 ? m->leftFrame : m->rightFrame) = pageRect;
  for (int i = 0; i < 3; ++i) {
    float x = -300.0f + 300.0f * i;
    m->pictureMatchFrames.emplace_back(BuildFrame(p * 3 + i, pageRect, x));
    auto* upper = Kit::Rect("Upper" + std::to_string(i), pageRect, {x, 100}, {10, 10});
    auto* easelRect = BuildEasel(p * 3 + i, pageRect, x, m);
    if (p == 0) {
      m->UpperSideDestination.emplace_back(upper);
      m->BelowSideDestination.emplace_back(easelRect);
    }
  }
}

// The banner that opens each round over a dimmed screen.
PictureMatchRoundDisplay* BuildRoundDisplay(Engine::Transform* root) {
  auto* bannerRect = Kit::Rect("RoundDisplay", root, {}, {1000, 500});
  auto* banner = bannerRect->gameObject()->AddComponent<PictureMatchRoundDisplay>();
  auto* dim = Kit::Image("Dimmed", bannerRect, {}, {1200, 800});
  dim->SetColor({0, 0, 0, 0.5f});
  dim->gameObject()->SetActive(false);
  banner->dimmedBlack = dim->gameObject();
  for (int r = 0; r < 2; ++r) {
    auto* text = Kit::Text(r == 0 ? "Round1" : "Round2", bannerRect, {}, {400, 100});
    text->SetText(r == 0 ? "Round 1" : "Round 2");
    text->alignment = Engine::TextAnchor::MiddleCenter;
    text->SetFontSize(56);
    text->gameObject()->SetActive(false);
    (r == 0 ? banner->Round1 : banner->Round2) = text->gameObject();
  }
  return banner;
}

// A dark mask, hidden, over the wall while it slides.
Engine::GameObject* BuildMoveMask(Engine::Transform* root) {
  auto* black = Kit::Image("MoveBlackMask", root, {}, {1200, 800});
  black->SetColor({0, 0, 0, 0.4f});
  black->raycastTarget = false;
  black->gameObject()->SetActive(false);
  return black->gameObject();
}

}  // namespace

void BuildScene(Engine::Scene) {
  auto* root = Kit::Canvas("Canvas")->transform();
  auto* inGame = Kit::Rect("InGameUI", root, {}, {1000, 500});
  inGame->gameObject()->AddComponent<LineDataCollection>();
  // The wall holds both pages side by side; it slides left by a page and back.
  auto* wallT = Kit::Rect("Background", inGame, {}, {1000, 500});
  // The wall takes drops too, so a drop between frames is a drop on no frame.
  // Taller and wider than the two pages, so that no band shows beside either page at any screen
  // shape (19.5:9 reaches 42 units past the layout's sides).
  auto* wallImage = Kit::Image("WallImage", wallT, {500, 0}, {2400, 760});
  Theme::SetDayScene(wallImage, {0.93f, 0.88f, 0.80f, 1});

  auto* manager = Engine::GameObject::Create("GameManager")->AddComponent<PictureMatchGamePlayManager>();
  // The row played when the scene runs on its own.
  manager->exerciseID = 10012;
  manager->InGameUI = inGame->gameObject();
  manager->background = wallT;
  // An empty frame until its keyword's picture is matched.
  manager->blankImage = Theme::PropSprite(Theme::Prop::Frame, {0.72f, 0.5f, 0.28f, 1});
  for (int p = 0; p < 2; ++p) BuildPage(p, wallT, manager);
  manager->moveBlackmask = BuildMoveMask(root);
  manager->roundDisplay = BuildRoundDisplay(root);
  auto* hand = Kit::Image("TutorialHand", root, {}, {70, 70});
  hand->raycastTarget = false;
  hand->gameObject()->SetActive(false);
  manager->tutorialHand = hand->transform();
  manager->backButton = Kit::BackButton(root);
  manager->reviewComponent = Exercise_PictureMatch_Review::BuildReview(root);
}

void RegisterScene() {
  Engine::SceneManager::RegisterScene("Exercise_PictureMatching_Talk1", &BuildScene);
  Engine::SceneManager::RegisterScene("Exercise_PictureMatching_Talk2", &BuildScene);
  ContentRowLookup::Use<Orvane::MasterTableTalkPictureMatching>(
      "MasterTableTalkPictureMatching", &Orvane::MasterInfoTalkPictureMatching::PicturematchingScene);
}

}  // namespace PictureMatch
