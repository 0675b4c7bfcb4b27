/*
 * Shows a sentence on a book page, splits it into words that can be coloured, highlighted and
 * tapped, and loads the narration that goes with it. Awake normalizes the text, measures it and
 * builds the words; the colour regions come after, because they index into those words.
 * HighlightWord combines the default regions with the current word and hands them to the text
 * effects, while a click is mapped through the word areas to an index for the narrator. Loading
 * and unloading switch the displayed text and the narration but leave the words in place.
 */
#include "books/reader/BookPageText.h"

#include <algorithm>
#include <regex>

#include "books/reader/Narrator.h"
#include "engine/debug/Debug.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Utf8.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/TextGenerator.h"

namespace VeskBook2::Pages {

namespace {

using U32 = std::u32string;

// Works in whole code points, so that an index means one character however many bytes it takes in
// UTF-8.
U32 Decode(std::string_view text) {
  U32 out;
  for (size_t pos = 0; pos < text.size();) out.push_back(Engine::Utf8::Decode(text, pos));
  return out;
}

std::string Encode(const U32& text) {
  std::string out;
  for (char32_t c : text) Engine::Utf8::Append(out, c);
  return out;
}

// The search resumes behind each replacement, so one pass does not collapse a long run: four
// spaces become two, which is why Clean repeats the call. The searched text must not be empty, as
// it would match everywhere.
void ReplaceAll(U32& text, const U32& what, const U32& with) {
  for (auto at = text.find(what); at != U32::npos; at = text.find(what, at + with.size()))
    text.replace(at, what.size(), with);
}

// Double spaces collapsed, a lone space emptied, the ends trimmed of spaces.
U32 Clean(U32 text) {
  while (text.find(U"  ") != U32::npos) ReplaceAll(text, U"  ", U" ");
  if (text == U" ") return {};
  auto first = text.find_first_not_of(U' ');
  if (first == U32::npos) return {};
  auto last = text.find_last_not_of(U' ');
  return text.substr(first, last - first + 1);
}

// Decides what survives into the tokens: ASCII letters and digits, Hangul syllables, whitespace,
// apostrophes, hyphens and two marks. Other punctuation is dropped, so "Hello, world!" yields the
// tokens Hello and world.
bool IsTokenCharacter(char32_t c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
         (c >= 0xAC00 && c <= 0xD7A3) || c == '|' || c == '^' || c == ' ' || c == '\t' || c == '\n' ||
         c == '\r' || c == '\v' || c == '\f' || c == '\'' || c == 0x2019 || c == '-';
}

const std::regex& TagPattern() {
  // Matches tags such as <b>, </b> and <size=20>; a value after the equals sign can only be
  // digits. The pattern is static so that it is compiled once.
  static const std::regex pattern(R"(<(\w*|/)(=|\w*)(\d*|)>)");
  return pattern;
}

}  // namespace

std::string BookPageText::Word::GetWordText(const std::string& sentence) const {
  // A negative start is raised to 0 first, because the cast to size_t would turn it into a huge
  // offset.
  return Engine::Utf8::Substring(sentence, static_cast<size_t>(std::max(startIndex, 0)),
                                 static_cast<size_t>(Length()));
}

// Stores a copy, so the caller's sentence need not outlive the call; null throws.
void BookPageText::SetNarratorSentence(const Narration::NarratorSentence* sentence) {
  if (!sentence) throw Engine::ArgumentNullException("value");
  narratorSentence_ = *sentence;
}

void BookPageText::Awake() {
  rectTransform_ = dynamic_cast<Engine::RectTransform*>(transform());
  text_ = GetComponent<Engine::Text>();
  textEffects_ = GetComponent<BookTextEffects>();
  if (text_) text_->SetColor(textColor);
  if (textEffects_) textEffects_->SetupDefaultColors(textColor, outlineColor);
  wordSplitCharacters_.assign(std::begin(DefaultSplitCharacters), std::end(DefaultSplitCharacters));
  for (char c : extraSplitCharacters_)
    if (std::find(wordSplitCharacters_.begin(), wordSplitCharacters_.end(), c) == wordSplitCharacters_.end())
      wordSplitCharacters_.push_back(c);
  Engine::Vector2 size = rectTransform_ ? rectTransform_->rect().size() : Engine::Vector2();
  // Must precede BuildColorRegions, which checks word indices against this list. The call also
  // rewrites narratorText_ in its normalized form, the one Load later displays.
  words_ = SplitWords(narratorText_, text_.Get(), size);
  BuildColorRegions();
}

// Changes narratorText in place, then walks the shown text and the tokens side by side. The shown
// text gives each word its area, the plain text without tags gives its indices. Without a text
// component nothing is measured: the areas keep their default rectangle, but the words are still
// found.
std::vector<BookPageText::Word> BookPageText::SplitWords(std::string& narratorText, const Engine::Text* text,
                                                         Engine::Vector2 size) {
  // 1. The shown text: no trailing spaces, no space before a line feed, no carriage returns.
  U32 normal = Decode(narratorText);
  while (!normal.empty() && normal.back() == U' ') normal.pop_back();
  ReplaceAll(normal, U" \n", U"\n");
  std::replace(normal.begin(), normal.end(), U'\r', U' ');
  narratorText = Encode(normal);

  // 2. Where each character lies.
  Engine::TextGenerator generator;
  std::vector<Engine::UICharInfo> characters;
  std::vector<Engine::UILineInfo> lines;
  if (text) {
    generator.Populate(narratorText, text->GetGenerationSettings(size));
    characters = generator.characters();
    lines = generator.lines();
  }

  // 3. The plain text and 4. its tokens.
  U32 plain = Decode(std::regex_replace(narratorText, TagPattern(), ""));
  // Line feeds become spaces so that the last word of one line and the first of the next remain
  // separate tokens.
  std::replace(plain.begin(), plain.end(), U'\n', U' ');
  plain = Clean(plain);
  U32 kept;
  for (char32_t c : plain)
    if (IsTokenCharacter(c)) kept.push_back(c);
  std::vector<U32> tokens;
  for (size_t start = 0; start <= kept.size();) {
    auto end = kept.find(U' ', start);
    if (end == U32::npos) end = kept.size();
    // Dropped punctuation can leave two spaces in a row, as "a & b" does; the empty piece between
    // them is no token.
    if (end > start) tokens.push_back(kept.substr(start, end - start));
    start = end + 1;
  }

  // Adds up the character widths from i to j, starting at the left edge of character i. The line
  // is the last one that starts at or before i, and y is its bottom edge.
  auto area = [&](size_t i, size_t j) {
    Engine::Rect rect;
    if (i < characters.size()) rect.x = characters[i].cursorPos.x;
    for (size_t k = i; k <= j && k < characters.size(); ++k) rect.width += characters[k].charWidth;
    const Engine::UILineInfo* line = nullptr;
    for (auto& candidate : lines)
      if (candidate.startCharIdx <= static_cast<int>(i)) line = &candidate;
    if (line) {
      rect.y = line->topY - line->height;
      rect.height = line->height;
    }
    return rect;
  };

  // 5. Each span of the shown text matched with its token(s) and its place in the plain text.
  std::vector<Word> words;
  // p is the position in the shown text, t the current token and s the place in the plain text
  // where the next search begins.
  size_t p = 0, t = 0, s = 0;
  while (t < tokens.size()) {
    size_t spanStart = 0, spanEnd = 0;
    bool found = false;
    while (p < normal.size() && !found) {
      // A tagged span runs from behind the first '>' to before the last '<' seen ahead of the
      // second '>'. In "<b>cat</b>" the closes are at 2 and 9 and the inner '<' is at 6, so the
      // span is 3 to 5 and p stops at 9.
      if (normal[p] == U'<') {
        int closes = 0;
        size_t k = p + 1;
        spanStart = spanEnd = p;
        for (; k < normal.size(); ++k) {
          if (normal[k] == U'>') {
            if (++closes == 1) spanStart = k + 1;
            if (closes == 2) break;
          } else if (normal[k] == U'<') {
            spanEnd = k - 1;
          }
        }
        // A tag that never closes ends the split: the words found so far stay.
        if (closes < 2) return words;
        p = k;
        found = true;
      } else if (normal.compare(p, tokens[t].size(), tokens[t]) == 0) {
        spanStart = p;
        spanEnd = p + tokens[t].size() - 1;
        p += tokens[t].size();
        found = true;
      } else {
        ++p;
      }
    }
    // A token that the shown text does not hold verbatim ends the split too.
    if (!found) return words;
    U32 raw = spanEnd >= spanStart ? normal.substr(spanStart, spanEnd - spanStart + 1) : U32();
    U32 w = Clean(raw);
    // An empty tag pair uses up no token. The loop still advances, because p has already moved to
    // the closing '>'.
    if (w.empty()) continue;
    // A tagged span may hold several words and becomes one Word: "big cat" has one space and so
    // takes two tokens.
    size_t n = static_cast<size_t>(std::count(raw.begin(), raw.end(), U' ')) + 1;
    size_t a = plain.find(w, s);
    if (a == U32::npos) return words;
    Word word;
    // Indices leave out the spaces, and t is the number of spaces before the word. In "The cat
    // sat", cat is found at 4 with t = 1, giving start 3 and an inclusive end of 7 - 1 - 1 = 5,
    // its place in "Thecatsat".
    word.startIndex = static_cast<int>(a) - static_cast<int>(t);
    word.endIndex = static_cast<int>(a + w.size()) - static_cast<int>(t) - static_cast<int>(n);
    word.area = area(spanStart, spanEnd);
    words.push_back(word);
    p = p + 1;
    // Moving the search start forward lets a repeated word find its next occurrence instead of the
    // first one again.
    s = a + w.size() - n + 1;
    t += n;
  }
  return words;
}

// Turns the authored word colours into the regions shown while nothing is highlighted. Entries
// with an index outside the words are logged and skipped; with three words, index 3 is reported
// against the range 0-2.
void BookPageText::BuildColorRegions() {
  defaultColorRegions_.clear();
  int count = static_cast<int>(words_.size());
  for (size_t i = 0; i < wordColors.size(); ++i) {
    const auto& entry = wordColors[i];
    if (entry.wordIndex < 0 || entry.wordIndex >= count) {
      Debug::LogError(
          Engine::Format("Word color at index {0} was referring to a word outside of the region: {1} (0-{2})",
                         static_cast<int>(i), entry.wordIndex, count - 1));
      continue;
    }
    if (entry.overrideRegularColors) {
      const auto& word = words_[entry.wordIndex];
      defaultColorRegions_.emplace_back(word.startIndex, word.endIndex, entry.textColor, entry.outlineColor);
    }
  }
  std::stable_sort(defaultColorRegions_.begin(), defaultColorRegions_.end());
  // The extra slot is for a highlighted word that has no default region, so HighlightWord never
  // has to grow the list.
  highlightColorRegions_.assign(defaultColorRegions_.size() + 1, ColorRegion());
  // Forced, because -1 may already be the previous index and the defaults must still reach the
  // text effects.
  HighlightWord(-1, true);
}

// Runs the first entry for the word only; later entries with the same index are ignored, even if
// the first has no callback set.
void BookPageText::RunEvent(int wordIndex, bool begin) {
  for (auto& event : wordHighlightEvents)
    if (event.wordIndex == wordIndex) {
      auto& call = begin ? event.beginHighlightEvent : event.endHighlightEvent;
      if (call) call();
      return;
    }
}

// An index outside the words clears the highlight and restores the default regions. On a change of
// word, the old word's end event runs before the new word's begin event. A forced call for the
// same word repeats its begin event without an end event.
void BookPageText::HighlightWord(int wordIndex, bool forced) {
  if (!forced && wordIndex == previousHighlightIndex_) return;
  int previous = previousHighlightIndex_;
  auto* effects = textEffects_.Get();
  if (wordIndex < 0 || wordIndex >= static_cast<int>(words_.size())) {
    if (effects)
      effects->SetColorRegions(defaultColorRegions_, static_cast<int>(defaultColorRegions_.size()));
    if (previous >= 0) RunEvent(previous, false);
  } else {
    const auto& word = words_[wordIndex];
    Engine::Color text = highlightTextColor, outline = highlightOutlineColor;
    // There is no early exit, so the last matching entry decides the colours.
    for (auto& entry : wordColors)
      if (entry.wordIndex == wordIndex && entry.overrideHighlightColors) {
        text = entry.highlightTextColor;
        outline = entry.highlightOutlineColor;
      }
    // Starting again from the defaults wipes the previous highlight, which may have recoloured or
    // reordered this list.
    std::copy(defaultColorRegions_.begin(), defaultColorRegions_.end(), highlightColorRegions_.begin());
    int defaults = static_cast<int>(defaultColorRegions_.size());
    bool authored = false;
    for (int i = 0; i < defaults; ++i)
      if (highlightColorRegions_[i].startIndex == word.startIndex) {
        highlightColorRegions_[i].textColor = text;
        highlightColorRegions_[i].outlineColor = outline;
        authored = true;
        break;
      }
    if (effects) {
      if (authored) {
        // The count leaves out the extra slot, which can still hold a region from an earlier call.
        effects->SetColorRegions(highlightColorRegions_, defaults);
      } else {
        highlightColorRegions_[defaults] = ColorRegion(word.startIndex, word.endIndex, text, outline);
        // Starts differ here (a region at the word's start took the other branch): an unstable sort,
        // which needs no scratch memory, orders them the same.
        std::sort(highlightColorRegions_.begin(), highlightColorRegions_.end());
        effects->SetColorRegions(highlightColorRegions_, defaults + 1);
      }
    }
    if (previous >= 0 && previous != wordIndex) RunEvent(previous, false);
    RunEvent(wordIndex, true);
  }
  previousHighlightIndex_ = wordIndex;
}

// Counts runs of characters between default split characters, in the text with its tags. The extra
// split characters play no part, so the result can differ from the size of words_.
int BookPageText::WordCount() const {
  std::string spaced = narratorText_;
  for (char& c : spaced)
    if (std::find(std::begin(DefaultSplitCharacters), std::end(DefaultSplitCharacters), c) !=
        std::end(DefaultSplitCharacters))
      c = ' ';
  int count = 0;
  bool inWord = false;
  for (char c : spaced) {
    if (c != ' ' && !inWord) ++count;
    inWord = c != ' ';
  }
  return count;
}

bool BookPageText::IsSplitCharacter(char c) const {
  return std::find(wordSplitCharacters_.begin(), wordSplitCharacters_.end(), c) != wordSplitCharacters_.end();
}

// Edges count as inside, and where areas touch or overlap the earlier word wins. Returns -1 when
// no word is hit.
int BookPageText::WordAt(Engine::Vector2 local) const {
  for (size_t i = 0; i < words_.size(); ++i) {
    const auto& r = words_[i].area;
    if (local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax())
      return static_cast<int>(i);
  }
  return -1;
}

void BookPageText::OnPointerClick(Engine::PointerEventData& eventData) {
  auto* narrator = Narration::Narrator::Current();
  if (!narrator || !rectTransform_) return;
  // An overlay canvas is converted without a camera; the other render modes need the one the
  // canvas is seen through.
  const Engine::Camera* camera = nullptr;
  if (auto* canvas = text_ ? text_->canvas() : nullptr;
      canvas && canvas->renderMode != Engine::RenderMode::ScreenSpaceOverlay)
    camera = canvas->worldCamera.Get();
  Engine::Vector2 local;
  if (!Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(rectTransform_.Get(),
                                                                        eventData.position, camera, local))
    return;
  int index = WordAt(local);
  if (index >= 0) narrator->ReadWord(this, index);
}

void BookPageText::Load() {
  // Looked up here as well, so that loading does not depend on Awake having found the component.
  if (!text_) text_ = GetComponent<Engine::Text>();
  if (text_) text_->SetText(narratorText_);
  narratorSentence_.Load();
}

Engine::Routine BookPageText::LoadAsync(bool loadConcurrently) {
  if (!text_) text_ = GetComponent<Engine::Text>();
  // The text is set before the wait, so it can be read while the narration is still loading.
  if (text_) text_->SetText(narratorText_);
  co_await narratorSentence_.LoadAsync(this, loadConcurrently);
}

void BookPageText::Unload() {
  // Only the displayed text is emptied; narratorText_ stays, so the page can be loaded again.
  if (text_) text_->SetText("");
  narratorSentence_.Unload();
}

// The preview touches the displayed text alone and does not load the narration.
void BookPageText::EnableEditorPreview() {
  if (text_) text_->SetText(narratorText_);
}

void BookPageText::DisableEditorPreview() {
  if (text_) text_->SetText("");
}

}  // namespace VeskBook2::Pages
