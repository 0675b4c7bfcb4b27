#pragma once
// Simple rigid bodies: velocity, gravity, drag and the kinematic switch, stepped at the fixed
// rate. No rotation dynamics; contacts only stop a dynamic body at a solid collider.
#include "platform/runtime/Math.h"
#include "platform/scene/GameObject.h"

namespace Engine {

enum class ForceMode { Force = 0, Acceleration = 5, Impulse = 1, VelocityChange = 2 };
enum class ForceMode2D { Force = 0, Impulse = 1 };
enum class RigidbodyType2D { Dynamic = 0, Kinematic = 1, Static = 2 };

class Rigidbody : public Component {
 public:
  Vector3 velocity;
  float mass = 1;
  float drag = 0;
  bool useGravity = true;
  bool isKinematic = false;
  bool detectCollisions = true;

  void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
  // Moves there at the next fixed step (kinematic bodies follow exactly).
  void MovePosition(Vector3 position);
  Vector3 position() const;
  void Sleep() {}
  void WakeUp() {}

 protected:
  // Tells the colliders below that they may belong to this body now.
  void OnEnable() override;

 private:
  friend class Physics;
  Vector3 force_;
  bool hasMove_ = false;
  Vector3 move_;
};

class Rigidbody2D : public Component {
 public:
  Vector2 velocity;
  float mass = 1;
  float drag = 0;
  float gravityScale = 1;
  RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
  bool simulated = true;

  bool isKinematic() const { return bodyType == RigidbodyType2D::Kinematic; }
  void SetIsKinematic(bool kinematic) {
    bodyType = kinematic ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic;
  }
  void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
  void MovePosition(Vector2 position);
  Vector2 position() const;

 protected:
  void OnEnable() override;

 private:
  friend class Physics2D;
  Vector2 force_;
  bool hasMove_ = false;
  Vector2 move_;
};

}  // namespace Engine
