#pragma once
// The engine's value types, registered with their members: Vector2, Vector3, Vector4, Quaternion,
// Color, Color32, Rect, Bounds, Ray, Ray2D, Matrix4x4 and TimeSpan. Include this header wherever
// TypeOf names one of them.
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Geometry.h"
#include "platform/runtime/Math.h"
#include "platform/runtime/Reflection.h"

namespace Engine {

template <>
struct TypeDescription<Vector2> {
  static void Fields(RecordBuilder<Vector2>& b) {
    b.Field<&Vector2::x>("x");
    b.Field<&Vector2::y>("y");
  }
};

template <>
struct TypeDescription<Vector3> {
  static void Fields(RecordBuilder<Vector3>& b) {
    b.Field<&Vector3::x>("x");
    b.Field<&Vector3::y>("y");
    b.Field<&Vector3::z>("z");
  }
};

template <>
struct TypeDescription<Vector4> {
  static void Fields(RecordBuilder<Vector4>& b) {
    b.Field<&Vector4::x>("x");
    b.Field<&Vector4::y>("y");
    b.Field<&Vector4::z>("z");
    b.Field<&Vector4::w>("w");
  }
};

template <>
struct TypeDescription<Quaternion> {
  static void Fields(RecordBuilder<Quaternion>& b) {
    b.Field<&Quaternion::x>("x");
    b.Field<&Quaternion::y>("y");
    b.Field<&Quaternion::z>("z");
    b.Field<&Quaternion::w>("w");
  }
};

template <>
struct TypeDescription<Color> {
  static void Fields(RecordBuilder<Color>& b) {
    b.Field<&Color::r>("r");
    b.Field<&Color::g>("g");
    b.Field<&Color::b>("b");
    b.Field<&Color::a>("a");
  }
};

template <>
struct TypeDescription<Color32> {
  static void Fields(RecordBuilder<Color32>& b) {
    b.Field<&Color32::r>("r");
    b.Field<&Color32::g>("g");
    b.Field<&Color32::b>("b");
    b.Field<&Color32::a>("a");
  }
};

template <>
struct TypeDescription<Rect> {
  static void Fields(RecordBuilder<Rect>& b) {
    b.Field<&Rect::x>("x");
    b.Field<&Rect::y>("y");
    b.Field<&Rect::width>("width");
    b.Field<&Rect::height>("height");
  }
};

template <>
struct TypeDescription<Bounds> {
  static void Fields(RecordBuilder<Bounds>& b) {
    b.Field<&Bounds::center>("center");
    b.Field<&Bounds::extents>("extents");
    b.Property<&Bounds::size, nullptr>("size");
    b.Property<&Bounds::min, nullptr>("min");
    b.Property<&Bounds::max, nullptr>("max");
  }
};

template <>
struct TypeDescription<Ray> {
  static void Fields(RecordBuilder<Ray>& b) {
    b.Field<&Ray::origin>("origin");
    b.Field<&Ray::direction>("direction");
  }
};

template <>
struct TypeDescription<Ray2D> {
  static void Fields(RecordBuilder<Ray2D>& b) {
    b.Field<&Ray2D::origin>("origin");
    b.Field<&Ray2D::direction>("direction");
  }
};

// A value without listed members: its sixteen elements are one array.
template <>
struct TypeDescription<Matrix4x4> {
  static void Fields(RecordBuilder<Matrix4x4>&) {}
};

template <>
struct TypeDescription<TimeSpan> {
  static void Fields(RecordBuilder<TimeSpan>& b) {
    b.Property<&TimeSpan::Ticks, nullptr>("Ticks");
    b.Property<&TimeSpan::TotalDays, nullptr>("TotalDays");
    b.Property<&TimeSpan::TotalHours, nullptr>("TotalHours");
    b.Property<&TimeSpan::TotalSeconds, nullptr>("TotalSeconds");
    b.Property<&TimeSpan::TotalMilliseconds, nullptr>("TotalMilliseconds");
  }
};

// Registers the types above, in this order.
void RegisterValueTypes();

}  // namespace Engine
