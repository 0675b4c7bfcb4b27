#pragma once
// Reads a book page aloud: the recording of each of the page's texts in turn, each followed by a
// pause, lighting each word while the recording says it. When the page is done the book is asked
// whether a game follows; otherwise its navigation buttons are shown. A tapped word is read on
// its own. While a game owns the page, the reading stands still.
#include <functional>

#include "platform/assets/AudioClip.h"
#include "platform/scene/GameObject.h"

namespace VeskBook2::Pages {
class BookPage;
class BookPageText;
}  // namespace VeskBook2::Pages

namespace VeskBook2::Narration {

class Narrator : public Engine::MonoBehaviour {
 public:
  float delayBetweenSentences = 2;

  static Narrator* Current();
  bool IsReading() const { return isReading_; }
  void SetNavigationAction(std::function<void(bool)> action) { navigationAction_ = std::move(action); }

  // ArgumentNullException ("page").
  void ReadPage(Pages::BookPage* page);
  // ArgumentNullException ("pageText").
  void ReadSentence(Pages::BookPageText* pageText);
  // ArgumentNullException ("pageText"), ArgumentOutOfRangeException ("wordIndex").
  void ReadWord(Pages::BookPageText* pageText, int wordIndex);
  void StopReading(int channel);
  void StopReadingGame() { StopReading(sentenceSoundId_); }
  void StopReadingAll();
  void PlaySoundPart(const std::shared_ptr<Engine::AudioClip>& clip, float start, float end);

  // The reading state, for tests.
  Pages::BookPage* ReadingPage() const { return readingPage_.Get(); }
  Pages::BookPageText* ReadingPageText() const { return readingPageText_.Get(); }
  int ReadingSentenceIndex() const { return readingSentenceIndex_; }
  float SentenceLength() const { return sentenceLength_; }
  int LastHighlightIndex() const { return lastHighlightIndex_; }

  // The frame step for `deltaTime`.
  void Advance(float deltaTime);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;

 private:
  void StartSentence();
  void StopReadingState();

  bool isReading_ = false;
  Engine::Ref<Pages::BookPage> readingPage_;
  int readingSentenceIndex_ = -1;
  Engine::Ref<Pages::BookPageText> readingPageText_;
  float sentenceTimer_ = 0;
  float sentenceLength_ = 0;
  int currentWordIndex_ = -1;
  int lastHighlightIndex_ = -1;
  int sentenceSoundId_ = 0;
  int wordSoundId_ = 0;
  std::function<void(bool)> navigationAction_;
};

}  // namespace VeskBook2::Narration
