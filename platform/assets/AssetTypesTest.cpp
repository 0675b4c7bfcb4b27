#include "platform/assets/AssetTypes.h"

#include <gtest/gtest.h>

#include "platform/runtime/Value.h"

namespace Engine {
namespace {

TEST(AssetTypesTest, TextAssetIsAReferenceTypeHeldBySharedPointer) {
  RegisterAssetTypes();
  const TypeInfo& type = TypeOf<TextAsset>();
  EXPECT_EQ(TypeRegistry::Find(type.fullName), &type);
  EXPECT_FALSE(type.valueType);
  EXPECT_THROW(type.make(), NotSupportedException);
}

}  // namespace
}  // namespace Engine
