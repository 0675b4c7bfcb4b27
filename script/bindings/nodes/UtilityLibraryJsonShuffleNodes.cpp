/*
 * Bodies and registration of the JSON nodes and the shuffled collection nodes. Work is split in
 * two phases: OnModified settles the type of an output port from what is known while the script is
 * set up, and OnExecuted computes the value. Creating a collection carries its choice between them
 * in collectionType_. The collection then travels boxed through a port to the reset and draw
 * nodes, which unbox it again.
 */
#include "script/bindings/nodes/UtilityLibraryNodes.h"

#include <any>

#include "core/json/Json.h"
#include "platform/runtime/Errors.h"
#include "platform/scene/ObjectValue.h"
#include "script/bindings/nodes/UtilityLibraryNodeGroups.h"

namespace Utils::ScriptingNodes {

namespace {

// Logs a missing collection on the node that asked and returns null. Callers then skip their work
// but still finish, so a script goes on after the error.
std::shared_ptr<Collections::IShuffledCollection> CollectionOf(ScriptAction& node,
                                                               const FixedTypeInputPort& port) {
  auto collection = UnboxCollection(port.GetValue());
  if (!collection) node.LogError("The input port \"collection\" is null!");
  return collection;
}

// Fills the value's own instance from the JSON text; a value that is no object cannot be filled.
void PopulateValue(const std::string& json, const ::Engine::Value& value, bool optimized) {
  const ::Engine::BoxedObject* boxed = value.AsObject();
  // Numbers and other unboxed values have no instance to write into, so they end here with an
  // exception rather than being changed in a copy that nobody sees.
  if (!boxed || !boxed->Object())
    throw ::Engine::ArgumentException("Only an object's members can be read from JSON.", "obj");
  // Writes straight into the boxed instance, so other holders of that object see the change.
  // Members that the text does not mention keep their values.
  Json::Populate(json, *boxed->type, boxed->Object(), nullptr, optimized);
}

// Converts one by one and keeps length and order, as the typed collections take a vector of their
// own element type.
template <class T>
std::vector<T> TypedElements(const std::vector<::Engine::Value>& values) {
  std::vector<T> out;
  out.reserve(values.size());
  for (const auto& v : values) out.push_back(VeskScript::ports::FromValue<T>(v));
  return out;
}

// Scene objects are wrapped in references instead of going through FromValue. No element is
// skipped, so the result is as long as the input.
std::vector<::Engine::Ref<::Engine::GameObject>> SceneObjectsOf(const std::vector<::Engine::Value>& values) {
  std::vector<::Engine::Ref<::Engine::GameObject>> out;
  out.reserve(values.size());
  for (const auto& v : values) out.emplace_back(::Engine::ObjectOf<::Engine::GameObject>(v));
  return out;
}

::Engine::Value FromAny(const std::any& value) {
  // The pointer form of any_cast gives null on a mismatch instead of throwing, which allows trying
  // one type after another. It matches exact types only: a double would not match float and would
  // come out as an empty value.
  if (auto* v = std::any_cast<int>(&value)) return *v;
  if (auto* v = std::any_cast<float>(&value)) return *v;
  if (auto* v = std::any_cast<std::string>(&value)) return *v;
  if (auto* v = std::any_cast<::Engine::Value>(&value)) return *v;
  if (auto* v = std::any_cast<::Engine::Ref<::Engine::GameObject>>(&value)) return ::Engine::ObjectValue(*v);
  return {};
}

// The element type a collection type hands out.
const ::Engine::TypeInfo& ElementTypeOf(const ::Engine::TypeInfo* collectionType) {
  // Types are compared by the address of their descriptor. A null pointer matches none of them and
  // ends at the dynamic value type, so callers may pass the type of an unconnected port as it is.
  if (collectionType == &::Engine::TypeOf<Collections::ShuffledFloatCollection>())
    return ::Engine::TypeOf<float>();
  if (collectionType == &::Engine::TypeOf<Collections::ShuffledIntCollection>())
    return ::Engine::TypeOf<int32_t>();
  if (collectionType == &::Engine::TypeOf<Collections::ShuffledStringCollection>())
    return ::Engine::TypeOf<std::string>();
  if (collectionType == &::Engine::TypeOf<Engine::Collections::ShuffledGameObjectCollection>())
    return ::Engine::TypeOf<::Engine::GameObject>();
  return ::Engine::TypeOf<::Engine::Value>();
}

// The collection type for arrays of `element`: one of the four named ones, else none (the generic
// collection).
const ::Engine::TypeInfo* NamedCollectionFor(const ::Engine::TypeInfo* element) {
  // The counterpart of ElementTypeOf: float leads to the float collection here, and that
  // collection leads back to float there. A new named collection has to be added to both, and to
  // the chain in OnExecuted that constructs it.
  if (element == &::Engine::TypeOf<float>()) return &::Engine::TypeOf<Collections::ShuffledFloatCollection>();
  if (element == &::Engine::TypeOf<int32_t>()) return &::Engine::TypeOf<Collections::ShuffledIntCollection>();
  if (element == &::Engine::TypeOf<std::string>())
    return &::Engine::TypeOf<Collections::ShuffledStringCollection>();
  // Without the leading colons, Engine means Utils::Engine in this namespace, while ::Engine is
  // the engine itself. Both appear in these two lines and are not interchangeable.
  if (element == &::Engine::TypeOf<::Engine::GameObject>())
    return &::Engine::TypeOf<Engine::Collections::ShuffledGameObjectCollection>();
  return nullptr;
}

}  // namespace

// ---- JSON ----

void JsonGetEnableLogging::OnExecuted() {
  result = Json::EnableLogging();
  SetAsDone();
}

void JsonSetEnableLogging::OnExecuted() {
  // Changes one switch for the whole serializer, not just for this script.
  Json::SetEnableLogging(enableLogging);
  SetAsDone();
}

void JsonCallDeserialize::OnModified() {
  // Only the port's default is read, as a linked value is not known before the script runs.
  // Without a default, obj is typed as a dynamic value.
  const ::Engine::TypeInfo* chosen = type.GetDefaultValue().AsTypeDescriptor();
  obj.ChangeType(chosen ? chosen : &::Engine::TypeOf<::Engine::Value>());
  BranchScriptAction::OnModified();
}

void JsonCallDeserialize::OnExecuted() {
  const ::Engine::TypeInfo* chosen = type.GetValue().AsTypeDescriptor();
  // At run time a linked type counts too. A missing type, or one with no make function, leaves
  // made null and leads to the false outlet.
  std::shared_ptr<void> made = chosen && chosen->make.fn ? chosen->make() : nullptr;
  // Testing made first also guards the use of chosen, which may be null.
  if (made && Json::TryDeserialize(json.GetValue(), *chosen, made.get(), nullptr, optimized)) {
    // Stored before the outlet fires, so the nodes behind it already find the new object. The two
    // outlets take the place of SetAsDone here.
    obj = ::Engine::Value::FromTyped(made.get(), *chosen);
    ExecuteOnTrue();
  } else {
    // Clears what an earlier successful run left, so the false branch cannot pick up an old
    // object.
    obj = ::Engine::Value();
    ExecuteOnFalse();
  }
}

void JsonCallDeserialize2::OnExecuted() {
  ::Engine::Value target = obj.GetValue();
  // A missing target is only logged and the node finishes, whereas a target that is no object
  // makes PopulateValue throw before SetAsDone.
  if (target.IsNull())
    LogError("The input 'obj' has not been set!");
  else
    PopulateValue(json.GetValue(), target, optimized);
  SetAsDone();
}

void JsonCallSerialize::OnExecuted() {
  ::Engine::Value value = obj.GetValue();
  // Null goes first because it has no type to describe it, and the last branch dereferences the
  // type.
  if (value.IsNull()) {
    result = std::string("null");
  } else if (const ::Engine::BoxedObject* boxed = value.AsObject()) {
    result = Json::Serialize(boxed->Object(), *boxed->type, nullptr, optimized);
  } else {
    // Plain values are written from their own storage and type, so the number 5 becomes the text
    // "5".
    result = Json::Serialize(value.Data(), *value.Type(), nullptr, optimized);
  }
  SetAsDone();
}

// ---- shuffled collections ----

void CreateShuffledCollectionScriptAction::OnModified() {
  // Cleared first, so that a type from an earlier connection does not survive when the array is
  // unplugged or replaced.
  collectionType_ = nullptr;
  const ::Engine::TypeInfo* fed = VeskScript::dynamicports::FedType(array);
  // Only a list or array with a known element type settles the choice. An array of float picks the
  // float collection; an element type without a named collection picks the interface, which
  // OnExecuted builds as the generic one. Null stays reserved for "not known yet".
  if (fed && fed->element && (fed->list || fed->IsArray())) {
    collectionType_ = NamedCollectionFor(fed->element);
    if (!collectionType_) collectionType_ = &::Engine::TypeOf<Collections::IShuffledCollection>();
  }
  collection.ChangeType(collectionType_ ? collectionType_
                                        : &::Engine::TypeOf<Collections::IShuffledCollection>());
  ScriptAction::OnModified();
}

void CreateShuffledCollectionScriptAction::OnExecuted() {
  ::Engine::Value value = array.GetValue();
  // Stops before a collection is built, so the output port is not assigned in this run.
  if (value.IsNull()) {
    LogError("The input port \"array\" is null!");
    return SetAsDone();
  }
  std::vector<::Engine::Value> elements = detail::ElementsOf(value);
  const bool duplicates = allowDuplicates;
  // Without a type known when the node was set up, the elements' own type decides.
  const ::Engine::TypeInfo* chosen = collectionType_;
  // Looks at the value only if OnModified left the type open. An int32_t array arriving through an
  // untyped link still gets the int collection.
  if (!chosen && value.Type() && value.Type()->element) chosen = NamedCollectionFor(value.Type()->element);
  std::shared_ptr<Collections::IShuffledCollection> made;
  // The final branch serves both a null choice and the interface type. It may move elements away
  // because nothing reads them afterwards.
  if (chosen == &::Engine::TypeOf<Collections::ShuffledFloatCollection>())
    made = std::make_shared<Collections::ShuffledFloatCollection>(TypedElements<float>(elements), duplicates);
  else if (chosen == &::Engine::TypeOf<Collections::ShuffledIntCollection>())
    made = std::make_shared<Collections::ShuffledIntCollection>(TypedElements<int32_t>(elements), duplicates);
  else if (chosen == &::Engine::TypeOf<Collections::ShuffledStringCollection>())
    made = std::make_shared<Collections::ShuffledStringCollection>(TypedElements<std::string>(elements),
                                                                   duplicates);
  else if (chosen == &::Engine::TypeOf<Engine::Collections::ShuffledGameObjectCollection>())
    made = std::make_shared<Engine::Collections::ShuffledGameObjectCollection>(SceneObjectsOf(elements),
                                                                               duplicates);
  else
    made =
        std::make_shared<Collections::ShuffledCollection<::Engine::Value>>(std::move(elements), duplicates);
  collection = BoxCollection(std::move(made));
  SetAsDone();
}

void CreateShuffledIntCollectionScriptAction::OnExecuted() {
  // Both limits are read on each run, and each run makes a new collection rather than resetting
  // the last one.
  collection = BoxCollection(
      std::make_shared<Collections::ShuffledIntCollection>(rangeMinimum.GetValue(), rangeMaximum.GetValue()));
  SetAsDone();
}

void ResetShuffledCollection::OnExecuted() {
  if (auto found = CollectionOf(*this, collection)) found->Reset();
  SetAsDone();
}

void ShuffledCollectionGetNext::OnModified() {
  const ::Engine::TypeInfo* fed = VeskScript::dynamicports::FedType(collection);
  // Follows the type that the create node put on its output: an int collection makes next an int,
  // while the bare interface or no connection makes it a dynamic value.
  next.ChangeType(&ElementTypeOf(fed));
  ScriptAction::OnModified();
}

void ShuffledCollectionGetNext::OnExecuted() {
  // Without a collection, next is not assigned and the error has already been logged by
  // CollectionOf.
  if (auto found = CollectionOf(*this, collection)) next = FromAny(found->NextValue());
  SetAsDone();
}

// ---- node attributes ----

UTILS_FACTS(JsonGetEnableLogging, "Json/Get/Get Json EnableLogging", "Gets whether the JSON serializer logs.")
UTILS_FACTS(JsonSetEnableLogging, "Json/Set/Set Json EnableLogging", "Sets whether the JSON serializer logs.")
UTILS_FACTS(JsonCallDeserialize, "Json/Json Deserialize #1", "Reads a new object of a type from JSON text.")
UTILS_FACTS(JsonCallDeserialize2, "Json/Json Deserialize #2", "Reads JSON text into an existing object.")
UTILS_FACTS(JsonCallSerialize, "Json/Json Serialize", "Writes a value as JSON text.")
UTILS_FACTS(CreateShuffledCollectionScriptAction, "Shuffle/Create Shuffled Collection",
            "Creates a collection that hands out the elements of an array in random order.")
UTILS_FACTS(CreateShuffledIntCollectionScriptAction, "Shuffle/Create Shuffled Int Collection",
            "Creates a collection that hands out the integers of a range in random order.")
UTILS_FACTS(ResetShuffledCollection, "Shuffle/Reset Shuffled Collection",
            "Starts a new cycle of a shuffled collection.")
UTILS_FACTS(ShuffledCollectionGetNext, "Shuffle/Shuffled Collection Get Next",
            "Draws the next element of a shuffled collection.")

void RegisterUtilityJsonNodes() {
  using VeskScript::ScriptNodeFactory;
  ScriptNodeFactory::Register<JsonGetEnableLogging>();
  ScriptNodeFactory::Register<JsonSetEnableLogging>();
  ScriptNodeFactory::Register<JsonCallDeserialize>();
  ScriptNodeFactory::Register<JsonCallDeserialize2>();
  ScriptNodeFactory::Register<JsonCallSerialize>();
}

void RegisterUtilityShuffleNodes() {
  using VeskScript::ScriptNodeFactory;
  // Registered apart from the JSON nodes, so each group can be placed on its own in the overall
  // order. A further shuffle node belongs in this list.
  ScriptNodeFactory::Register<CreateShuffledCollectionScriptAction>();
  ScriptNodeFactory::Register<CreateShuffledIntCollectionScriptAction>();
  ScriptNodeFactory::Register<ResetShuffledCollection>();
  ScriptNodeFactory::Register<ShuffledCollectionGetNext>();
}

}  // namespace Utils::ScriptingNodes
