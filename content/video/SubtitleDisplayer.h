#pragma once
// Shows the subtitles of the playing video in a UI text: once a frame, while the player plays and
// subtitles are on, the block that playback enters is shown with a fade-in at its start and a
// fade-out before its end. Languages of a clip are those whose SubRip text exists in the clip's
// bundle or in the shared bundle "Subtitles".
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/video/SubtitleSrtParser.h"
#include "platform/audio/VideoPlayer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Routine.h"
#include "platform/ui/Text.h"

namespace VeskMedia {

class SubtitleDisplayer : public Engine::MonoBehaviour {
 public:
  Engine::Ref<Engine::VideoPlayer> vp;
  Engine::Ref<Engine::Text> subText;
  bool useFade = true;
  float fadeSpeed = 2;
  std::string commonSubtitlePath = SubtitleSrtParser::commonSubtitlePath;

  void SetSubtitleSrt(const std::string& clipName, eLanguage language);
  void ShowSubtitle() { isShowSubtitle = true; }
  void HideSubtitle();
  // The languages with a subtitle text for the clip, in value order (NONE as "none"); none when
  // there is no text at all.
  std::optional<std::vector<eLanguage>> GetSubTitleTypesInDirectory(const std::string& clipName) const;

  bool IsShowSubtitle() const { return isShowSubtitle; }
  eLanguage PlayingLanguage() const { return playingLanguage; }
  float Alpha() const { return alpha; }
  const SubtitleSrtParser* Srt() const { return srt.get(); }

 protected:
  void Start() override;
  void Update() override;

 private:
  void UpdateAlpha();
  Engine::Routine Show(std::string text, float time);

  std::unique_ptr<SubtitleSrtParser> srt;
  SubtitleSrtParser::Block curSubtitle;
  SubtitleSrtParser::Block bufSubtitle;
  bool alphaIncrease = false;
  float alpha = 0;
  float alphaBuffer = 0;
  float fTime = 0;
  bool isShowSubtitle = false;
  eLanguage playingLanguage = eLanguage::NONE;
};

}  // namespace VeskMedia
