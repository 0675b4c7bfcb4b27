#pragma once
// The engine's Java bridge, as a recorded stand-in: class handles, objects, static and instance
// calls, static fields, proxies (Java calling back into the app) and runnables. Calls are routed
// by class and method name to C++ handlers registered with JavaBridge; every call is recorded.
// An unknown class or method fails as the real bridge does, with an AndroidJavaException
// carrying the Java exception's text ("java.lang.ClassNotFoundException: ...").
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/runtime/Errors.h"

namespace Engine {

ENGINE_DECLARE_EXCEPTION(AndroidJavaException, Exception);

// The engine's Java player class, whose static field "currentActivity" holds the app's activity,
// and that activity's class.
inline constexpr const char* kJavaPlayerClass = "com.unity3d.player.UnityPlayer";
inline constexpr const char* kJavaPlayerActivityClass = "com.unity3d.player.UnityPlayerActivity";

class JavaInstance;
class AndroidJavaProxy;
class AndroidJavaObject;
using AndroidJavaRunnable = std::function<void()>;

// A value crossing the bridge: null, a primitive, a string, an object, a proxy, a runnable or an array.
struct JavaValue {
  using Array = std::vector<JavaValue>;
  std::variant<std::nullptr_t, bool, int32_t, int64_t, float, double, std::string,
               std::shared_ptr<JavaInstance>, std::shared_ptr<AndroidJavaProxy>,
               std::shared_ptr<AndroidJavaRunnable>, Array>
      value = nullptr;

  JavaValue() = default;
  JavaValue(std::nullptr_t) {}
  JavaValue(bool v) : value(v) {}
  JavaValue(int32_t v) : value(v) {}
  JavaValue(int64_t v) : value(v) {}
  JavaValue(float v) : value(v) {}
  JavaValue(double v) : value(v) {}
  JavaValue(const char* v) : value(std::string(v)) {}
  JavaValue(std::string v) : value(std::move(v)) {}
  JavaValue(std::shared_ptr<JavaInstance> v) : value(std::move(v)) {}
  JavaValue(std::shared_ptr<AndroidJavaProxy> v) : value(std::move(v)) {}
  JavaValue(AndroidJavaRunnable v) : value(std::make_shared<AndroidJavaRunnable>(std::move(v))) {}
  JavaValue(Array v) : value(std::move(v)) {}
  JavaValue(const AndroidJavaObject& object);

  bool IsNull() const;
  // Conversions throw AndroidJavaException ("java.lang.ClassCastException") on a wrong kind.
  bool AsBool() const;
  int32_t AsInt() const;
  int64_t AsLong() const;
  float AsFloat() const;
  double AsDouble() const;
  std::string AsString() const;
  std::shared_ptr<JavaInstance> AsObject() const;
  std::shared_ptr<AndroidJavaProxy> AsProxy() const;
  AndroidJavaRunnable AsRunnable() const;
  const Array& AsArray() const;
  // For recorded calls: "42", "\"text\"", "null", "<android.net.Uri>", "[a, b]".
  std::string ToString() const;
};

using JavaArgs = std::vector<JavaValue>;

// A Java object of the stand-in: its class, fields, and methods of its own (beyond its class's).
class JavaInstance {
 public:
  using Method = std::function<JavaValue(JavaInstance& self, const JavaArgs& args)>;
  explicit JavaInstance(std::string className) : className_(std::move(className)) {}
  const std::string& className() const { return className_; }
  std::map<std::string, JavaValue> fields;
  std::map<std::string, Method> methods;

 private:
  std::string className_;
};

// An app object that implements a Java interface; the plug-in calls its methods by name.
class AndroidJavaProxy {
 public:
  explicit AndroidJavaProxy(std::string javaInterface) : javaInterface_(std::move(javaInterface)) {}
  virtual ~AndroidJavaProxy() = default;
  const std::string& javaInterface() const { return javaInterface_; }
  // Called by the Java side; routes to the handler registered for `method`.
  virtual JavaValue Invoke(const std::string& method, const JavaArgs& args);
  void On(std::string method, std::function<JavaValue(const JavaArgs&)> handler) {
    handlers_[std::move(method)] = std::move(handler);
  }

 private:
  std::string javaInterface_;
  std::map<std::string, std::function<JavaValue(const JavaArgs&)>> handlers_;
};

// One recorded crossing of the bridge.
struct JavaCall {
  enum class Kind { Static, Instance, Constructor, GetStatic, SetStatic, Get, Set } kind;
  std::string className;
  std::string member;
  JavaArgs args;
};

// The registry behind the handles: classes with static methods, static fields, constructors and
// instance methods.
class JavaBridge {
 public:
  using StaticMethod = std::function<JavaValue(const JavaArgs& args)>;
  using Constructor = std::function<std::shared_ptr<JavaInstance>(const JavaArgs& args)>;

  class ClassDef {
   public:
    ClassDef& Static(std::string method, StaticMethod handler);
    ClassDef& StaticField(std::string field, JavaValue value);
    ClassDef& Constructor(JavaBridge::Constructor make);
    ClassDef& Method(std::string method, JavaInstance::Method handler);

   private:
    friend class JavaBridge;
    std::map<std::string, StaticMethod> statics_;
    std::map<std::string, JavaValue> fields_;
    JavaBridge::Constructor constructor_;
    std::map<std::string, JavaInstance::Method> methods_;
  };

  // Adds (or returns) the class so that handlers can be attached.
  static ClassDef& DefineClass(const std::string& className);
  static bool HasClass(std::string_view className);

  static std::vector<JavaCall> Calls();
  static void ClearCalls();
  // Calls of `member` on `className` (any kind).
  static std::vector<JavaCall> CallsOf(std::string_view className, std::string_view member);
  static int HandlesCreated();
  static int HandlesReleased();
  static int LiveHandles() { return HandlesCreated() - HandlesReleased(); }

  // Used by the handle classes.
  static JavaValue CallStatic(const std::string& className, const std::string& method, JavaArgs args);
  static JavaValue GetStatic(const std::string& className, const std::string& field);
  static void SetStatic(const std::string& className, const std::string& field, JavaValue value);
  static std::shared_ptr<JavaInstance> Construct(const std::string& className, JavaArgs args);
  static JavaValue CallInstance(const std::shared_ptr<JavaInstance>& self, const std::string& method,
                                JavaArgs args);
  static void CountHandle(bool created);

 private:
  static void Record(JavaCall call);
};

// A handle to a Java object. Disposable: Dispose (or the destructor) releases the handle once.
class AndroidJavaObject {
 public:
  AndroidJavaObject() = default;
  // Constructs an object of the class with the arguments.
  template <class... A>
  explicit AndroidJavaObject(const std::string& className, A&&... args)
      : AndroidJavaObject(JavaBridge::Construct(className, JavaArgs{JavaValue(std::forward<A>(args))...})) {}
  explicit AndroidJavaObject(std::shared_ptr<JavaInstance> instance);
  AndroidJavaObject(const AndroidJavaObject&) = delete;
  AndroidJavaObject& operator=(const AndroidJavaObject&) = delete;
  AndroidJavaObject(AndroidJavaObject&& other) noexcept;
  AndroidJavaObject& operator=(AndroidJavaObject&& other) noexcept;
  virtual ~AndroidJavaObject();

  void Dispose();
  bool IsNull() const { return !instance_; }
  const std::shared_ptr<JavaInstance>& instance() const { return instance_; }

  template <class R = void, class... A>
  R Call(const std::string& method, A&&... args) {
    return Convert<R>(
        JavaBridge::CallInstance(Checked(), method, JavaArgs{JavaValue(std::forward<A>(args))...}));
  }
  // A static method of the object's class, reached through the object.
  template <class R = void, class... A>
  R CallStatic(const std::string& method, A&&... args) {
    return Convert<R>(JavaBridge::CallStatic(Checked()->className(), method,
                                             JavaArgs{JavaValue(std::forward<A>(args))...}));
  }
  template <class R>
  R Get(const std::string& field) {
    auto self = Checked();
    auto it = self->fields.find(field);
    if (it == self->fields.end())
      throw AndroidJavaException("java.lang.NoSuchFieldError: no \"" + field + "\" in class \"L" +
                                 self->className() + ";\"");
    return Convert<R>(it->second);
  }

  template <class R>
  static R Convert(const JavaValue& v);

 protected:
  std::shared_ptr<JavaInstance> Checked() const;
  std::shared_ptr<JavaInstance> instance_;
  bool counted_ = false;
};

// A handle to a Java class: static calls and fields.
class AndroidJavaClass : public AndroidJavaObject {
 public:
  // AndroidJavaException when the class is unknown.
  explicit AndroidJavaClass(std::string className);
  const std::string& className() const { return className_; }

  template <class R = void, class... A>
  R CallStatic(const std::string& method, A&&... args) {
    return Convert<R>(
        JavaBridge::CallStatic(className_, method, JavaArgs{JavaValue(std::forward<A>(args))...}));
  }
  template <class R>
  R GetStatic(const std::string& field) {
    return Convert<R>(JavaBridge::GetStatic(className_, field));
  }
  void SetStatic(const std::string& field, JavaValue value) {
    JavaBridge::SetStatic(className_, field, std::move(value));
  }

 private:
  std::string className_;
};

template <class R>
R AndroidJavaObject::Convert(const JavaValue& v) {
  if constexpr (std::is_void_v<R>) {
    (void)v;
  } else if constexpr (std::is_same_v<R, bool>) {
    return v.AsBool();
  } else if constexpr (std::is_same_v<R, int>) {
    return v.AsInt();
  } else if constexpr (std::is_same_v<R, int64_t>) {
    return v.AsLong();
  } else if constexpr (std::is_same_v<R, float>) {
    return v.AsFloat();
  } else if constexpr (std::is_same_v<R, double>) {
    return v.AsDouble();
  } else if constexpr (std::is_same_v<R, std::string>) {
    return v.AsString();
  } else if constexpr (std::is_same_v<R, AndroidJavaObject>) {
    return AndroidJavaObject(v.AsObject());
  } else if constexpr (std::is_same_v<R, std::vector<AndroidJavaObject>>) {
    std::vector<AndroidJavaObject> out;
    for (const auto& item : v.AsArray()) out.emplace_back(item.AsObject());
    return out;
  } else {
    static_assert(std::is_same_v<R, JavaValue>, "unsupported bridge result type");
    return v;
  }
}

}  // namespace Engine
