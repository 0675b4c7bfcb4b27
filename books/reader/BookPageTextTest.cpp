/*
 * Wakes a page text in a test world and checks how its sentence becomes words, and how lighting a
 * word reaches the effect that colours and outlines the glyphs. The word tests go through the
 * fixture: the object is built asleep, its fields are set, then it is woken, and the words, areas
 * and colour regions are read back. The effect tests skip the page text and feed hand-made
 * vertices straight to ModifyStream, so vertex counts, order and colours can be worked out by
 * hand.
 */
#include "books/reader/BookPageText.h"

#include <gtest/gtest.h>

#include "books/reader/BookTextEffects.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/WorldTest.h"

namespace VeskBook2::Pages {
namespace {

using Region = BookTextEffects::ColorRegion;

class BookPageTextTest : public Engine::TestWorld {
 protected:
  // A page text built asleep, woken once its fields are set.
  BookPageText* Make(const char* text, std::vector<BookPageText::WordColor> colors = {}) {
    auto* object = Engine::GameObject::Create("Sentence");
    // Waking splits the sentence and resolves the word colours, so both must be in place before
    // the object becomes active.
    object->SetActive(false);
    auto* rect = object->AddComponent<Engine::RectTransform>();
    rect->SetSizeDelta({2000, 200});
    object->AddComponent<Engine::Text>();
    object->AddComponent<BookTextEffects>();
    auto* pageText = object->AddComponent<BookPageText>();
    pageText->SetNarratorText(text);
    pageText->wordColors = std::move(colors);
    object->SetActive(true);
    return pageText;
  }
  // Both ends of a span are inclusive: a one-letter word at 14 is {14, 14}.
  static std::vector<std::pair<int, int>> Spans(const BookPageText* text) {
    std::vector<std::pair<int, int>> out;
    for (auto& w : text->Words()) out.emplace_back(w.startIndex, w.endIndex);
    return out;
  }
};

// In "Hello, world." the comma takes position 5 and the space takes none, so the second word
// starts at 6. A tagged run stays one word: "<b>big red</b>" covers the six visible letters 0 to
// 5, and "hen" follows at 6.
TEST_F(BookPageTextTest, WordsAndTheirVisiblePositions) {
  struct Case {
    const char* text;
    std::vector<std::pair<int, int>> words;
  };
  for (const auto& c : std::vector<Case>{
           {"Hello, world.", {{0, 4}, {6, 10}}},
           {"<b>big red</b> hen", {{0, 5}, {6, 8}}},
           {"The red hen finds a seed.", {{0, 2}, {3, 5}, {6, 8}, {9, 13}, {14, 14}, {15, 18}}},
           {"one  two", {{0, 2}, {3, 5}}},
           // The split stops at what it cannot match, keeping what it found.
           {"stop <b never closes", {{0, 3}}},
           {"go x&y z", {{0, 1}}},
           {"", {}},
       })
    EXPECT_EQ(Spans(Make(c.text)), c.words) << c.text;
}

// The carriage return turns into a space while the newline stays a break, so "a \nb\rc" loses only
// the space before the newline.
TEST_F(BookPageTextTest, ShownTextLosesTrailingSpacesAndSpacesBeforeBreaks) {
  EXPECT_EQ(Make("tail   ")->NarratorText(), "tail");
  EXPECT_EQ(Make("a \nb\rc")->NarratorText(), "a\nb c");
}

TEST_F(BookPageTextTest, WordAreasFollowTheLayout) {
  auto* text = Make("one two");
  ASSERT_EQ(text->Words().size(), 2u);
  auto first = text->Words()[0].area, second = text->Words()[1].area;
  EXPECT_GT(first.width, 0);
  // One unit of slack lets neighbouring areas touch or overlap slightly at their edge.
  EXPECT_GT(second.x, first.x + first.width - 1);
  EXPECT_EQ(text->WordAt({second.x + second.width / 2, second.y + second.height / 2}), 1);
  // A point 500 units left of the first word lies in no area, which gives -1.
  EXPECT_EQ(text->WordAt({first.x - 500, first.y}), -1);
}

TEST_F(BookPageTextTest, LightingWordsChangesTheRegions) {
  BookPageText::WordColor authored;
  authored.wordIndex = 1;
  authored.overrideRegularColors = true;
  authored.textColor = Engine::Color(1, 0, 0, 1);
  BookPageText::WordColor stray;
  stray.wordIndex = 9;
  // The capture has to exist before Make, because the stray colour is reported while the text
  // wakes.
  Engine::LogCapture log;
  auto* text = Make("big red hen", {authored, stray});
  // The 1 is the entry's place in wordColors and the 9 is the word it asked for; the three words
  // allow 0 to 2. The entry is dropped, which leaves the one region counted below.
  EXPECT_TRUE(log.Contains("Word color at index 1 was referring to a word outside of the region: 9 (0-2)"));
  auto* effects = text->TextEffects();
  ASSERT_EQ(effects->ColorRegionCount(), 1);
  // The authored word takes the highlight colours in place.
  text->HighlightWord(1, false);
  EXPECT_EQ(effects->ColorRegionCount(), 1);
  EXPECT_EQ(effects->ColorRegions()[0].textColor, text->highlightTextColor);
  // Another word gets a region of its own, in start order.
  text->HighlightWord(2, false);
  ASSERT_EQ(effects->ColorRegionCount(), 2);
  // "big" covers 0 to 2 and "red" 3 to 5, so "hen" starts at 6. The authored region of "red"
  // therefore stays first in the list.
  EXPECT_EQ(effects->ColorRegions()[1].startIndex, 6);
  EXPECT_EQ(effects->ColorRegions()[1].textColor, text->highlightTextColor);
  text->ClearHighlighting();
  EXPECT_EQ(effects->ColorRegionCount(), 1);
  EXPECT_EQ(effects->ColorRegions()[0].textColor, Engine::Color(1, 0, 0, 1));
  EXPECT_EQ(text->PreviousHighlightIndex(), -1);
}

TEST_F(BookPageTextTest, HighlightEventsRunInOrder) {
  auto* text = Make("a b");
  std::vector<std::string> calls;
  // Events may be added after waking, as they are looked up when a word is lit or left.
  for (int i = 0; i < 2; ++i)
    text->wordHighlightEvents.push_back({i, [&calls, i] { calls.push_back("begin" + std::to_string(i)); },
                                         [&calls, i] { calls.push_back("end" + std::to_string(i)); }});
  text->HighlightWord(0, false);
  // Lighting the lit word again without forcing runs neither event, so "begin0" appears once in
  // the list.
  text->HighlightWord(0, false);
  text->HighlightWord(1, false);
  text->ClearHighlighting();
  EXPECT_EQ(calls, (std::vector<std::string>{"begin0", "end0", "begin1", "end1"}));
}

TEST_F(BookPageTextTest, WordCountAndSplitCharacters) {
  // The comma, the exclamation mark with its two spaces and the final question mark separate or
  // end words without adding empty ones.
  auto* text = Make("Hi, there!  You?");
  EXPECT_EQ(text->WordCount(), 3);
  EXPECT_TRUE(text->IsSplitCharacter('?'));
  EXPECT_FALSE(text->IsSplitCharacter('-'));
}

// ---- the effect -------------------------------------------------------------------------------

std::vector<Engine::UIVertex> Glyphs(int count) {
  // Six vertices make one glyph, as two triangles. Each x equals the vertex's index, so a copy's
  // order and shift can be read from its positions, and the alpha of 200 shows whether an outline
  // scales it.
  std::vector<Engine::UIVertex> verts(count * 6);
  for (int i = 0; i < count * 6; ++i) {
    verts[i].position = {static_cast<float>(i), 0, 0};
    verts[i].color = Engine::Color32(255, 255, 255, 200);
  }
  return verts;
}

TEST_F(BookPageTextTest, EffectOutlineCopiesEachGlyph) {
  struct Case {
    int quality, copies;
  };
  // The copies come to 4 x quality + 1: four outline copies per step, plus the glyph itself.
  // Quality 2 turns the 12 vertices of two glyphs into 108.
  for (auto [quality, copies] : {Case{0, 1}, Case{1, 5}, Case{2, 9}, Case{20, 81}}) {
    auto* effects = Engine::GameObject::Create("Text")->AddComponent<BookTextEffects>();
    effects->SetOutlineQuality(quality);
    auto verts = Glyphs(2);
    effects->ModifyStream(verts);
    EXPECT_EQ(verts.size(), 12u * copies) << quality;
    // The glyph itself is drawn last, unmoved.
    EXPECT_EQ(verts.back().position.x, 11) << quality;
  }
}

TEST_F(BookPageTextTest, EffectOutlineAlphaAndRegions) {
  auto* effects = Engine::GameObject::Create("Text")->AddComponent<BookTextEffects>();
  effects->SetOutlineQuality(1);
  effects->SetupDefaultColors(Engine::Color::white(), Engine::Color(0, 0, 0, 0.5f));
  auto verts = Glyphs(1);
  effects->ModifyStream(verts);
  // A copy's alpha: vertex alpha x outline alpha / 255 (200 x 128 / 255).
  EXPECT_EQ(verts[0].color.a, 200 * 128 / 255);
  Region red(1, 1, Engine::Color(1, 0, 0, 1), Engine::Color(0, 0, 1, 1));
  effects->SetColorRegions(std::span<const Region>(&red, 1), 1);
  verts = Glyphs(3);
  effects->ModifyStream(verts);
  // [0,6) outlined, [6,12) recoloured and outlined, [12,18) outlined: 18 x 5 vertices.
  EXPECT_EQ(verts.size(), 90u);
  // The four outline copies of the glyph are blue, so only the copy drawn as the text itself has
  // red vertices: one glyph, six vertices.
  int redGlyph = 0;
  for (auto& v : verts)
    if (v.color.r == 255 && v.color.g == 0) ++redGlyph;
  EXPECT_EQ(redGlyph, 6);
}

// The text is drawn quad by quad as glyph (quad modulo glyph count): every copy is the whole
// text in glyph order, moved as one, whether or not a word is highlighted.
TEST_F(BookPageTextTest, EffectOutlineCopiesTheWholeTextInGlyphOrder) {
  auto* effects = Engine::GameObject::Create("Text")->AddComponent<BookTextEffects>();
  effects->SetOutlineQuality(1);
  Region word(1, 2, Engine::Color(1, 0, 0, 1), Engine::Color(0, 0, 1, 1));
  // The same region is passed both times; the count alone decides whether it is used.
  for (int regions : {0, 1}) {
    effects->SetColorRegions(std::span<const Region>(&word, 1), regions);
    auto verts = Glyphs(4);
    effects->ModifyStream(verts);
    const std::size_t n = 24;
    ASSERT_EQ(verts.size(), 5 * n) << regions;
    for (std::size_t block = 0; block < 5; ++block) {
      // The block's first vertex had x = 0 before the effect ran, so its position now is the shift
      // of the whole copy.
      float shift = verts[block * n].position.x;
      for (std::size_t v = 0; v < n; ++v)
        EXPECT_NEAR(verts[block * n + v].position.x - static_cast<float>(v), shift, 1e-3f)
            << "copy " << block << ", vertex " << v << ", regions " << regions;
    }
    // The highlighted word's outline in its own colour, in every copy.
    EXPECT_EQ(verts[6].color.b, regions ? 255 : 0) << regions;
    // Block 4 is the text itself, and its vertex 6 opens the second glyph, where the region
    // starts: red has no green, the plain white text has 255.
    EXPECT_EQ(verts[4 * n + 6].color.g, regions ? 0 : 255) << regions;
  }
}

TEST_F(BookPageTextTest, EffectBadRegionsAreRefused) {
  EXPECT_THROW(Region(-1, 2, {}, {}), Engine::ArgumentException);
  EXPECT_THROW(Region(3, 2, {}, {}), Engine::ArgumentException);
  auto* effects = Engine::GameObject::Create("Text")->AddComponent<BookTextEffects>();
  std::vector<Region> regions{Region(0, 1, {}, {})};
  // The count may be smaller than the list, even zero, but not larger.
  EXPECT_THROW(effects->SetColorRegions(regions, 2), Engine::ArgumentException);
  EXPECT_THROW(effects->SetColorRegions({}, 1), Engine::ArgumentException);
  EXPECT_NO_THROW(effects->SetColorRegions(regions, 0));
  // A quality above the range is clamped to 20, not refused.
  effects->SetOutlineQuality(99);
  EXPECT_EQ(effects->OutlineQuality(), 20);
}

}  // namespace
}  // namespace VeskBook2::Pages
