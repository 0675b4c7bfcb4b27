/*
 * Tests the narrator on scene objects built in code, with generated clips of known length, so that
 * each expected time is the clip length plus the default pause of 2 s. The fixture sets up the
 * sound objects and one narrator, and Page builds a page with one text per clip. Most timed tests
 * step the whole world, while the word test calls Advance itself to control the exact number of
 * frames. The fixture adds no Book component. The page preview and the construction of a sentence
 * are tested here too.
 */
#include "books/reader/Narrator.h"

#include <gtest/gtest.h>

#include "books/reader/AnimationBase.h"
#include "books/reader/BookPage.h"
#include "books/reader/BookPageText.h"
#include "books/reader/BookSoundManager.h"
#include "books/reader/TestScenes.h"
#include "engine/sound/SoundManager.h"
#include "platform/assets/Resources.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/WorldTest.h"

namespace VeskBook2::Narration {
namespace {

using Word = NarratorSentence::Word;
constexpr const char* kPrefix = "Assets/AssetBundle/Books/Resources/";

class NarratorTest : public Engine::TestWorld {
 protected:
  void SetUp() override {
    TestWorld::SetUp();
    auto* sounds = Engine::GameObject::Create("SoundManager");
    sounds->AddComponent<Engine::AudioSource>();
    sounds->AddComponent<SoundManager>();
    auto* bookObject = Engine::GameObject::Create("Book");
    bookObject->AddComponent<BookSoundManager>();
    narrator = bookObject->AddComponent<Narrator>();
    Step();
  }
  // A page of texts whose clips last `seconds` each, loaded unless `load` is false.
  Pages::BookPage* Page(const std::vector<float>& seconds, std::vector<std::vector<Word>> words = {},
                        bool load = true) {
    auto* root = Engine::GameObject::Create("Page");
    // Kept inactive while it is put together, so that the page is switched on with its texts
    // already set.
    root->SetActive(false);
    root->AddComponent<Engine::RectTransform>();
    auto* page = root->AddComponent<Pages::BookPage>();
    std::vector<Engine::Ref<Pages::BookPageText>> texts;
    for (size_t i = 0; i < seconds.size(); ++i) {
      std::string clip = "narration/clip" + std::to_string(serial++);
      // At 1000 samples a second, 3 s become 3000 samples.
      Engine::Resources::Register(
          clip, Engine::AudioClip::Create(clip, static_cast<int>(seconds[i] * 1000), 1, 1000));
      auto* object = Engine::GameObject::Create("Text", root->transform());
      object->AddComponent<Engine::RectTransform>()->SetSizeDelta({1000, 100});
      object->AddComponent<Engine::Text>();
      object->AddComponent<Pages::BookTextEffects>();
      auto* text = object->AddComponent<Pages::BookPageText>();
      text->SetNarratorText("one two three");
      // The link holds the full asset path, but the clip is registered without the prefix and the
      // extension. The two must keep matching, or the page loads no clip.
      Assets::AudioAssetLink link(std::string(kPrefix) + clip + ".wav");
      NarratorSentence sentence(&link, i < words.size() ? words[i] : std::vector<Word>{});
      text->SetNarratorSentence(&sentence);
      texts.emplace_back(text);
    }
    page->SetPageTexts(texts);
    root->SetActive(true);
    if (load) page->LoadPage();
    return page;
  }
  Narrator* narrator = nullptr;
  // Numbers the clips, so that two pages in one test do not register theirs under the same name.
  int serial = 0;
};

TEST_F(NarratorTest, PageOfTwoSentencesReadsEachWithItsPause) {
  Engine::LogCapture log;
  auto* page = Page({3, 4});
  bool shown = false;
  narrator->SetNavigationAction([&](bool show) { shown = show; });
  narrator->ReadPage(page);
  // 3 s of clip and 2 s of pause. The second text has 4 + 2 = 6 s, so the page ends at about 11 s
  // in all; the checks around that end fall at 10.85 s and 11.15 s.
  EXPECT_FLOAT_EQ(narrator->SentenceLength(), 5);
  StepSeconds(4.95f, 0.1f);
  EXPECT_EQ(narrator->ReadingSentenceIndex(), 0);
  StepSeconds(0.1f, 0.1f);
  EXPECT_EQ(narrator->ReadingSentenceIndex(), 1);
  EXPECT_FLOAT_EQ(narrator->SentenceLength(), 6);
  StepSeconds(5.8f, 0.1f);
  EXPECT_TRUE(narrator->IsReading());
  StepSeconds(0.3f, 0.1f);
  EXPECT_FALSE(narrator->IsReading());
  // Without a book the reading only stops (the book decides between its game and its buttons).
  EXPECT_FALSE(shown);
}

TEST_F(NarratorTest, WordsAreLitBetweenTheirTimes) {
  auto* page = Page({3}, {{Word(1.0f, 1.5f), Word(1.6f, 2.0f), Word(2.1f, 2.2f)}});
  auto* text = page->PageTexts()[0].Get();
  narrator->ReadPage(page);
  struct Case {
    int frames;  // of 0.1 s, from the start
    int lit;
  };
  int done = 0;
  // `done` carries over from case to case, so all of them follow one reading. Word 0 lasts from
  // 1.0 to 1.5: it is lit at frames 10 and 14 and out at 15, which falls in the gap before word 1
  // starts at 1.6.
  for (auto [frames, lit] : {Case{9, -1}, Case{10, 0}, Case{14, 0}, Case{15, -1}, Case{16, 1}}) {
    for (; done < frames; ++done) narrator->Advance(0.1f);
    EXPECT_EQ(text->PreviousHighlightIndex(), lit) << frames;
  }
  // One long frame passes the last two words: it ends on none lit.
  narrator->Advance(1.0f);
  // The timer has gone from 1.6 to 2.6, past both end times but short of the 5 s that end the
  // sentence, so it is the word loop that cleared the highlight.
  EXPECT_EQ(text->PreviousHighlightIndex(), -1);
}

TEST_F(NarratorTest, TappedWordEndsThePageReading) {
  auto* page = Page({3}, {{Word(0, 1), Word(1, 2), Word(2, 3)}});
  auto* text = page->PageTexts()[0].Get();
  narrator->ReadPage(page);
  StepSeconds(0.5f, 0.1f);
  Engine::LogCapture log;
  // These words have timings but no recording of their own, so ReadWord logs an error instead of
  // playing. The word is still lit, because the highlight is set before the clip is looked at.
  narrator->ReadWord(text, 1);
  EXPECT_FALSE(narrator->ReadingPage());
  EXPECT_EQ(text->PreviousHighlightIndex(), 1);
  EXPECT_TRUE(
      log.Contains("Attempted to play a part of an audio clip when reading a word with the narrator."));
  // With three words, 3 is the first index out of range.
  EXPECT_THROW(narrator->ReadWord(text, 3), Engine::ArgumentOutOfRangeException);
  EXPECT_THROW(narrator->ReadWord(nullptr, 0), Engine::ArgumentNullException);
  EXPECT_THROW(narrator->ReadPage(nullptr), Engine::ArgumentNullException);
}

// With no text there is no sentence to start, and the length of a fresh narrator is still 0, so
// the first frame ends the reading. The action is not called, since there is no book.
TEST_F(NarratorTest, PageWithoutTextsEndsAtOnce) {
  auto* page = Page({});
  int calls = 0;
  narrator->SetNavigationAction([&](bool) { ++calls; });
  narrator->ReadPage(page);
  Step();
  EXPECT_FALSE(narrator->IsReading());
  EXPECT_EQ(calls, 0);
}

TEST_F(NarratorTest, SentenceClipsPlayOnBookChannels) {
  auto* page = Page({3});
  narrator->ReadPage(page);
  // Nothing else plays in this test, so the sentence is expected on the first channel.
  // StopReadingGame passes on the channel the narrator remembers, and the caller need not know it.
  EXPECT_FALSE(BookSoundManager::IsFree(0));
  narrator->StopReadingGame();
  EXPECT_TRUE(BookSoundManager::IsFree(0));
  EXPECT_FALSE(narrator->IsReading());
}

// The page preview finds the first page under its parent (inside the parent's first child before
// the parent's own children), loads it, reads it once after a second, and again on Restart.
TEST_F(NarratorTest, PagePreviewLoadsTheFirstPageAndReadsItOnceASecondLater) {
  // Both pages start unloaded, so that any loading seen below is the preview's own work.
  auto* page = Page({1}, {}, false);
  auto* later = Page({1}, {}, false);
  auto* holder = Engine::GameObject::Create("Pages");
  auto* inner = Engine::GameObject::Create("Inner", holder->transform());
  // A child without a page, placed ahead of the wanted one: the search has to go past it. `later`
  // hangs directly under the holder and must lose to the page inside `inner`.
  Engine::GameObject::Create("Cover", inner->transform());
  page->transform()->SetParent(inner->transform(), false);
  later->transform()->SetParent(holder->transform(), false);
  auto* object = Engine::GameObject::Create("Preview");
  // Inactive until `parent` is set, because the checks right after activation expect the page to
  // be found and loaded by then.
  object->SetActive(false);
  auto* own = object->AddComponent<Narrator>();
  auto* preview = object->AddComponent<TestScenes>();
  preview->parent = holder->transform();
  object->SetActive(true);
  EXPECT_EQ(preview->page.Get(), page);
  EXPECT_EQ(preview->narrator(), own);
  EXPECT_TRUE(page->IsLoaded());
  EXPECT_FALSE(later->IsLoadingOrLoaded());
  // 0.85 s is still within the preview's one-second wait; the next step brings the total to 1.05
  // s, just past it.
  StepSeconds(0.85f, 0.1f);
  EXPECT_FALSE(own->IsReading());
  StepSeconds(0.2f, 0.1f);
  EXPECT_TRUE(own->IsReading());
  EXPECT_EQ(own->ReadingPage(), page);
  // One clip of 1 s and its 2 s pause: read once, not again.
  StepSeconds(4, 0.1f);
  EXPECT_FALSE(own->IsReading());
  preview->Restart();
  EXPECT_TRUE(own->IsReading());
}

// Without a page under the parent the page set in the scene is the one read.
TEST_F(NarratorTest, PagePreviewFallsBackToItsOwnPage) {
  auto* page = Page({1}, {}, false);
  auto* holder = Engine::GameObject::Create("Pages");
  // The holder's one child carries no page, so the search finds nothing and the page assigned
  // below has to stay.
  Engine::GameObject::Create("Cover", holder->transform());
  auto* object = Engine::GameObject::Create("Preview");
  object->SetActive(false);
  object->AddComponent<Narrator>();
  auto* preview = object->AddComponent<TestScenes>();
  preview->parent = holder->transform();
  preview->page = page;
  object->SetActive(true);
  EXPECT_EQ(preview->page.Get(), page);
  EXPECT_TRUE(page->IsLoaded());
  // Just past the one-second wait, as in the test above.
  StepSeconds(1.1f, 0.1f);
  EXPECT_TRUE(preview->narrator()->IsReading());
}

TEST(NarratorSentenceTest, Construction) {
  EXPECT_THROW(NarratorSentence(nullptr, {}), Engine::ArgumentNullException);
  // The clip is never loaded here, so the path need not lead to anything.
  Assets::AudioAssetLink link("x.wav");
  NarratorSentence sentence(&link, {Word(0, 1)});
  EXPECT_EQ(sentence.WordCount(), 1);
  // One word, so index 1 is already outside.
  EXPECT_THROW(sentence.GetWord(1), Engine::ArgumentOutOfRangeException);
}

}  // namespace
}  // namespace VeskBook2::Narration
