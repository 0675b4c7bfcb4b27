/*
 * Drives a reading by a timer of its own, not by asking the sound whether it has ended. ReadPage,
 * ReadSentence and ReadWord end a running reading, set up the state and start the sound; Update
 * then feeds Advance, which lights words, moves on to the page's next text or ends the reading. A
 * null readingPage_ means that no text follows, and a currentWordIndex_ of -1 switches the word
 * timings off.
 */
#include "books/reader/Narrator.h"

#include "books/reader/AnimationBase.h"
#include "books/reader/Book.h"
#include "books/reader/BookPage.h"
#include "books/reader/BookPageText.h"
#include "books/reader/BookSoundManager.h"
#include "engine/debug/Debug.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/PerWorld.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"

namespace VeskBook2::Narration {

namespace {

Engine::PerWorld<Engine::Ref<Narrator>> current;
constexpr const char* kPartError =
    "Attempted to play a part of an audio clip when reading a word with the narrator. This is not yet "
    "supported.";

}  // namespace

Narrator* Narrator::Current() { return current->Get(); }

// The first narrator enabled holds the place. A later one does not take it over, and its OnDisable
// leaves the holder alone.
void Narrator::OnEnable() {
  if (!*current) *current = this;
}

void Narrator::OnDisable() {
  if (current->Get() == this) *current = nullptr;
}

void Narrator::OnDestroy() { BookSoundManager::StopSoundAll(); }

void Narrator::ReadPage(Pages::BookPage* page) {
  if (!page) throw Engine::ArgumentNullException("page");
  if (isReading_) StopReading(sentenceSoundId_);
  readingPage_ = page;
  isReading_ = true;
  readingSentenceIndex_ = 0;
  const auto& texts = page->PageTexts();
  if (!texts.empty() && texts[0]) {
    readingPageText_ = texts[0].Get();
    StartSentence();
  } else {
    readingPageText_ = nullptr;
  }
  for (auto* animation : page->gameObject()->GetComponentsInChildren<Animation::AnimationBase>(false))
    if (animation->playOnStart) animation->Play();
}

// Restarts the timer and the word tracking for readingPageText_, which the caller must have set. A
// clip of 3 s with the default pause gives a length of 5; without a clip the length is 0, so the
// next Advance that is not held up by a game moves on at once.
void Narrator::StartSentence() {
  sentenceTimer_ = 0;
  currentWordIndex_ = 0;
  lastHighlightIndex_ = -1;
  auto* text = readingPageText_.Get();
  const auto& clip = text ? text->NarratorSentence().AudioClip() : nullptr;
  if (clip) {
    sentenceSoundId_ = BookSoundManager::PlayClip(clip, 0.5f);
    sentenceLength_ = clip->length() + delayBetweenSentences;
  } else {
    sentenceLength_ = 0;
  }
}

void Narrator::ReadSentence(Pages::BookPageText* pageText) {
  if (!pageText) throw Engine::ArgumentNullException("pageText");
  if (isReading_) StopReading(sentenceSoundId_);
  isReading_ = true;
  readingPage_ = nullptr;
  readingPageText_ = pageText;
  readingSentenceIndex_ = -1;
  StartSentence();
}

void Narrator::ReadWord(Pages::BookPageText* pageText, int wordIndex) {
  if (!pageText) throw Engine::ArgumentNullException("pageText");
  int count = pageText->NarratorSentence().WordCount();
  // Checked before any state changes, so a bad index leaves a running reading as it was.
  if (wordIndex < 0 || wordIndex >= count)
    throw Engine::ArgumentOutOfRangeException("wordIndex", std::to_string(wordIndex));
  if (isReading_) {
    StopReadingState();
    BookSoundManager::StopSound(sentenceSoundId_);
    BookSoundManager::StopSound(wordSoundId_);
  }
  sentenceTimer_ = 0;
  isReading_ = true;
  // Keeps Advance out of the sentence's word timings, which would otherwise move the highlight
  // away from the tapped word.
  currentWordIndex_ = -1;
  readingPage_ = nullptr;
  readingPageText_ = pageText;
  readingSentenceIndex_ = -1;
  pageText->HighlightWord(wordIndex, false);
  const auto& clip = pageText->NarratorSentence().GetWord(wordIndex).AudioClip();
  if (clip) {
    wordSoundId_ = BookSoundManager::PlayClip(clip, 0);
    sentenceLength_ = clip->length() + delayBetweenSentences;
  } else {
    Debug::LogError(kPartError);
  }
}

void Narrator::PlaySoundPart(const std::shared_ptr<Engine::AudioClip>&, float, float) {
  Debug::LogError(kPartError);
}

// Resets the state but stops no sound; that is left to the callers. The highlight is cleared while
// the text is still known, before the reference is dropped.
void Narrator::StopReadingState() {
  isReading_ = false;
  readingPage_ = nullptr;
  readingSentenceIndex_ = -1;
  currentWordIndex_ = -1;
  lastHighlightIndex_ = -1;
  if (auto* text = readingPageText_.Get()) text->ClearHighlighting();
  readingPageText_ = nullptr;
}

void Narrator::StopReading(int channel) {
  if (!isReading_) return;
  StopReadingState();
  BookSoundManager::StopSound(channel);
}

void Narrator::StopReadingAll() { BookSoundManager::StopSoundAll(); }

void Narrator::Update() { Advance(Engine::Time::deltaTime()); }

void Narrator::Advance(float deltaTime) {
  if (!isReading_) return;
  auto* book = Books::Book::Instance();
  // Returns before the timer grows, so after the game the reading goes on from the same point.
  if (book && book->isGame) return;
  sentenceTimer_ += deltaTime;
  auto* text = readingPageText_.Get();
  if (sentenceTimer_ >= sentenceLength_) {
    if (text) text->ClearHighlighting();
    if (auto* page = readingPage_.Get()) {
      const auto& texts = page->PageTexts();
      int next = readingSentenceIndex_ + 1;
      // A null entry ends the page just as the end of the list does; the texts after it are not
      // read.
      if (next < static_cast<int>(texts.size()) && texts[next]) {
        readingSentenceIndex_ = next;
        readingPageText_ = texts[next].Get();
        StartSentence();
        return;
      }
    }
    // A lone sentence or word also gets here, since it has no page. Without a book the action is
    // not called.
    if (book && !book->CheckPostGame() && navigationAction_) navigationAction_(true);
    StopReading(sentenceSoundId_);
    return;
  }
  Books::Book::AddNarrationTime(deltaTime);
  if (!text || currentWordIndex_ == -1) return;
  const auto& words = text->NarratorSentence().Words();
  // One frame can pass several words. With words at 1.6 to 2.0 and 2.1 to 2.2, a timer that jumps
  // to 2.6 lights and clears both in turn. The start time is inclusive and the end time exclusive,
  // and in a gap between words the loop stops with none lit.
  while (currentWordIndex_ < static_cast<int>(words.size())) {
    const auto& word = words[currentWordIndex_];
    if (sentenceTimer_ < word.StartTime()) break;
    // Lights a word once, not again on every frame that falls within it.
    if (lastHighlightIndex_ != currentWordIndex_) {
      text->HighlightWord(currentWordIndex_, false);
      lastHighlightIndex_ = currentWordIndex_;
    }
    if (sentenceTimer_ < word.EndTime()) break;
    text->ClearHighlighting();
    ++currentWordIndex_;
  }
}

}  // namespace VeskBook2::Narration
