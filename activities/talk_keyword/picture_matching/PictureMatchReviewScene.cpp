/*
 * Builds the review's objects in code and hands their references to the components that run it.
 * BuildReview makes the hidden root and has Layout build one reviewer for each of its four keyword
 * counts. Layout places the frames, their fade pictures, the spotlight, the darkness and the
 * result card, and stores them in the reviewer's fields. Nothing plays here: the layouts stay
 * hidden until one is opened.
 */
#include "activities/talk_keyword/picture_matching/PictureMatchReviewScene.h"

#include <string>

#include "activities/common/SceneKit.h"

namespace Exercise_PictureMatch_Review {

namespace Kit = Activities::SceneKit;

namespace {
// The last field carries the name of a method of PictureMatchMaskLight, as kFadeClips carries one
// of PictureMatchReviewFadeFrame, so renaming either method means changing its string here too.
const std::vector<Kit::TriggerClip> kLightClips = {{"OnPinLight", 0.6f, "OnFinishAni"},
                                                   {"OnBlinkLight", 0.9f, "OnFinishAni"}};
const std::vector<Kit::TriggerClip> kFadeClips = {{"OnPinLight", 0.6f, "OnFinishFadeAni"},
                                                  {"OnBlinkLight", 0.9f, "OnFinishFadeAni"}};

// A frame: its shadow, its picture and its hidden keyword, in that child order.
PictureMatchReviewFrame* Frame(const std::string& name, Engine::Transform* parent, Engine::Vector2 at,
                               Engine::Vector2 size) {
  auto* image = Kit::Image(name, parent, at, size);
  // Shadow and picture are left out of raycasts, so a touch over them reports the frame's own
  // image, the object that carries PictureMatchReviewFrame.
  Kit::Image("Shadow", image->transform(), {4, -4}, size)->raycastTarget = false;
  auto* picture = Kit::Image("Picture", image->transform(), {}, size * 0.8f);
  picture->raycastTarget = false;
  // For a 130 high frame the text sits at -65 - 18 = -83; being 36 high, its top edge meets the
  // frame's lower edge.
  auto* text = Kit::Text("Keyword", image->transform(), {0, -size.y / 2 - 18}, {size.x + 40, 36});
  text->alignment = Engine::TextAnchor::MiddleCenter;
  text->SetFontSize(24);
  text->gameObject()->SetActive(false);
  auto* frame = image->gameObject()->AddComponent<PictureMatchReviewFrame>();
  frame->main = picture;
  frame->keywordText = text;
  return frame;
}

PictureMatchReviewer* Layout(int count, Engine::Transform* parent) {
  auto* rect = Kit::Rect("Review_" + std::to_string(count), parent, {}, {1000, 500});
  auto* reviewer = rect->gameObject()->AddComponent<PictureMatchReviewer>();
  auto* wall = Kit::Image("Wall", rect, {}, {1100, 760});
  wall->SetColor({0.08f, 0.08f, 0.12f, 0.92f});
  wall->raycastTarget = false;
  auto* frames = Kit::Rect("Frames", rect, {}, {1000, 500});
  // Rounds up, so an odd count puts the extra frame in the upper row: 7 gives 4 and 3, 9 gives 5
  // and 4.
  int perRow = (count + 1) / 2;
  for (int i = 0; i < count; ++i) {
    int row = i / perRow, column = i % perRow, inRow = row == 0 ? perRow : count - perRow;
    // Centres each row by its own length, 180 apart. With 7 frames the upper row stands at -270,
    // -90, 90 and 270, the lower at -180, 0 and 180.
    Engine::Vector2 at{(column - (inRow - 1) / 2.0f) * 180, row == 0 ? 100.0f : -110.0f};
    auto* frame = Frame("Frame_" + std::to_string(i), frames, at, {130, 130});
    frame->frameType = FrameType::Small;
    reviewer->Frames.emplace_back(frame);
    auto* fadeImage = Kit::Image("Fade_" + std::to_string(i), frames, at, {130, 130});
    // The fade picture covers its frame exactly, so it must let touches through to it.
    fadeImage->raycastTarget = false;
    auto* fade = fadeImage->gameObject()->AddComponent<PictureMatchReviewFadeFrame>();
    // Set here because this object has no children from which the second child's picture could be
    // taken.
    fade->main = fadeImage;
    fade->LightFadeAnimator = Kit::TriggerAnimator(fadeImage->gameObject(), "Fade", kFadeClips);
    fadeImage->gameObject()->SetActive(false);
    // Frames and FadeFrames grow in the same pass, so one index means the same keyword in both.
    reviewer->FadeFrames.emplace_back(fade);
  }
  // Both layers share the centre and size of "Frames", so a local position means the same place in
  // all three.
  reviewer->MaskOnFrameParent = Kit::Rect("MaskOnFrames", rect, {}, {1000, 500});
  reviewer->ReviewOverlayParent = Kit::Rect("Overlay", rect, {}, {1000, 500});
  auto* lightImage = Kit::Image("MaskLight", rect, {}, {220, 220});
  lightImage->SetColor({1, 1, 0.8f, 0.35f});
  lightImage->raycastTarget = false;
  auto* light = lightImage->gameObject()->AddComponent<PictureMatchMaskLight>();
  light->light_component = lightImage;
  light->PinLightAnimator = Kit::TriggerAnimator(lightImage->gameObject(), "MaskLight", kLightClips);
  reviewer->maskLight = light;
  auto* black = Kit::Image("BigReviewBlack", rect, {}, {1200, 800});
  black->SetColor({0, 0, 0, 0.7f});
  black->gameObject()->SetActive(false);
  reviewer->BigReviewBlack = black->gameObject();
  auto* result = Frame("ResultCard", rect, {}, {300, 300});
  // Frame leaves its own image open to touches, which the small frames need and the card does not.
  result->GetComponent<Engine::Image>()->raycastTarget = false;
  result->ResultAnimator =
      Kit::TriggerAnimator(result->gameObject(), "ResultCard", {{"Appear", 0.5f, "OnFinishAni"}});
  result->gameObject()->SetActive(false);
  reviewer->ResultFrame = result;
  rect->gameObject()->SetActive(false);
  return reviewer;
}
}  // namespace

PictureMatchReview* BuildReview(Engine::Transform* parent) {
  auto* rect = Kit::Rect("Review", parent, {}, {1000, 500});
  auto* review = rect->gameObject()->AddComponent<PictureMatchReview>();
  review->pictureMatchReview_6 = Layout(6, rect);
  review->pictureMatchReview_7 = Layout(7, rect);
  review->pictureMatchReview_8 = Layout(8, rect);
  review->pictureMatchReview_9 = Layout(9, rect);
  rect->gameObject()->SetActive(false);
  return review;
}

}  // namespace Exercise_PictureMatch_Review
