#include "platform/runtime/Errors.h"

#include <cxxabi.h>

#include <memory>
#include <typeinfo>

namespace Engine {

std::string ExceptionTypeName(const std::exception& e) {
  if (auto* own = dynamic_cast<const Exception*>(&e)) return own->TypeName();
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> demangled(
      abi::__cxa_demangle(typeid(e).name(), nullptr, nullptr, &status), std::free);
  return status == 0 && demangled ? demangled.get() : typeid(e).name();
}

}  // namespace Engine
