/*
 * Checks the text that ScriptWriter produces, character for character, and the helpers that read
 * such text back or work on script files. Expected strings hold whole outputs, so a skipped value
 * shows up as a line that is absent. LogCapture is used where a warning, or the lack of one, is
 * part of the expected behaviour.
 */
#include "script/document/ScriptWriter.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <sstream>

#include "platform/assets/TextAsset.h"
#include "platform/device/Files.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/TypeFactory.h"
#include "platform/runtime/ValueTypes.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectValue.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneTypes.h"
#include "script/document/ScriptFileUtility.h"
#include "script/document/ScriptLibrary.h"
#include "script/document/ScriptUtility.h"
#include "script/document/ScriptVariable.h"
#include "script/document/UnknownScriptVariable.h"
#include "tests/peers/TempFolder.h"

namespace VeskScript {
namespace {

using Engine::TypeOf;
using Engine::Value;

TEST(ScriptWriterTest, PropertyLines) {
  std::ostringstream out;
  ScriptWriter writer(out);
  writer.WriteLine("{");
  // The integer type is spelled out because a plain int converts equally well to several overloads
  // and the call would be ambiguous.
  writer.WriteProperty("id", uint64_t{42}, true);
  // A literal needs the const char* overload: without it the pointer would convert to bool ahead
  // of std::string, and the line would read true.
  writer.WriteProperty("type", "VeskScript.Nodes.Branch", true);
  writer.WriteProperty("note", std::string("two\nlines \"quoted\" back\\slash"), true);
  writer.WriteProperty("value", Value(1.5f), true);
  writer.WritePropertyWithStrongType("boxed", Value::Box(Engine::Vector3(1, 2, 3)), true);
  // An empty value is allowed here and gives null, while the plain WriteProperty throws for it.
  writer.WritePropertyWithStrongType("none", Value(), true);
  writer.WriteProperty("position", Engine::Vector2(100, -50.5f), false);
  writer.WriteLine("}");
  EXPECT_EQ(
      "{\n"
      "\t\"id\":42,\n"
      "\t\"type\":\"VeskScript.Nodes.Branch\",\n"
      "\t\"note\":\"two\\nlines \\\"quoted\\\" back\\\\slash\",\n"
      "\t\"value\":1.5,\n"
      "\t\"boxed\":[TYPE:Engine.Vector3 DATA:[X:1 Y:2 Z:3]],\n"
      "\t\"none\":null,\n"
      "\t\"position\":[X:100 Y:-50.5]\n"
      "}\n",
      out.str());
  // The 7 skips the characters of "note": with its quotes and colon. Cutting at the first comma
  // and line break is enough, because the line break inside the note is escaped and so is not a
  // real one.
  std::string note = out.str().substr(out.str().find("\"note\":") + 7);
  note = note.substr(0, note.find(",\n"));
  EXPECT_EQ(Value(std::string("two\nlines \"quoted\" back\\slash")),
            ScriptUtility::ParseValue(nullptr, nullptr, "note", note, &TypeOf<std::string>(), false, false));
}

TEST(ScriptWriterTest, ReferencesAndSkippedValues) {
  ScriptLibrary mine(Engine::Guid::NewGuid(), "Mine");
  ScriptLibrary other(Engine::Guid::NewGuid(), "Other");
  // The variable belongs to a library other than the writer's scope, which forces the indexed
  // reference form instead of a plain name.
  auto theirs = std::make_shared<ScriptVariable<int32_t>>("speed", std::nullopt, false);
  theirs->SetLibrary(&other);
  std::ostringstream out;
  ScriptWriter writer(out);
  writer.SetScope(&mine);
  writer.WriteProperty("a", BoxReference<IScriptVariable>(theirs), true);
  Engine::Guid guid = Engine::Guid::Parse("0f8fad5b-d9cb-469f-a165-70867728950e");
  writer.SetNextSceneReference(guid);
  EXPECT_TRUE(writer.NextIsSceneReference());
  writer.WritePropertyWithStrongType("b", Value(3), true);
  writer.UnsetNextSceneReference();
  Engine::LogCapture log;
  // A map has no text form, so this gives one warning and no line; the expected output below holds
  // only a and b.
  writer.WriteProperty("c", Value::NewMap(), true);
  EXPECT_EQ(1, log.Count(Engine::LogType::Warning, "Unable to seralize type: "));
  EXPECT_THROW(writer.WriteProperty("d", Value(), true), Engine::ArgumentNullException);
  EXPECT_EQ("\t\"a\":[VAR:[0].speed],\n\t\"b\":[SOBJ:0f8fad5b-d9cb-469f-a165-70867728950e],\n", out.str());
  // Writing a recorded the other library in the scope's dependencies, and this one entry is what
  // the [0] in its text refers to.
  EXPECT_EQ(1u, mine.libraryDependencies.size());
}

TEST(ScriptWriterTest, VariableLinesReadBack) {
  ScriptLibrary library(Engine::Guid::NewGuid(), "Lib");
  std::map<std::string, std::shared_ptr<IScriptVariable>, std::less<>> vars;
  // Eight lines leave five variables: the second speed repeats a name, the broken line lacks a
  // closing quote after its name, and the last has no type. The first line also leaves out public,
  // which must then read as public, and title has an extra pair of quotes around its default.
  const char* lines[] = {
      "<variable name=\"Player/speed\" type=\"System.Int32\" default=\"7\">",
      "<variable name=\"title\" type=\"System.String\" public=\"0\" default=\"\"a \\\"b\\\"\"\">",
      "<variable name=\"any\" type=\"System.Object\" public=\"1\" default=\"[TYPE:System.Int32 DATA:5]\">",
      "<variable name=\"lost\" type=\"Game.Missing\" public=\"1\">",
      "<variable name=\"list\" type=\"System.Int32[]\" public=\"1\" default=\"(1,2)\">",
      "<variable name=\"speed\" type=\"System.Single\" public=\"1\" default=\"1\">",
      "<variable name=\"broken type=\"System.Int32\">",
      "<variable name=\"notype\" public=\"1\">",
  };
  Engine::LogCapture log;
  for (const char* line : lines)
    ScriptUtility::ParseVariableFromFile(&library, line, 16, nullptr, vars, false, false);
  ASSERT_EQ(5u, vars.size());
  // The value is still 7 and not 1, so the first line with a name wins over a later one, even one
  // of another type.
  EXPECT_EQ(Value(int32_t{7}), vars["speed"]->GetValue());
  EXPECT_EQ("Player", vars["speed"]->Path().value_or(""));
  EXPECT_TRUE(vars["speed"]->IsPublic());
  EXPECT_EQ(Value(std::string("a \"b\"")), vars["title"]->GetValue());
  EXPECT_FALSE(vars["title"]->IsPublic());
  EXPECT_EQ(Value(int32_t{5}), vars["any"]->GetValue());
  // An unresolved type gives the placeholder, which keeps the text Game.Missing so that the line
  // can be written again below.
  EXPECT_NE(nullptr, dynamic_cast<UnknownScriptVariable*>(vars["lost"].get()));
  EXPECT_EQ(&library, vars["lost"]->Library());

  std::ostringstream out;
  ScriptWriter writer(out);
  writer.SetScope(&library);
  // The names are listed by hand because the map iterates in sorted order, which would begin with
  // any instead of speed.
  for (const char* name : {"speed", "title", "any", "lost", "list"})
    ScriptUtility::SerializeVariableIntoFile(writer, "variable", *vars[name]);
  // The text is not identical to the input: public is now written for speed, the extra quotes
  // around title's default are gone, and lost gains the default null.
  EXPECT_EQ(
      "<variable name=\"Player/speed\" type=\"System.Int32\" public=\"1\" default=\"7\">\n"
      "<variable name=\"title\" type=\"System.String\" public=\"0\" default=\"a \\\"b\\\"\">\n"
      "<variable name=\"any\" type=\"System.Object\" public=\"1\" default=\"[TYPE:System.Int32 DATA:5]\">\n"
      "<variable name=\"lost\" type=\"Game.Missing\" public=\"1\" default=\"null\">\n"
      "<variable name=\"list\" type=\"System.Int32[]\" public=\"1\" default=\"(1,2)\">\n",
      out.str());

  // A local line reads as a local variable.
  std::map<std::string, std::shared_ptr<IScriptVariable>, std::less<>> locals;
  // The line says public="0", yet the variable is expected to be public: for a local one the
  // attribute does not count.
  ScriptUtility::ParseVariableFromFile(&library, "<localvar name=\"t\" type=\"Game.Missing\" public=\"0\">",
                                       16, nullptr, locals, true, false);
  ASSERT_EQ(1u, locals.size());
  EXPECT_TRUE(locals["t"]->IsLocal());
  EXPECT_TRUE(locals["t"]->IsPublic());
}

TEST(ScriptWriterTest, SceneObjectsOnlyByTheirPendingReference) {
  Engine::Runtime::Reset();
  auto* object = Engine::GameObject::Create("Door");
  Value live = Engine::ObjectValue(object);
  std::ostringstream out;
  ScriptWriter writer(out);
  // The object is alive but no reference is pending, so no line appears for it in the expected
  // output.
  writer.WriteProperty("live", live, true);
  writer.SetNextSceneReference(Engine::Guid::Parse("7c9e6679-7425-40de-944b-e07fc1f90ae7"));
  writer.WriteProperty("door", live, true);
  writer.UnsetNextSceneReference();
  Engine::DestroyImmediate(object);
  Engine::LogCapture log;
  // With the mark cleared and the object destroyed, the write must neither throw as for null nor
  // warn as for a value without text.
  writer.WriteProperty("gone", live, true);
  EXPECT_TRUE(log.Entries().empty());
  EXPECT_EQ("\t\"door\":[SOBJ:7c9e6679-7425-40de-944b-e07fc1f90ae7],\n", out.str());
  Engine::Runtime::Reset();
}

TEST(ScriptFileUtilityTest, GuidOfTheFirstLine) {
  struct Case {
    const char* text;
    const char* guid;
  };
  // Braces and upper case are accepted and come back as plain lower case. A missing, blank or
  // malformed guid, and an empty stream, give the empty guid instead of an error.
  const Case cases[] = {
      {"<library guid=0f8fad5b-d9cb-469f-a165-70867728950e>\nrest", "0f8fad5b-d9cb-469f-a165-70867728950e"},
      {"<script guid={0F8FAD5B-D9CB-469F-A165-70867728950E}>\r\n", "0f8fad5b-d9cb-469f-a165-70867728950e"},
      {"<script guid=>", "00000000-0000-0000-0000-000000000000"},
      {"<script>", "00000000-0000-0000-0000-000000000000"},
      {"<script guid=nonsense>", "00000000-0000-0000-0000-000000000000"},
      {"", "00000000-0000-0000-0000-000000000000"},
  };
  for (const auto& c : cases) {
    std::istringstream reader(c.text);
    EXPECT_EQ(c.guid, ScriptFileUtility::GetGuidFromFile(reader).ToString()) << c.text;
  }
  // Exactly one line is consumed, so a caller can go on reading the same stream from the second
  // line.
  std::istringstream two("<script guid=0f8fad5b-d9cb-469f-a165-70867728950e>\nsecond\n");
  ScriptFileUtility::GetGuidFromFile(two);
  std::string next;
  std::getline(two, next);
  EXPECT_EQ("second", next);
  Engine::TextAsset asset("lib", std::string_view("<library guid=0f8fad5b-d9cb-469f-a165-70867728950e>"));
  EXPECT_EQ("0f8fad5b-d9cb-469f-a165-70867728950e", ScriptFileUtility::GetGuidFromFile(&asset).ToString());
  EXPECT_TRUE(ScriptFileUtility::GetGuidFromFile(nullptr).IsEmpty());
}

TEST(ScriptFileUtilityTest, ReplacesOnlyTheHeaderLine) {
  Peers::TempFolder folder;
  std::filesystem::path dir(folder.Path());
  Engine::Guid guid = Engine::Guid::Parse("0f8fad5b-d9cb-469f-a165-70867728950e");
  Engine::Files::WriteAllText(dir / "a.txt", "<script guid=old>\r\n<stage>\n</stage>");
  ScriptFileUtility::ReplaceGUIDInFile(dir / "a.txt", guid);
  // Besides the new guid, the rewritten file gains a UTF-8 byte order mark, plain line feeds and a
  // final line break that the input lacked.
  EXPECT_EQ("\xEF\xBB\xBF<script guid=0f8fad5b-d9cb-469f-a165-70867728950e>\n<stage>\n</stage>\n",
            Engine::Files::ReadAllText(dir / "a.txt"));
  Engine::Files::WriteAllText(dir / "b.txt", "<library>\n");
  ScriptFileUtility::ReplaceGUIDInFile(dir / "b.txt", guid);
  EXPECT_EQ("\xEF\xBB\xBF<library guid=0f8fad5b-d9cb-469f-a165-70867728950e>\n",
            Engine::Files::ReadAllText(dir / "b.txt"));
  // When the first line is no header, the file keeps its exact content, without even the byte
  // order mark being added.
  for (const char* untouched : {"", "plain text\n"}) {
    Engine::Files::WriteAllText(dir / "c.txt", untouched);
    ScriptFileUtility::ReplaceGUIDInFile(dir / "c.txt", guid);
    EXPECT_EQ(untouched, Engine::Files::ReadAllText(dir / "c.txt"));
  }
  EXPECT_ANY_THROW(ScriptFileUtility::ReplaceGUIDInFile(dir / "missing.txt", guid));
}

TEST(ScriptFileUtilityTest, PathsCompareWithoutCaseAndSlashKind) {
  EXPECT_TRUE(ScriptFileUtility::IsPathsEqual("Assets/Scripts/A.txt", "assets\\scripts\\a.TXT"));
  // Only letter case and slash kind are ignored; the trailing space still makes the paths differ.
  EXPECT_FALSE(ScriptFileUtility::IsPathsEqual("Assets/A.txt", "Assets/A.txt "));
  EXPECT_FALSE(ScriptFileUtility::IsPathsEqual("Assets/A.txt", "Assets/B.txt"));
}

}  // namespace
}  // namespace VeskScript
