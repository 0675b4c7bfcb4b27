/*
 * Checks the value, text, collection and enumeration helpers against tables of inputs and expected
 * results, with emphasis on the borders where an answer changes. Logged errors are counted through
 * a capture that must exist before the calls it observes. The localized-text test runs in a
 * fixture that points the resource root at a temporary folder, and it writes its table there
 * before asking for any text.
 */
#include "engine/extensions/CommonExtension.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "platform/assets/Resources.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/Log.h"
#include "platform/scene/WorldTest.h"
#include "tests/peers/TempFolder.h"

namespace {

// One bit per name, so a combination such as Red with Blue gives a value, 5, that no single name
// has.
VESK_ENUM(Flags, int, None = 0, Red = 1, Green = 2, Blue = 4)

TEST(CommonExtensionTest, Units) {
  // 4096 MB is 2^32 bytes, which fails if the shift is done in 32 bits.
  EXPECT_EQ(CommonExtension::MegabytesToBytes(4096), 4'294'967'296LL);
  EXPECT_DOUBLE_EQ(CommonExtension::BytesToMegabytes(3 * 1048576LL), 3.0);
  struct Case {
    float seconds;
    double ms;
  };
  // The first two cases lie at a half millisecond, where truncation would give 1 and -1. Exact
  // comparison works because the results are whole numbers.
  for (auto [seconds, ms] : {Case{0.0015f, 2}, Case{-0.0015f, -2}, Case{1.25f, 1250}, Case{0, 0}})
    EXPECT_EQ(CommonExtension::ConvertSecondsToMilliseconds(seconds), ms) << seconds;
  EXPECT_THROW(CommonExtension::ConvertSecondsToMilliseconds(std::nanf("")), Engine::ArgumentException);
  // Finite, yet 1e33 milliseconds is far above the limit of about 9.2e14.
  EXPECT_THROW(CommonExtension::ConvertSecondsToMilliseconds(1e30f), Engine::OverflowException);
}

TEST(CommonExtensionTest, Texts) {
  struct Case {
    std::string_view text;
    bool email;
  };
  // Covers empty pieces at the start, middle and end of both sides, too few labels, and hyphens at
  // a label's edge as against inside it.
  for (auto [text, email] : {Case{"kid@example.com", true},
                             Case{"a.b+c@mail.co.kr", true},
                             Case{"no-at-sign.example.com", false},
                             Case{"write to kid@example.com today", false},
                             Case{"kid@localhost", false},
                             Case{"kid@-bad.com", false},
                             Case{"", false},
                             Case{"k@a.b", true},
                             Case{".kid@example.com", false},
                             Case{"kid.@example.com", false},
                             Case{"k..id@example.com", false},
                             Case{"kid@example..com", false},
                             Case{"kid@example.com.", false},
                             Case{"kid@exa_mple.com", false},
                             Case{"kid@ex-ample.c-m", true},
                             Case{"kid@example-.com", false},
                             Case{"k@d@example.com", false},
                             Case{"@example.com", false},
                             Case{"kid@", false},
                             Case{"kid@@example.com", false}})
    EXPECT_EQ(CommonExtension::IsValidEmail(text), email) << text;
  // A pasted megabyte is checked without running out of stack, whatever it holds.
  const std::string mega(1 << 20, 'a');
  std::string dotted;
  // Gives 2^19 pairs, one mebibyte ending in a dot. A label must follow to make it valid, so it
  // passes before "com" and fails directly before the at sign.
  for (std::size_t i = 0; i < (1u << 19); ++i) dotted += "a.";
  struct Long {
    std::string text;
    bool email;
  };
  // The final case fails at its last byte, after both long runs were scanned: '!' is allowed
  // before the at sign but not in a label. Failure messages are cut to 40 bytes to keep the output
  // readable.
  for (const auto& [text, email] : {Long{mega + "@example.com", true}, Long{"kid@" + dotted + "com", true},
                                    Long{mega, false}, Long{dotted + "@example.com", false},
                                    Long{"kid@" + mega, false}, Long{mega + "@" + mega + "!", false}})
    EXPECT_EQ(CommonExtension::IsValidEmail(text), email) << text.substr(0, 40);

  // Both bytes of the accented letter go, and the digit before it stays.
  EXPECT_EQ(CommonExtension::RemoveSpecialChars("a-b c.d_e!9é"), "abc.d_e9");
  EXPECT_EQ(CommonExtension::ToUpperFirstCharOnly("hELLO"), "Hello");
  EXPECT_EQ(CommonExtension::ToUpperFirstCharOnly("élan"), "Élan");
  EXPECT_EQ(CommonExtension::ToUpperFirstCharOnly(""), "");
  EXPECT_TRUE(CommonExtension::HasSpecialChars("ab c"));
  EXPECT_FALSE(CommonExtension::HasSpecialChars("abc123"));
  // Hangul and an Arabic-Indic digit count as letters and digits, so the check is not limited to
  // ASCII.
  EXPECT_FALSE(CommonExtension::HasSpecialChars("한글٣"));
  EXPECT_FALSE(CommonExtension::HasSpecialChars(""));
  // The cast selects the pointer overload, where a missing text counts as empty.
  EXPECT_TRUE(CommonExtension::IsNullOrEmpty(static_cast<const std::string*>(nullptr)));
  // Blanks are content: nothing is trimmed before the test.
  EXPECT_FALSE(CommonExtension::IsNullOrEmpty(std::string_view("  ")));
}

TEST(CommonExtensionTest, Conversions) {
  EXPECT_EQ(CommonExtension::ToUInt(" 42 "), 42u);
  EXPECT_EQ(CommonExtension::ToUInt("4294967295"), 4294967295u);
  // A missing text gives 0, whereas the empty text below is a format error.
  EXPECT_EQ(CommonExtension::ToUInt(static_cast<const std::string*>(nullptr)), 0u);
  // One above the largest 32-bit value, which the line before last still accepts.
  EXPECT_THROW(CommonExtension::ToUInt("4294967296"), Engine::OverflowException);
  EXPECT_THROW(CommonExtension::ToUInt("-1"), Engine::OverflowException);
  EXPECT_THROW(CommonExtension::ToUInt("12a"), Engine::FormatException);
  EXPECT_THROW(CommonExtension::ToUInt(""), Engine::FormatException);
  EXPECT_THROW(CommonExtension::ToUInt(-1), Engine::OverflowException);
  // 2^31, the first value that a signed 32-bit integer cannot hold.
  EXPECT_THROW(CommonExtension::ToInt32(0x80000000u), Engine::OverflowException);
  EXPECT_EQ(CommonExtension::Clamp(5, 0, 3), 3);
  EXPECT_EQ(CommonExtension::Clamp(-5, 0, 3), 0);
}

TEST(CommonExtensionTest, Collections) {
  // The second 3 stays and the order is kept.
  EXPECT_EQ(CommonExtension::Except(std::vector<int>{3, 5, 3}, 3), (std::vector<int>{5, 3}));
  std::vector<int> list{1, 2, 3, 4, 5, 6, 7, 8};
  // Equal seeds must give equal shuffles. Comparing two runs, not a fixed order, keeps the test
  // independent of the generator's actual sequence.
  Engine::RandomGenerator a(7), b(7);
  auto first = list, second = list;
  CommonExtension::Shuffle(first, a);
  CommonExtension::Shuffle(second, b);
  EXPECT_EQ(first, second);
  // Sorting shows that the shuffle lost and duplicated nothing.
  std::sort(first.begin(), first.end());
  EXPECT_EQ(first, list);
  // With a single element the loop makes no draw.
  std::vector<int> one{9};
  CommonExtension::Shuffle(one);
  EXPECT_EQ(one, std::vector<int>{9});
  EXPECT_TRUE(CommonExtension::IsNullOrEmpty(std::vector<int>{}));
  EXPECT_TRUE(CommonExtension::IsNullOrEmpty(static_cast<const std::vector<int>*>(nullptr)));
}

TEST(CommonExtensionTest, ToEnum) {
  Engine::LogCapture capture;
  EXPECT_EQ(CommonExtension::ToEnum<Flags>("Green "), Flags::Green);
  EXPECT_EQ(CommonExtension::ToEnum<Flags>("Red, Blue"), static_cast<Flags>(5));
  EXPECT_EQ(CommonExtension::ToEnum<Flags>("2"), Flags::Green);
  // Blanks are not the empty text: they reach the parser, fail there and log the second of the two
  // parse errors counted below.
  EXPECT_EQ(CommonExtension::ToEnum<Flags>("   "), Flags::None);
  EXPECT_EQ(CommonExtension::ToEnum<Flags>("green"), Flags::None);
  EXPECT_EQ(CommonExtension::ToEnum<Flags>(""), Flags::None);
  // The integer overload casts without asking whether the value is declared.
  EXPECT_EQ(CommonExtension::ToEnum<Flags>(9), static_cast<Flags>(9));
  EXPECT_EQ(capture.Count(Engine::LogType::Error, "value green can't parsed to Flags"), 1);
  EXPECT_EQ(capture.Count(Engine::LogType::Error, "can't parsed to Flags"), 2);
  EXPECT_EQ(capture.Count(Engine::LogType::Error, "value is empty."), 1);
}

TEST(CommonExtensionTest, EditDistance) {
  struct Case {
    std::string_view s, t;
    int distance;
  };
  LevenshteinDistance ld;
  // "kitten" needs two replacements and one insertion. The Korean pair differs in one UTF-16 unit,
  // where a byte comparison would count more.
  for (auto [s, t, distance] : {Case{"kitten", "sitting", 3}, Case{"", "abc", 3}, Case{"abc", "", 3},
                                Case{"Apple", "apple", 1}, Case{"same", "same", 0}, Case{"사과", "사자", 1}})
    EXPECT_EQ(ld.LD(s, t), distance) << s << " / " << t;
}

TEST(CommonExtensionTest, Md5OfFile) {
  Peers::TempFolder temp;
  auto path = temp / "abc.txt";
  // The temporary stream is destroyed at the end of this statement, so the text is flushed and the
  // file closed before it is read.
  std::ofstream(path) << "abc";
  EXPECT_EQ(CommonExtension::CalculateMD5FromFile(path), "900150983cd24fb0d6963f7d28e17f72");
  std::filesystem::remove(path);
  EXPECT_EQ(CommonExtension::CalculateMD5FromFile(path), "");
}

// Texts through the UI text table, written under a fresh resource root.
class LocalizedTextTest : public Engine::TestWorld {
 protected:
  void WriteTable(std::string_view text) {
    std::filesystem::create_directories(folder / "Table");
    // Binary mode keeps the line feeds as written on every platform.
    std::ofstream(folder / "Table/UI_LOCAL_MSG.txt", std::ios::binary) << text;
  }
  // Must stay above root: members are initialized in order of declaration, and root reads this
  // folder's path.
  Peers::TempFolder folder;
  Engine::ScopedResourceRoot root{folder.Path()};
  Engine::LogCapture log;
};

TEST_F(LocalizedTextTest, KeysAreTrimmedUpperCasedAndFormatted) {
  // The doubled backslash puts a backslash and an n into the file as two characters, the pair that
  // becomes a line break. The blanks around that text are there to be trimmed.
  WriteTable(
      "h\nCHOOSE_VIDEO_QUALITY\tk\t  Choose\\nquality  \tv\ts\tz\ti\nLESSON_N\tk\tLesson {0} of "
      "{1}\tv\ts\tz\ti\n");
  EXPECT_EQ(CommonExtension::ToLocalizedText("  choose_video_quality "), "Choose\nquality");
  EXPECT_EQ(CommonExtension::ToLocalizedText("lesson_n", 3, 10), "Lesson 3 of 10");
  // The text needs {1} but gets one argument, so the key comes back as it was passed, in lower
  // case, with one logged error.
  EXPECT_EQ(CommonExtension::ToLocalizedText("lesson_n", 3), "lesson_n");
  EXPECT_EQ(log.Count(Engine::LogType::Error, "lesson_n : Exception - "), 1);
  // An unknown key comes back in the upper-cased form used for the look-up.
  EXPECT_EQ(CommonExtension::ToLocalizedText("missing"), "MISSING");
}

}  // namespace
