#pragma once
// The ports of one object type held as values, for the nodes of the bindings and of library
// functions alike.
#include "platform/runtime/Reflection.h"
#include "script/exec/ScriptDynamicPorts.h"
#include "script/exec/ScriptTunnelPorts.h"

namespace VeskScript {

// Ports of one object type held as values (actors, scene objects, transforms, any engine object,
// type descriptors): a dynamic port whose type is set once by its node and never changed. They are
// no dynamic ports to the function nodes' binding: a dynamic node never links to one.
class FixedTypeInputPort : public DynamicInputPort {
 public:
  FixedTypeInputPort() = default;
  explicit FixedTypeInputPort(const Engine::TypeInfo& type) { ChangeType(&type); }
  VESK_TYPE_FACTS(FixedTypeInputPort) {
    facts.attributes.Add(PortMemberAttribute(PortKind::Input, [](void* p) -> void* {
      return static_cast<InputPort*>(static_cast<FixedTypeInputPort*>(p));
    }));
  }
};

class FixedTypeOutputPort : public DynamicOutputPort {
 public:
  FixedTypeOutputPort() = default;
  explicit FixedTypeOutputPort(const Engine::TypeInfo& type) { ChangeType(&type); }
  using DynamicOutputPort::operator=;
  VESK_TYPE_FACTS(FixedTypeOutputPort) {
    facts.attributes.Add(PortMemberAttribute(PortKind::Output, [](void* p) -> void* {
      return static_cast<OutputPort*>(static_cast<FixedTypeOutputPort*>(p));
    }));
  }
};

}  // namespace VeskScript
