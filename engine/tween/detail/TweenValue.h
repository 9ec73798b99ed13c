#pragma once
// How Tween::To keeps a value and its setter: values as up to four floats, the setter moved into the
// tween's pool slot and called through one plain function pointer (no std::function on the step).
#include <cstddef>
#include <new>
#include <utility>

#include "engine/core/Math.h"

namespace engine::detail {

template <typename T>
struct TweenValueTraits;
template <>
struct TweenValueTraits<float> {
    static constexpr int N = 1;
    static void Write(float v, float* out) { out[0] = v; }
    static float Read(const float* in) { return in[0]; }
};
template <>
struct TweenValueTraits<int> {
    static constexpr int N = 1;
    static void Write(int v, float* out) { out[0] = static_cast<float>(v); }
    static int Read(const float* in) { return static_cast<int>(in[0] < 0 ? in[0] - 0.5f : in[0] + 0.5f); }
};
template <>
struct TweenValueTraits<Vec2> {
    static constexpr int N = 2;
    static void Write(Vec2 v, float* out) { out[0] = v.x, out[1] = v.y; }
    static Vec2 Read(const float* in) { return {in[0], in[1]}; }
};
template <>
struct TweenValueTraits<Vec3> {
    static constexpr int N = 3;
    static void Write(Vec3 v, float* out) { out[0] = v.x, out[1] = v.y, out[2] = v.z; }
    static Vec3 Read(const float* in) { return {in[0], in[1], in[2]}; }
};
template <>
struct TweenValueTraits<Color> {
    static constexpr int N = 4;
    static void Write(Color v, float* out) { out[0] = v.r, out[1] = v.g, out[2] = v.b, out[3] = v.a; }
    static Color Read(const float* in) { return {in[0], in[1], in[2], in[3]}; }
};

// What the pool needs to hold one setter type in place (or on the heap when it does not fit).
struct TweenSetterOps {
    void (*call)(void* setter, const float* values);
    void (*callOnHeap)(void* pointer, const float* values);  // `pointer` holds the setter's address
    void (*place)(void* storage, void* from);                // move-constructs into `storage`
    void (*destroy)(void* setter);                           // ends a placed setter
    void* (*make)(void* from);                               // moves it to the heap (too large for the slot)
    void (*free)(void* setter);                              // ends a heap setter
    std::size_t size;
    std::size_t align;
};
template <typename F>
struct TweenSetterOpsFor {
    static void Call(void* f, const float* v) { (*static_cast<F*>(f))(v); }
    static void CallOnHeap(void* p, const float* v) { (**static_cast<F**>(p))(v); }
    static void Place(void* storage, void* from) { ::new (storage) F(std::move(*static_cast<F*>(from))); }
    static void Destroy(void* f) { static_cast<F*>(f)->~F(); }
    static void* Make(void* from) { return new F(std::move(*static_cast<F*>(from))); }
    static void Free(void* f) { delete static_cast<F*>(f); }
    static constexpr TweenSetterOps VALUE = {&Call, &CallOnHeap, &Place,    &Destroy,
                                             &Make, &Free,       sizeof(F), alignof(F)};
};

}  // namespace engine::detail
