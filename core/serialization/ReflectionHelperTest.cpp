#include "core/serialization/ReflectionHelper.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/runtime/TypeFactory.h"
#include "platform/runtime/Value.h"

namespace Utils::Helpers {
namespace {

using Engine::TypeOf;

// What the readers ask of a type before choosing a list or dictionary target.
TEST(ReflectionHelperTest, ListsAndDictionariesByKind) {
  struct Case {
    const Engine::TypeInfo* type;
    bool listInterface, list, dictionaryInterface, dictionary;
  };
  const auto& array = Engine::TypeFactory::ArrayOf(TypeOf<int>());
  for (const auto& [type, listInterface, list, dictionaryInterface, dictionary] :
       {Case{&TypeOf<Engine::ValueList>(), true, true, false, false},
        Case{&Engine::TypeFactory::ListOf(TypeOf<int>()), true, true, false, false},
        Case{&TypeOf<std::vector<std::string>>(), true, true, false, false},
        Case{&array, false, true, false, false}, Case{&TypeOf<Engine::ValueMap>(), false, false, true, true},
        Case{&TypeOf<std::map<std::string, int>>(), false, false, true, true},
        Case{&TypeOf<std::string>(), false, false, false, false},
        Case{&TypeOf<int>(), false, false, false, false}}) {
    SCOPED_TRACE(type->fullName);
    EXPECT_EQ(ReflectionHelper::IsListInterface(*type), listInterface);
    EXPECT_EQ(ReflectionHelper::IsListType(*type), list);
    EXPECT_EQ(ReflectionHelper::IsDictionaryInterface(*type), dictionaryInterface);
    EXPECT_EQ(ReflectionHelper::IsDictionaryType(*type), dictionary);
  }
  EXPECT_EQ(ReflectionHelper::GetListElementType(array), &TypeOf<int>());
  ASSERT_EQ(ReflectionHelper::capacityConstructorParameterTypes.size(), 1u);
  EXPECT_EQ(ReflectionHelper::capacityConstructorParameterTypes[0], &TypeOf<int32_t>());
}

}  // namespace
}  // namespace Utils::Helpers
