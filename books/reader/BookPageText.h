#pragma once
// A sentence block on a book page: a UI text whose sentence is split into words with their
// on-screen areas, each word lit by colour ranges handed to the text's effect. A tap on a word
// reads it. Positions of colour ranges count visible characters: tags and the single spaces
// between words do not count, punctuation does.
#include <functional>
#include <string>
#include <vector>

#include "books/reader/BookTextEffects.h"
#include "books/reader/IPageObject.h"
#include "books/reader/NarratorSentence.h"
#include "platform/input/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace VeskBook2::Pages {

class BookPageText : public Engine::MonoBehaviour, public IPageObject, public Engine::IPointerClickHandler {
 public:
  using ColorRegion = BookTextEffects::ColorRegion;
  static constexpr char DefaultSplitCharacters[10] = {' ', '"', '?', '!', ',', '.', '\r', '\n', '\t', '\v'};

  struct Word {
    int startIndex = 0, endIndex = 0;
    Engine::Rect area;
    int Length() const { return endIndex - startIndex + 1; }
    // The substring of the word's length at its start.
    std::string GetWordText(const std::string& sentence) const;
  };
  struct WordColor {
    int wordIndex = 0;
    bool overrideRegularColors = false, overrideHighlightColors = false;
    Engine::Color textColor, outlineColor, highlightTextColor, highlightOutlineColor;
  };
  struct WordHighlightEvent {
    int wordIndex = 0;
    std::function<void()> beginHighlightEvent, endHighlightEvent;
  };

  // Set in the template, before the component wakes.
  const std::string& NarratorText() const { return narratorText_; }
  void SetNarratorText(const char* text) { narratorText_ = text ? text : ""; }
  Narration::NarratorSentence& NarratorSentence() { return narratorSentence_; }
  void SetNarratorSentence(const Narration::NarratorSentence* sentence);
  void SetExtraSplitCharacters(const char* characters) {
    extraSplitCharacters_ = characters ? characters : "";
  }
  Engine::Color textColor = Engine::Color::white();
  Engine::Color outlineColor = Engine::Color(0.2274f, 0.4392f, 0.7529f, 0.2274f);
  Engine::Color highlightTextColor = Engine::Color(0.1451f, 0.1372f, 0.4823f, 1);
  Engine::Color highlightOutlineColor = Engine::Color::white();
  std::vector<WordColor> wordColors;
  std::vector<WordHighlightEvent> wordHighlightEvents;

  const std::vector<Word>& Words() const { return words_; }
  const std::vector<ColorRegion>& DefaultColorRegions() const { return defaultColorRegions_; }
  int PreviousHighlightIndex() const { return previousHighlightIndex_; }
  BookTextEffects* TextEffects() const { return textEffects_.Get(); }
  Engine::Text* Text() const { return text_.Get(); }

  void HighlightWord(int wordIndex, bool forced);
  void ClearHighlighting() { HighlightWord(-1, false); }
  int WordCount() const;
  bool IsSplitCharacter(char c) const;
  void UnloadAssets() { narratorSentence_.Unload(); }
  // The first word whose area holds the point (in the text's local space), or -1.
  int WordAt(Engine::Vector2 localPoint) const;

  void Load() override;
  Engine::Routine LoadAsync(bool loadConcurrently) override;
  void Unload() override;
  void EnableEditorPreview() override;
  void DisableEditorPreview() override;
  void PrepareForBuild() override { DisableEditorPreview(); }
  void OnPointerClick(Engine::PointerEventData& eventData) override;

  // The words of a text, as the split finds them (for tests and benchmarks): `layout` gives
  // each character's area in the normalised text.
  static std::vector<Word> SplitWords(std::string& narratorText, const Engine::Text* text,
                                      Engine::Vector2 size);

 protected:
  void Awake() override;
  void OnDestroy() override { UnloadAssets(); }

 private:
  void BuildColorRegions();
  void RunEvent(int wordIndex, bool begin);

  Engine::Ref<Engine::RectTransform> rectTransform_;
  Engine::Ref<Engine::Text> text_;
  Engine::Ref<BookTextEffects> textEffects_;
  std::string narratorText_ = "Text";
  Narration::NarratorSentence narratorSentence_;
  std::string extraSplitCharacters_;
  std::vector<char> wordSplitCharacters_;
  std::vector<Word> words_;
  int previousHighlightIndex_ = -1;
  std::vector<ColorRegion> defaultColorRegions_, highlightColorRegions_;
};

}  // namespace VeskBook2::Pages
