/*
 * Answers Java-style calls from a registry of C++ handlers held in per-world state. Classes are
 * defined first through DefineClass and the chained ClassDef setters; static calls, field access,
 * construction and instance calls are then recorded and looked up by name. Failures become
 * AndroidJavaException with a text in Java's style. JavaValue carries arguments and results and
 * converts strictly, while AndroidJavaObject and AndroidJavaClass count the handles they create
 * and release, so that the two totals can be compared.
 */
#include "platform/device/JavaBridge.h"

#include <algorithm>

#include "platform/runtime/PerWorld.h"

namespace Engine {

namespace {

// The mutex guards the other members. Helpers in this namespace do not take it themselves, so
// their callers must hold it.
struct BridgeState {
  std::recursive_mutex mutex;
  // A map keeps its elements in place, so a ClassDef reference stays valid while further classes
  // are added. std::less<> allows a lookup by string_view without building a string.
  std::map<std::string, JavaBridge::ClassDef, std::less<>> classes;
  std::vector<JavaCall> calls;
  int created = 0;
  int released = 0;
};

// The classes the app can reach and the calls it made, per world (main thread).
PerWorld<BridgeState> bridge;

BridgeState& B() { return *bridge; }

// Turns "com.example.Foo" into "com/example/Foo", the form class names have in JVM descriptors;
// used for the error texts.
std::string Slashed(std::string name) {
  std::replace(name.begin(), name.end(), '.', '/');
  return name;
}

// Declared noreturn so that the As methods can end with it and need no dummy result. Asking the
// text "7" for an int gives: java.lang.ClassCastException: "7" cannot be cast to
// java.lang.Integer.
[[noreturn]] void CastFailure(const JavaValue& v, const char* wanted) {
  throw AndroidJavaException("java.lang.ClassCastException: " + v.ToString() + " cannot be cast to " +
                             wanted);
}

// The caller must hold the mutex and keep it while using the returned reference, since the
// definition lives in the shared map.
JavaBridge::ClassDef& FindClass(const std::string& className) {
  auto& classes = B().classes;
  auto it = classes.find(className);
  if (it == classes.end()) throw AndroidJavaException("java.lang.ClassNotFoundException: " + className);
  return it->second;
}

}  // namespace

// Shares the instance without counting another handle. An object without an instance is stored as
// the plain null, not as an empty pointer.
JavaValue::JavaValue(const AndroidJavaObject& object) : value(object.instance()) {
  if (!object.instance()) value = nullptr;
}

// Null has two forms: the null alternative, and an object pointer that is empty.
bool JavaValue::IsNull() const {
  if (std::holds_alternative<std::nullptr_t>(value)) return true;
  if (auto* o = std::get_if<std::shared_ptr<JavaInstance>>(&value)) return !*o;
  return false;
}

bool JavaValue::AsBool() const {
  if (auto* b = std::get_if<bool>(&value)) return *b;
  CastFailure(*this, "java.lang.Boolean");
}

// Only an exact int32_t passes. A long is refused, not narrowed, even if its number would fit.
int32_t JavaValue::AsInt() const {
  if (auto* i = std::get_if<int32_t>(&value)) return *i;
  CastFailure(*this, "java.lang.Integer");
}

// Widens an int, as Java does, since no value is lost. The opposite direction, in AsInt, is
// refused.
int64_t JavaValue::AsLong() const {
  if (auto* i = std::get_if<int64_t>(&value)) return *i;
  if (auto* i = std::get_if<int32_t>(&value)) return *i;
  CastFailure(*this, "java.lang.Long");
}

float JavaValue::AsFloat() const {
  if (auto* f = std::get_if<float>(&value)) return *f;
  CastFailure(*this, "java.lang.Float");
}

// Accepts a float as well, which fits a double exactly; AsFloat in turn refuses a double.
double JavaValue::AsDouble() const {
  if (auto* d = std::get_if<double>(&value)) return *d;
  if (auto* f = std::get_if<float>(&value)) return *f;
  CastFailure(*this, "java.lang.Double");
}

// Null reads as empty text, so a caller that has to tell the two apart must ask IsNull first.
std::string JavaValue::AsString() const {
  if (auto* s = std::get_if<std::string>(&value)) return *s;
  if (IsNull()) return {};
  // A java.lang.String object made by its constructor keeps its text.
  if (auto o = AsObject(); o && o->className() == "java.lang.String") {
    // Construct stores the first argument under this name when the class has no constructor of its
    // own. The call repeats on the stored value, which may be an object again.
    auto it = o->fields.find("value");
    if (it != o->fields.end()) return it->second.AsString();
  }
  CastFailure(*this, "java.lang.String");
}

std::shared_ptr<JavaInstance> JavaValue::AsObject() const {
  if (auto* o = std::get_if<std::shared_ptr<JavaInstance>>(&value)) return *o;
  if (std::holds_alternative<std::nullptr_t>(value)) return nullptr;
  CastFailure(*this, "java.lang.Object");
}

// Unlike AsObject, this fails on the null alternative instead of returning an empty pointer.
std::shared_ptr<AndroidJavaProxy> JavaValue::AsProxy() const {
  if (auto* p = std::get_if<std::shared_ptr<AndroidJavaProxy>>(&value)) return *p;
  CastFailure(*this, "java.lang.reflect.Proxy");
}

// Returns a copy of the callable, so it can be kept and run after this value is gone.
AndroidJavaRunnable JavaValue::AsRunnable() const {
  if (auto* r = std::get_if<std::shared_ptr<AndroidJavaRunnable>>(&value)) return **r;
  CastFailure(*this, "java.lang.Runnable");
}

// Refers to the array inside this value, so the reference ends when the value is destroyed or
// assigned.
const JavaValue::Array& JavaValue::AsArray() const {
  if (auto* a = std::get_if<Array>(&value)) return *a;
  CastFailure(*this, "java.lang.Object[]");
}

// Meant for messages: text is quoted but not escaped, and arrays recurse, so an int 1, the text a
// and a null give [1, "a", null]. Numbers go through std::to_string, which prints a double 1.5 as
// 1.500000.
std::string JavaValue::ToString() const {
  return std::visit(
      [](const auto& v) -> std::string {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, std::nullptr_t>)
          return "null";
        else if constexpr (std::is_same_v<T, bool>)
          return v ? "true" : "false";
        else if constexpr (std::is_same_v<T, std::string>)
          return "\"" + v + "\"";
        else if constexpr (std::is_same_v<T, std::shared_ptr<JavaInstance>>)
          return v ? "<" + v->className() + ">" : "null";
        else if constexpr (std::is_same_v<T, std::shared_ptr<AndroidJavaProxy>>)
          return "<proxy " + v->javaInterface() + ">";
        else if constexpr (std::is_same_v<T, std::shared_ptr<AndroidJavaRunnable>>)
          return "<runnable>";
        else if constexpr (std::is_same_v<T, JavaValue::Array>) {
          std::string out = "[";
          for (size_t i = 0; i < v.size(); ++i) out += (i ? ", " : "") + v[i].ToString();
          return out + "]";
        } else
          return std::to_string(v);
      },
      value);
}

// Handlers are found by name alone, so overloads of one Java method share a handler and have to
// tell themselves apart by the arguments.
JavaValue AndroidJavaProxy::Invoke(const std::string& method, const JavaArgs& args) {
  auto it = handlers_.find(method);
  if (it == handlers_.end())
    throw AndroidJavaException("java.lang.NoSuchMethodError: no method with name='" + method +
                               "' in proxy of " + javaInterface_);
  return it->second(args);
}

// Like the other setters, replaces an earlier entry of the same name and returns the definition
// for chaining. None of them takes the mutex, so a class should be defined before other threads
// call it.
JavaBridge::ClassDef& JavaBridge::ClassDef::Static(std::string method, StaticMethod handler) {
  statics_[std::move(method)] = std::move(handler);
  return *this;
}

JavaBridge::ClassDef& JavaBridge::ClassDef::StaticField(std::string field, JavaValue value) {
  fields_[std::move(field)] = std::move(value);
  return *this;
}

JavaBridge::ClassDef& JavaBridge::ClassDef::Constructor(JavaBridge::Constructor make) {
  constructor_ = std::move(make);
  return *this;
}

JavaBridge::ClassDef& JavaBridge::ClassDef::Method(std::string method, JavaInstance::Method handler) {
  methods_[std::move(method)] = std::move(handler);
  return *this;
}

// The first call for a name creates an empty definition; later calls return the same one, so a
// class can be defined in several places and the entries add up.
JavaBridge::ClassDef& JavaBridge::DefineClass(const std::string& className) {
  std::lock_guard lock(B().mutex);
  return B().classes[className];
}

bool JavaBridge::HasClass(std::string_view className) {
  std::lock_guard lock(B().mutex);
  return B().classes.find(className) != B().classes.end();
}

// Returns a copy taken under the lock, so the caller can walk through it while further calls are
// recorded.
std::vector<JavaCall> JavaBridge::Calls() {
  std::lock_guard lock(B().mutex);
  return B().calls;
}

void JavaBridge::ClearCalls() {
  std::lock_guard lock(B().mutex);
  B().calls.clear();
}

// Filters a snapshot and keeps the order of the calls. The kind is not compared, so a static call
// and a field access of the same name both match; constructors are found under the member
// "<init>".
std::vector<JavaCall> JavaBridge::CallsOf(std::string_view className, std::string_view member) {
  std::vector<JavaCall> out;
  for (auto& c : Calls())
    if (c.className == className && c.member == member) out.push_back(c);
  return out;
}

// Subtracting HandlesReleased from this gives the number of handles still held.
int JavaBridge::HandlesCreated() {
  std::lock_guard lock(B().mutex);
  return B().created;
}

int JavaBridge::HandlesReleased() {
  std::lock_guard lock(B().mutex);
  return B().released;
}

void JavaBridge::CountHandle(bool created) {
  std::lock_guard lock(B().mutex);
  (created ? B().created : B().released)++;
}

void JavaBridge::Record(JavaCall call) {
  std::lock_guard lock(B().mutex);
  B().calls.push_back(std::move(call));
}

JavaValue JavaBridge::CallStatic(const std::string& className, const std::string& method, JavaArgs args) {
  // Recorded before the lookup, so a call that fails for an unknown class or method still shows up
  // in the log. The record keeps its own copy of the arguments.
  Record({JavaCall::Kind::Static, className, method, args});
  StaticMethod handler;
  {
    std::lock_guard lock(B().mutex);
    auto& def = FindClass(className);
    auto it = def.statics_.find(method);
    if (it == def.statics_.end())
      throw AndroidJavaException("java.lang.NoSuchMethodError: no static method with name='" + method +
                                 "' in class L" + Slashed(className) + ";");
    // Copied out under the lock, so the handler stays valid while it runs even if it redefines its
    // own method.
    handler = it->second;
  }
  // Handlers run unlocked: they may call the bridge again.
  return handler(args);
}

JavaValue JavaBridge::GetStatic(const std::string& className, const std::string& field) {
  Record({JavaCall::Kind::GetStatic, className, field, {}});
  std::lock_guard lock(B().mutex);
  auto& def = FindClass(className);
  auto it = def.fields_.find(field);
  if (it == def.fields_.end())
    throw AndroidJavaException("java.lang.NoSuchFieldError: no static field with name='" + field +
                               "' in class L" + Slashed(className) + ";");
  // The result is a copy made before the lock is released; a later SetStatic does not change it,
  // though an object in it is still shared.
  return it->second;
}

void JavaBridge::SetStatic(const std::string& className, const std::string& field, JavaValue value) {
  // The value has to be copied into the record before it is moved into the field below.
  Record({JavaCall::Kind::SetStatic, className, field, {value}});
  std::lock_guard lock(B().mutex);
  // The class must be defined, but the field need not be: setting an unknown one adds it, and
  // GetStatic finds it from then on.
  FindClass(className).fields_[field] = std::move(value);
}

std::shared_ptr<JavaInstance> JavaBridge::Construct(const std::string& className, JavaArgs args) {
  Record({JavaCall::Kind::Constructor, className, "<init>", args});
  JavaBridge::Constructor make;
  {
    std::lock_guard lock(B().mutex);
    make = FindClass(className).constructor_;
  }
  // A defined class without a constructor gets a plain instance whose first argument is kept as
  // "value". Constructing java.lang.String with "hi" therefore reads back as "hi" through
  // AsString. Further arguments appear only in the record.
  if (!make) {
    auto instance = std::make_shared<JavaInstance>(className);
    if (!args.empty()) instance->fields["value"] = args.front();
    return instance;
  }
  return make(args);
}

JavaValue JavaBridge::CallInstance(const std::shared_ptr<JavaInstance>& self, const std::string& method,
                                   JavaArgs args) {
  // `self` is dereferenced at once, so it must not be null.
  Record({JavaCall::Kind::Instance, self->className(), method, args});
  JavaInstance::Method handler;
  // Methods set on the object itself win over those of its class, so one instance can behave
  // differently from the others.
  if (auto it = self->methods.find(method); it != self->methods.end()) {
    handler = it->second;
  } else {
    std::lock_guard lock(B().mutex);
    auto found = B().classes.find(self->className());
    // An instance may have a class name that was never defined. That is no error here; it ends as
    // a missing method below, not as a missing class.
    if (found != B().classes.end()) {
      auto m = found->second.methods_.find(method);
      if (m != found->second.methods_.end()) handler = m->second;
    }
  }
  if (!handler)
    throw AndroidJavaException("java.lang.NoSuchMethodError: no non-static method with name='" + method +
                               "' in class L" + Slashed(self->className()) + ";");
  // The lock ended with the block above, so this handler too can call back into the bridge. It
  // gets the object itself and can change its fields.
  return handler(*self, args);
}

AndroidJavaObject::AndroidJavaObject(std::shared_ptr<JavaInstance> instance)
    : instance_(std::move(instance)) {
  // An object made from an empty pointer holds no handle, so it counts neither here nor when it is
  // disposed of.
  if (instance_) {
    counted_ = true;
    JavaBridge::CountHandle(true);
  }
}

AndroidJavaObject::AndroidJavaObject(AndroidJavaObject&& other) noexcept
    : instance_(std::move(other.instance_)), counted_(other.counted_) {
  // The count moves along with the instance: nothing new is counted, and the emptied source must
  // not release the handle a second time.
  other.counted_ = false;
}

AndroidJavaObject& AndroidJavaObject::operator=(AndroidJavaObject&& other) noexcept {
  if (this != &other) {
    // The handle held so far is released before the new one is taken over. Without the check for
    // self-assignment this would drop the very instance to be kept.
    Dispose();
    instance_ = std::move(other.instance_);
    counted_ = other.counted_;
    other.counted_ = false;
  }
  return *this;
}

AndroidJavaObject::~AndroidJavaObject() { Dispose(); }

// Can be called repeatedly: the flag is cleared after the first release, so an explicit Dispose
// followed by the destructor counts one release, not two.
void AndroidJavaObject::Dispose() {
  if (counted_) JavaBridge::CountHandle(false);
  counted_ = false;
  instance_.reset();
}

// Also raised for an object that never had an instance. The returned pointer shares ownership and
// keeps the instance alive during a call, even if the object is disposed of meanwhile.
std::shared_ptr<JavaInstance> AndroidJavaObject::Checked() const {
  if (!instance_) throw AndroidJavaException("java.lang.NullPointerException: the object has been disposed");
  return instance_;
}

AndroidJavaClass::AndroidJavaClass(std::string className) : className_(std::move(className)) {
  {
    std::lock_guard lock(B().mutex);
    // Called only for its exception: an unknown class fails here, before a handle is counted.
    FindClass(className_);
  }
  // The handle stands for the class as an object of java.lang.Class; the name asked for is kept in
  // className_.
  instance_ = std::make_shared<JavaInstance>("java.lang.Class");
  counted_ = true;
  JavaBridge::CountHandle(true);
}

}  // namespace Engine
