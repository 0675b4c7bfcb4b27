/*
 * Checks that a method's written declaration reads back to the same name, generic arguments and
 * parameter types, and that single type texts and separated lists resolve to the expected types.
 * Types are compared by address, so the cases rely on the type factory giving the same object for
 * the same shape each time it is asked.
 */
#include "script/document/ReflectionHelper.h"

#include <gtest/gtest.h>

#include "platform/runtime/Log.h"
#include "platform/runtime/TypeFactory.h"

namespace VeskScript {
namespace {

using Engine::TypeOf;

TEST(ReflectionHelperTest, DeclarationsReadBack) {
  const auto& intList = Engine::TypeFactory::ListOf(TypeOf<int32_t>());
  Engine::MethodInfo method;
  method.name = "Find";
  method.genericArguments = {&TypeOf<int32_t>(), &TypeOf<std::string>()};
  method.parameters = {{"a", &TypeOf<int32_t>()},
                       {"b", &TypeOf<bool>()},
                       {"c", &intList, Engine::ParameterKind::Ref},
                       {"d", &Engine::TypeFactory::ArrayOf(TypeOf<int32_t>(), 2)}};
  std::string text = ReflectionHelper::GetMethodDeclaration(method);
  // A type without a short alias is written by its full name, as bool is here, while the list and
  // the array build on the alias of their element.
  EXPECT_EQ("Find<int:string>(int,System.Boolean,list<int>&,int[.])", text);
  std::optional<std::vector<const Engine::TypeInfo*>> params, generics;
  EXPECT_EQ("Find", ReflectionHelper::GetMethodNameAndTypes(text, false, params, generics));
  ASSERT_TRUE(params && generics);
  EXPECT_EQ(std::vector<const Engine::TypeInfo*>({&TypeOf<int32_t>(), &TypeOf<std::string>()}), *generics);
  // The by-reference kind of the third parameter comes back as part of its type, read from the
  // "&".
  EXPECT_EQ(std::vector<const Engine::TypeInfo*>({&TypeOf<int32_t>(), &TypeOf<bool>(),
                                                  &Engine::TypeFactory::ByRefOf(intList),
                                                  &Engine::TypeFactory::ArrayOf(TypeOf<int32_t>(), 2)}),
            *params);

  Engine::MethodInfo plain;
  plain.name = "Run";
  EXPECT_EQ("Run()", ReflectionHelper::GetMethodDeclaration(plain));
  // Both lists still hold the results of the first declaration, so the checks below also show that
  // a call replaces them.
  EXPECT_EQ("Run", ReflectionHelper::GetMethodNameAndTypes("Run()", false, params, generics));
  EXPECT_TRUE(params && params->empty());
  EXPECT_FALSE(generics);
  EXPECT_EQ("Run", ReflectionHelper::GetMethodNameAndTypes("Run", false, params, generics));
  EXPECT_FALSE(params);
}

TEST(ReflectionHelperTest, TypeTexts) {
  struct Case {
    const char* text;
    const Engine::TypeInfo* type;
  };
  const auto& int32 = TypeOf<int32_t>();
  // The dots count the extra dimensions: none is rank 1, one is rank 2, two are rank 3.
  const Case cases[] = {
      {"int", &int32},
      {"int[.]", &Engine::TypeFactory::ArrayOf(int32, 2)},
      {"int[..]", &Engine::TypeFactory::ArrayOf(int32, 3)},
      {"int[]", &Engine::TypeFactory::ArrayOf(int32)},
      {"dictionary<string:list<int>>",
       &Engine::TypeFactory::DictionaryOf(TypeOf<std::string>(), Engine::TypeFactory::ListOf(int32))},
      {"System.Boolean", &TypeOf<bool>()},
      {"int*", &Engine::TypeFactory::PointerOf(int32)},
      {"", nullptr},
      {"int[x]", nullptr},
      {"nothing<int>", nullptr},
      {"Missing.Type", nullptr},
  };
  for (const auto& c : cases) EXPECT_EQ(c.type, ReflectionHelper::GetTypeFromStr(c.text, false)) << c.text;
  EXPECT_EQ(std::vector<std::string_view>({"list<a,b>", "c[,]", "d"}),
            ReflectionHelper::CustomTypeSplit(" list<a,b> , c[,] ,d", ','));
  Engine::LogCapture log;
  // The unresolved entry keeps its place as null, so positions in the list still match the text.
  auto types = ReflectionHelper::GetTypeArrayFromStr("int, Missing", ',', false);
  ASSERT_EQ(2u, types.size());
  EXPECT_EQ(nullptr, types[1]);
  EXPECT_EQ(1, log.Count(Engine::LogType::Error, "[REFLECTION] Unable to get type from string 'Missing'."));
  EXPECT_TRUE(ReflectionHelper::GetTypeArrayFromStr("", ',', false).empty());
}

}  // namespace
}  // namespace VeskScript
