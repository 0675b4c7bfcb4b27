/*
 * Checks the JSON nodes first through a table of single runs, then through a script built by hand
 * for what a table row cannot show: the output port's changing type and an object filled in place.
 * The logging switch is tested last and put back afterwards.
 */
#include "script/bindings/nodes/UtilityLibraryNodes.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/json/Json.h"
#include "script/bindings/nodes/UtilityLibraryNodesTest.h"
#include "script/exec/Script.h"

namespace Utils::ScriptingNodes {
namespace {

using namespace UtilityNodesTesting;

TEST_F(UtilityLibraryNodesTest, JsonNodesWriteAndReadRegisteredTypes) {
  // The type port takes a type descriptor wrapped as a value, not a type name.
  const ::Engine::Value progressType = ::Engine::Value::OfType(::Engine::TypeOf<Progress>());
  // A failed read must leave obj at "none" and take onFalse, for broken text as well as for a
  // missing type.
  const Case cases[] = {
      {"serialize compact",
       N<JsonCallSerialize>(),
       {{"obj", ::Engine::Value::Box(Progress{2, "B"})}, {"optimized", true}},
       "result",
       "{\"stars\":2,\"level\":\"B\"}"},
      {"serialize a number", N<JsonCallSerialize>(), {{"obj", 5}}, "result", "5"},
      {"serialize nothing", N<JsonCallSerialize>(), {}, "result", "null"},
      {"deserialize a record",
       N<JsonCallDeserialize>(),
       {{"json", "{\"stars\":4}"}, {"type", progressType}},
       "result",
       "True",
       "onTrue"},
      {"deserialize bad text",
       N<JsonCallDeserialize>(),
       {{"json", "{\"stars\":"}, {"type", progressType}},
       "obj",
       "none",
       "onFalse"},
      {"deserialize without a type", N<JsonCallDeserialize>(), {{"json", "{}"}}, "obj", "none", "onFalse"},
      {"deserialize into nothing",
       N<JsonCallDeserialize2>(),
       {{"json", "{}"}},
       "",
       "",
       "",
       "The input 'obj' has not been set!"},
  };
  for (const Case& c : cases) Check(c);

  // The read object comes out typed, and a second read fills an existing one.
  VeskScript::Script script(false, false, ::Engine::Guid::NewGuid(), "Json", "Json");
  // The stage has to exist before GetStage(0) can create nodes on it.
  script.CreateNewStage();
  auto* read = script.GetStage(0)->CreateNode<JsonCallDeserialize>();
  // The next check comes before any run: choosing the type alone must retype obj.
  read->type.SetDefaultValue(progressType);
  EXPECT_EQ(&::Engine::TypeOf<Progress>(), &read->obj.OutputType());
  // The test keeps its own pointer to the object, so it can see what the node writes. The JSON
  // names only level, so stars must stay 1 while level goes from "C" to "D".
  auto progress = std::make_shared<Progress>(Progress{1, "C"});
  auto* fill = script.GetStage(0)->CreateNode<JsonCallDeserialize2>();
  fill->json.SetDefault("{\"level\":\"D\"}");
  fill->obj.SetDefault(::Engine::Value::Box(progress, ::Engine::TypeOf<Progress>()));
  script.Activate(0);
  fill->ExecuteNow(script, nullptr);
  EXPECT_EQ(1, progress->stars);
  EXPECT_EQ("D", progress->level);

  // The switch is shared by all JSON use in the process, so its old state is kept and restored for
  // other tests.
  const bool before = Json::EnableLogging();
  Check({"logging off", N<JsonSetEnableLogging>(), {{"enableLogging", false}}});
  Check({"logging read", N<JsonGetEnableLogging>(), {}, "enableLogging", "False"});
  Check({"logging on", N<JsonSetEnableLogging>(), {{"enableLogging", true}}});
  EXPECT_TRUE(Json::EnableLogging());
  Json::SetEnableLogging(before);
}

}  // namespace
}  // namespace Utils::ScriptingNodes
