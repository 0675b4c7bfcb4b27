/*
 * Checks the character lists and type filters that the attributes compute, and that port
 * attributes can be applied as markings and looked up again by their type. The small types
 * declared here exist to give the filter a base, a derived type and an enum.
 */
#include "script/exec/ScriptAttributes.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace ScriptAttributesTestTypes {
struct Shape {
  VESK_TYPE_FACTS(Shape) {}
};
// SetBase records Shape as the base; the filter test relies on it when it expects Circle to match.
struct Circle : Shape {
  VESK_TYPE_FACTS(Circle) { facts.SetBase<Circle, Shape>(); }
};
enum class Mode { A, B };
}  // namespace ScriptAttributesTestTypes

namespace VeskScript {
namespace {

using namespace ScriptAttributesTestTypes;

TEST(ScriptAttributesTest, AllowedCharacters) {
  StrictStringAttribute names(true, true, false, false, false);
  // The "a" is already among the letters, so just "_" is added: 26 + 26 + 10 + 1 = 63.
  names.ExtraCharacters = u"_a";
  auto chars = names.GetAllowedCharacters();
  EXPECT_EQ(63u, chars.size());
  EXPECT_EQ(u'A', chars.front());
  // Extras are appended after the letters and digits, which puts "_" last.
  EXPECT_EQ(u'_', chars.back());
  names.ExcludeCharacters = u"a";
  chars = names.GetAllowedCharacters();
  EXPECT_EQ(62u, chars.size());
  EXPECT_EQ(chars.end(), std::find(chars.begin(), chars.end(), u'a'));

  StrictStringAttribute spaces(false, false, false, true, false);
  EXPECT_EQ(std::vector<char16_t>({u' '}), spaces.GetAllowedCharacters());
  StrictStringAttribute special(false, false, true, false, true);
  chars = special.GetAllowedCharacters();
  EXPECT_NE(chars.end(), std::find(chars.begin(), chars.end(), u'!'));
  EXPECT_NE(chars.end(), std::find(chars.begin(), chars.end(), u'\t'));
  // AllowSpecial takes other white space, such as the tab, but not the blank.
  EXPECT_EQ(chars.end(), std::find(chars.begin(), chars.end(), u' '));
  StrictStringAttribute wide;
  // A letter such as "é" is found by the wide scan, not by the A-Z and a-z ranges.
  wide.OnlyAsciiLetters = false;
  chars = wide.GetAllowedCharacters();
  EXPECT_NE(chars.end(), std::find(chars.begin(), chars.end(), u'é'));
}

TEST(ScriptAttributesTest, TypeFilters) {
  TypeFilterAttribute filter;
  filter.SubclassType = &Engine::TypeOf<Shape>();
  EXPECT_FALSE(filter.TypeMatch(Engine::TypeOf<Shape>()));
  EXPECT_TRUE(filter.TypeMatch(Engine::TypeOf<Circle>()));
  EXPECT_FALSE(filter.TypeMatch(Engine::TypeOf<int32_t>()));
  filter.IncludeSubclassType = true;
  EXPECT_TRUE(filter.TypeMatch(Engine::TypeOf<Shape>()));
  TypeFilterAttribute enums;
  enums.OnlyEnums = true;
  EXPECT_TRUE(enums.TypeMatch(Engine::TypeOf<Mode>()));
  EXPECT_FALSE(enums.TypeMatch(Engine::TypeOf<int32_t>()));
  // A filter with no conditions set accepts the type.
  EXPECT_TRUE(TypeFilterAttribute().TypeMatch(Engine::TypeOf<int32_t>()));
}

TEST(ScriptAttributesTest, PortAttributesAreMarkings) {
  Engine::Markings markings;
  markings.Apply(ScriptPortAttribute("value", "The value"));
  markings.Apply(AllowOnlyPositiveAttribute(false));
  markings.Apply(AllowNullAttribute());
  ASSERT_NE(nullptr, markings.attributes.Get<ScriptPortAttribute>());
  EXPECT_EQ("value", markings.attributes.Get<ScriptPortAttribute>()->Name);
  EXPECT_TRUE(markings.attributes.Get<ScriptPortAttribute>()->IsVisible);
  EXPECT_FALSE(markings.attributes.Get<AllowOnlyPositiveAttribute>()->allowZero);
  EXPECT_TRUE(markings.attributes.Has<AllowNullAttribute>());
  // An attribute that was not applied must not be reported.
  EXPECT_FALSE(markings.attributes.Has<EnumMaskAttribute>());
}

}  // namespace
}  // namespace VeskScript
