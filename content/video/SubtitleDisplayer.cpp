/*
 * Drives a subtitle text from the playing video's time. Update asks the parser for a newly entered
 * block and starts Show for it; Show sets the text and the fade direction, and UpdateAlpha carries
 * the fade out frame by frame. The two share alpha, fTime and alphaIncrease. SetSubtitleSrt must
 * have supplied a parser before anything appears.
 */
#include "content/video/SubtitleDisplayer.h"

#include <algorithm>

#include "engine/resources/Resources.h"
#include "platform/assets/TextAsset.h"
#include "platform/scene/Runtime.h"

namespace VeskMedia {

void SubtitleDisplayer::Start() {
  if (auto* text = subText.Get()) text->SetText("");
}

void SubtitleDisplayer::SetSubtitleSrt(const std::string& clipName, eLanguage language) {
  srt = std::make_unique<SubtitleSrtParser>(clipName, language);
  playingLanguage = language;
  isShowSubtitle = true;
}

void SubtitleDisplayer::HideSubtitle() {
  if (auto* text = subText.Get()) text->SetText("");
  isShowSubtitle = false;
}

std::optional<std::vector<eLanguage>> SubtitleDisplayer::GetSubTitleTypesInDirectory(
    const std::string& clipName) const {
  std::vector<eLanguage> found;
  for (eLanguage language : Engine::EnumValues<eLanguage>()) {
    std::string code = SubtitleSrtParser::Code(language);
    if (::Resources::Load<Engine::TextAsset>(clipName + "/" + clipName + "_" + code) ||
        ::Resources::Load<Engine::TextAsset>(commonSubtitlePath + "/" + clipName + "_" + code))
      found.push_back(language);
  }
  if (found.empty()) return std::nullopt;
  return found;
}

void SubtitleDisplayer::Update() {
  auto* player = vp.Get();
  // Returning before UpdateAlpha also freezes a running fade while the video is paused.
  if (!player || !player->isPlaying() || !srt || !isShowSubtitle) return;
  UpdateAlpha();
  auto now = static_cast<float>(player->time());
  auto block = srt->GetForTime(now);
  bufSubtitle = block;
  if (block && block != curSubtitle) {
    curSubtitle = block;
    StartRoutine(Show(block->Text, static_cast<float>(block->To - now)));
  }
}

// Waits so that the fade-out ends with the block. With fadeSpeed 2 a fade takes 0.5 s, so a 3 s
// block waits 2.5 s; a 0.8 s block would leave 0.3 s, less than one fade, and does not wait.
Engine::Routine SubtitleDisplayer::Show(std::string text, float time) {
  if (auto* live = subText.Get()) live->SetText(text);
  alpha = 0;
  fTime = 0;
  alphaIncrease = true;
  float fade = 1.0f / fadeSpeed;
  float wait = time - fade;
  if (wait < fade) wait = 0;
  co_await Engine::WaitForSeconds(wait);
  alphaIncrease = false;
  fTime = 0;
}

void SubtitleDisplayer::UpdateAlpha() {
  if (alphaIncrease) {
    if (alpha < 1 && useFade) {
      fTime += Engine::Time::deltaTime() * fadeSpeed;
      alpha = std::clamp(fTime, 0.0f, 1.0f);
      // Snapping to the end value stops the ramp, because the alpha < 1 test then fails.
      if (alpha > 0.95f) alpha = 1;
    } else if (!useFade) {
      alpha = 1;
    }
  } else {
    if (alpha > 0 && useFade) {
      fTime += Engine::Time::deltaTime() * fadeSpeed;
      alpha = 1 - std::clamp(fTime, 0.0f, 1.0f);
      if (alpha < 0.05f) alpha = 0;
    } else if (!useFade) {
      alpha = 0;
    }
  }
  // The colour is written just when alpha has changed, not on every frame.
  if (alpha != alphaBuffer) {
    if (auto* text = subText.Get()) {
      Engine::Color color = text->rendererColor();
      color.a = alpha;
      text->SetRendererColor(color);
    }
    alphaBuffer = alpha;
  }
}

}  // namespace VeskMedia
