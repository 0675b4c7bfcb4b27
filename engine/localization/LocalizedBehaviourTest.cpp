#include "engine/localization/LocalizedBehaviour.h"

#include <filesystem>
#include <fstream>
#include <functional>

#include <gtest/gtest.h>

#include "engine/localization/EngineLocalizationRuntimeInitializer.h"
#include "engine/localization/FontInfo.h"
#include "engine/localization/FontLocalization.h"
#include "engine/localization/LanguageLoader.h"
#include "engine/localization/Localization.h"
#include "engine/localization/LocalizedSpriteBehaviour.h"
#include "engine/localization/LocalizedTextMesh.h"
#include "engine/localization/LocalizedUIFont.h"
#include "engine/localization/LocalizedUIText.h"
#include "platform/assets/Resources.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Utf8.h"
#include "platform/ui/UiSceneTest.h"
#include "tests/peers/TempFolder.h"
#include "tests/peers/TestInstall.h"

namespace {

using namespace Localization::Behaviours;
using Engine::TextAnchor;
using Localization::LanguageLoader;

std::string U8(std::u32string_view text) { return Engine::Utf8::FromUtf32(text); }

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  for (std::size_t start = 0;;) {
    std::size_t end = text.find('\n', start);
    lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) return lines;
    start = end + 1;
  }
}

// "kitab" and "salam".
const std::u32string kKitab = U"\u0643\u062A\u0627\u0628";

// Counts its localizations; throws while asked to.
class Probe : public LocalizedBehaviour {
 public:
  int calls = 0;
  bool fail = false;

 protected:
  void OnLocalizeContent() override {
    ++calls;
    if (fail) throw std::runtime_error("probe failed");
  }
};

class LocalizedBehaviourTest : public Engine::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    Write("localization-en.txt",
          "en|English|false|false\nhello|Hello\nyear|Year 2023\nlong|aaaa bbbb cccc dddd eeee ffff gggg\n");
    Write("localization-ar.txt", "ar|Arabic|true|true\nhello|" + U8(kKitab) + " ok\nyear|" + U8(kKitab) +
                                     " 2023\nlong|" + LongArabic() + "\n");
    Write("localization-xx.txt", "xx|Digits|false|true\nyear|Year 2023\n");
    Write("localization-kk.txt", "KO|Korean\nhello|안녕\n");
    Localization::EngineLocalizationRuntimeInitializer::InitializeLocalization();
    ASSERT_TRUE(LanguageLoader::SetLanguage("en"));
  }
  void Write(std::string_view name, std::string_view text) {
    std::filesystem::create_directories(folder / "Localization");
    std::ofstream(folder / ("Localization/" + std::string(name)), std::ios::binary) << text;
  }
  // Ten words of five letters.
  static std::string LongArabic() {
    std::u32string text;
    for (int i = 0; i < 10; ++i)
      text += (i ? U" " : U"") + std::u32string(5, static_cast<char32_t>(U'\u0628' + (i % 3)));
    return U8(text);
  }
  // A UI text 200 × 100 in the fixed-advance font at size 20 (10 units a character).
  Engine::Text* MakeText(const char* name, TextAnchor anchor = TextAnchor::UpperLeft) {
    auto* rt = Rect(name, canvas->transform(), {0, 0}, {200, 100});
    auto* text = rt->gameObject()->AddComponent<Engine::Text>();
    text->SetFont(Engine::Font::FixedAdvance(0.5f));
    text->SetFontSize(20);
    text->alignment = anchor;
    return text;
  }
  static LocalizedUIText* Localize(Engine::Text* text, const char* id) {
    auto* localized = text->gameObject()->AddComponent<LocalizedUIText>();
    localized->SetSourceText(id);
    return localized;
  }
  static std::shared_ptr<Engine::Sprite> MakeSprite(const char* name) {
    auto sprite = Engine::Sprite::FromTexture(Engine::Texture2D::Create(2, 2));
    sprite->SetName(name);
    return sprite;
  }

  Peers::TestInstall install;
  Peers::TempFolder folder;
  Engine::ScopedResourceRoot root{folder.Path()};
  Engine::LogCapture log;
};

TEST_F(LocalizedBehaviourTest, TextFollowsTheLanguageAndMirrorsLeftAnchors) {
  auto* upperLeft = MakeText("UpperLeft");
  auto* centred = MakeText("Centred", TextAnchor::MiddleCenter);
  auto* lowerLeft = MakeText("LowerLeft", TextAnchor::LowerLeft);
  auto* a = Localize(upperLeft, "hello");
  Localize(centred, "hello");
  Localize(lowerLeft, "hello");
  Step();
  EXPECT_EQ(upperLeft->text(), "Hello");

  LanguageLoader::SetLanguage("ar");
  EXPECT_TRUE(a->RTL);
  EXPECT_EQ(upperLeft->alignment, TextAnchor::UpperRight);
  EXPECT_EQ(lowerLeft->alignment, TextAnchor::LowerRight);
  EXPECT_EQ(centred->alignment, TextAnchor::MiddleCenter);
  // Flipped (the Latin word first), the Arabic word reversed and shaped.
  EXPECT_EQ(upperLeft->text(), " ok" + U8(U"\u0628\uFE8E\uFE98\uFEDB"));
  EXPECT_EQ(a->LocalizedText, upperLeft->text());

  LanguageLoader::SetLanguage("en");
  EXPECT_EQ(upperLeft->alignment, TextAnchor::UpperLeft);
  EXPECT_EQ(lowerLeft->alignment, TextAnchor::LowerLeft);
  EXPECT_EQ(upperLeft->text(), "Hello");
}

TEST_F(LocalizedBehaviourTest, RightToLeftLinesAreWrappedToTheRectangle) {
  auto* text = MakeText("Paragraph");
  Localize(text, "long");
  EXPECT_EQ(text->text(), "aaaa bbbb cccc dddd eeee ffff gggg");
  LanguageLoader::SetLanguage("ar");
  auto lines = Lines(text->text());
  ASSERT_GE(lines.size(), 3u);
  std::size_t letters = 0;
  for (const auto& line : lines) {
    std::string trimmed = line.substr(0, line.find_last_not_of(' ') + 1);
    EXPECT_LE(Engine::Utf8::Length(trimmed) * 10, 200u) << line;
    letters += Engine::Utf8::Length(line);
  }
  // Nothing lost but the breaks: 10 words of 5 letters and 9 spaces.
  EXPECT_EQ(letters, 59u);
}

TEST_F(LocalizedBehaviourTest, TextMeshIsFlippedButNeverWrapped) {
  auto* go = Engine::GameObject::Create("Mesh");
  auto* mesh = go->AddComponent<Engine::TextMesh>();
  mesh->font = Engine::Font::FixedAdvance(0.5f);
  mesh->fontSize = 20;
  auto* localized = go->AddComponent<LocalizedTextMesh>();
  localized->SetSourceText("long");
  LanguageLoader::SetLanguage("ar");
  EXPECT_EQ(mesh->text.find('\n'), std::string::npos);
  EXPECT_EQ(mesh->alignment, Engine::TextAlignment::Right);
  LanguageLoader::SetLanguage("en");
  EXPECT_EQ(mesh->alignment, Engine::TextAlignment::Left);
  EXPECT_EQ(mesh->text, "aaaa bbbb cccc dddd eeee ffff gggg");
}

TEST_F(LocalizedBehaviourTest, ArabicDigitsAlsoInALeftToRightTable) {
  auto* text = MakeText("Year");
  Localize(text, "year");
  EXPECT_EQ(text->text(), "Year 2023");
  LanguageLoader::SetLanguage("xx");
  EXPECT_EQ(text->text(), "Year " + U8(U"\u0662\u0660\u0662\u0663"));
  EXPECT_EQ(text->alignment, TextAnchor::UpperLeft);
}

TEST_F(LocalizedBehaviourTest, SpritesMatchTheCodeExactly) {
  auto en = MakeSprite("en"), ko = MakeSprite("ko"), fallback = MakeSprite("default");
  auto* go = Engine::GameObject::Create("Flag");
  auto* renderer = go->AddComponent<Engine::SpriteRenderer>();
  auto* localized = go->AddComponent<LocalizedSprite>();
  localized->SetSprites(std::vector<LocalizedSpriteBehaviour::LocalSprite>{{"en", en}, {"ko", ko}});
  localized->SetDefaultSprite(fallback);
  localized->Relocalize();
  EXPECT_EQ(renderer->sprite, en);
  // The table's header says "KO".
  LanguageLoader::SetLanguage("kk");
  EXPECT_EQ(*Localization::Localization::CurrentLanguageCode(), "KO");
  EXPECT_EQ(renderer->sprite, fallback);
  EXPECT_EQ(localized->Sprite(), fallback);

  auto* imageObject = MakeImage("Image", {0, 0}, {10, 10})->gameObject();
  auto* image = imageObject->AddComponent<LocalizedUIImage>();
  image->SetSprites(std::vector<LocalizedSpriteBehaviour::LocalSprite>{{"KO", ko}});
  image->Relocalize();
  EXPECT_EQ(imageObject->GetComponent<Engine::Image>()->sprite(), ko);
  localized->SetSprites(std::nullopt);
  EXPECT_TRUE(localized->Sprites().empty());
}

TEST_F(LocalizedBehaviourTest, LocalSpriteNeedsALocaleAndASprite) {
  using LocalSprite = LocalizedSpriteBehaviour::LocalSprite;
  try {
    LocalSprite(std::nullopt, MakeSprite("s"));
    FAIL();
  } catch (const Engine::ArgumentNullException& e) {
    EXPECT_EQ(e.ParamName(), "locale");
  }
  try {
    LocalSprite("en", nullptr);
    FAIL();
  } catch (const Engine::ArgumentNullException& e) {
    EXPECT_EQ(e.ParamName(), "sprite");
  }
  LocalSprite entry("en", MakeSprite("s"));
  entry.SetLanguageCode(std::nullopt);
  EXPECT_EQ(entry.LanguageCode(), "");
}

TEST_F(LocalizedBehaviourTest, SpriteWithoutItsRendererIsLogged) {
  auto* go = Engine::GameObject::Create("NoRenderer");
  go->AddComponent<LocalizedSprite>();
  Step();
  EXPECT_EQ(log.Count(Engine::LogType::Exception, "has no sprite renderer"), 1);
}

// The component a behaviour drives may go before it: the behaviour then finds it missing.
TEST_F(LocalizedBehaviourTest, ATargetDestroyedFirstIsMissingNotDangling) {
  struct Case {
    const char* name;
    std::function<Engine::Component*()> make;  // the behaviour's target
    const char* logged;                        // when it misses it
  };
  auto sprites = std::vector<LocalizedSpriteBehaviour::LocalSprite>{{"en", MakeSprite("en")}};
  const Case cases[] = {
      {"UIText",
       [this]() -> Engine::Component* {
         auto* text = MakeText("UIText");
         Localize(text, "hello");
         return text;
       },
       nullptr},
      {"UIFont",
       [this]() -> Engine::Component* {
         auto* text = MakeText("UIFont");
         text->gameObject()->AddComponent<LocalizedUIFont>();
         return text;
       },
       nullptr},
      {"TextMesh",
       []() -> Engine::Component* {
         auto* go = Engine::GameObject::Create("TextMesh");
         auto* mesh = go->AddComponent<Engine::TextMesh>();
         go->AddComponent<LocalizedTextMesh>()->SetSourceText("hello");
         return mesh;
       },
       nullptr},
      {"Sprite",
       [&]() -> Engine::Component* {
         auto* go = Engine::GameObject::Create("Sprite");
         auto* renderer = go->AddComponent<Engine::SpriteRenderer>();
         go->AddComponent<LocalizedSprite>()->SetSprites(sprites);
         return renderer;
       },
       "has no sprite renderer"},
      {"UIImage",
       [&]() -> Engine::Component* {
         auto* image = MakeImage("UIImage", {0, 0}, {10, 10});
         image->gameObject()->AddComponent<LocalizedUIImage>()->SetSprites(sprites);
         return image;
       },
       "has no image"},
  };
  for (const auto& c : cases) {
    Engine::Component* target = c.make();
    Step();
    Engine::Destroy(target);
    StepFrames(2);  // freed at the end of the first
    log.Clear();
    LanguageLoader::SetLanguage("ar");
    if (c.logged)
      EXPECT_EQ(log.Count(Engine::LogType::Exception, c.logged), 1) << c.name;
    else
      EXPECT_EQ(log.Count(Engine::LogType::Exception), 0) << c.name;
    LanguageLoader::SetLanguage("en");
  }
}

TEST_F(LocalizedBehaviourTest, FontOverrideScalesTheOriginalSize) {
  auto big = Engine::Font::FixedAdvance(0.6f, "Big");
  Localization::Fonts::FontLocalization::AddOverrideFont({"AR", big, 1.5f});
  auto* text = MakeText("Font");
  auto original = text->font();
  text->SetFontSize(25);
  text->gameObject()->AddComponent<LocalizedUIFont>();
  LanguageLoader::SetLanguage("ar");
  EXPECT_EQ(text->font(), big);
  EXPECT_EQ(text->fontSize(), 37);
  LanguageLoader::SetLanguage("en");
  EXPECT_EQ(text->font(), original);
  EXPECT_EQ(text->fontSize(), 25);

  auto* bare = Engine::GameObject::Create("Bare")->AddComponent<LocalizedUIFont>();
  EXPECT_FALSE(bare->enabled());
}

TEST_F(LocalizedBehaviourTest, LocalizesOncePerChangeWhileEnabled) {
  auto* probe = Engine::GameObject::Create("Probe")->AddComponent<Probe>();
  Step();
  EXPECT_EQ(probe->calls, 1);
  LanguageLoader::SetLanguage("ar");
  EXPECT_EQ(probe->calls, 2);
  LanguageLoader::SetLanguage("ar");
  EXPECT_EQ(probe->calls, 2);
  probe->SetEnabled(false);
  LanguageLoader::SetLanguage("en");
  EXPECT_EQ(probe->calls, 2);
  probe->SetEnabled(true);
  EXPECT_EQ(probe->calls, 3);
  probe->SetEnabled(false);
  probe->SetEnabled(true);
  EXPECT_EQ(probe->calls, 3);
  probe->Relocalize();
  EXPECT_EQ(probe->calls, 4);
}

TEST_F(LocalizedBehaviourTest, AFailedLocalizationIsLoggedAndNotRetried) {
  auto* probe = Engine::GameObject::Create("Probe")->AddComponent<Probe>();
  auto* other = Engine::GameObject::Create("Other")->AddComponent<Probe>();
  probe->fail = true;
  LanguageLoader::SetLanguage("ar");
  EXPECT_EQ(log.Count(Engine::LogType::Exception, "probe failed"), 1);
  EXPECT_EQ(other->calls, 2);
  EXPECT_EQ(probe->lastLanguageCode, std::optional<std::string>("ar"));
  probe->fail = false;
  Step();
  EXPECT_EQ(probe->calls, 2);
}

TEST_F(LocalizedBehaviourTest, MeasuringHelpers) {
  auto* text = MakeText("Measure");
  auto* localized = text->gameObject()->AddComponent<LocalizedUIText>();
  EXPECT_FLOAT_EQ(localized->GetLineHeight(20), 20);
  EXPECT_FLOAT_EQ(localized->GetCharacterWidth(U'a', 20), 10);
  EXPECT_FLOAT_EQ(localized->GetCharacterWidth(U'\n', 20), 0);
  EXPECT_TRUE(LocalizedUIText::IsLineEnding(U'\n'));
  EXPECT_FALSE(LocalizedUIText::IsLineEnding(U'\r'));
  EXPECT_FLOAT_EQ(localized->MeasureLineWidth("abc", 20, localized->GetSettingsForMeasurement(20)), 30);
  EXPECT_FLOAT_EQ(localized->MeasureAutoWrapText("abcd\nab", 20).x, 40);
  struct Case {
    const char* input;
    float width;
    const char* output;
  };
  for (auto [input, width, output] :
       {Case{"aaaa bbbb cccc", 100, "aaaa bbbb\n cccc\n"}, Case{"aaaa bbbb\r\ncc", 100, "aaaa bbbb\ncc\n"},
        Case{"aaaaaaaaaaaaaaaa", 100, "aaaaaaaaaaaaaaaa\n"},
        Case{" aaaaaaaaaaaaaaaa", 100, " aaaaaaaaaaaaaaaa\n"},
        Case{"aaaaaaaaaaaaaaa b", 100, "aaaaaaaaaaaaaaa\n b\n"}}) {
    EXPECT_EQ(localized->AutoWrapText(input, 20, width), output) << input;
  }
}

TEST(FontInfoTest, Defaults) {
  FontInfo info;
  EXPECT_EQ(info.language, Engine::SystemLanguage::Unknown);
  EXPECT_EQ(static_cast<int>(info.fontType), 0);
  EXPECT_EQ(Engine::EnumName(LocalizedTextManager::LocalizationFont::NanumBarunGothic_Vesk),
            "NanumBarunGothic_Vesk");
}

}  // namespace
