#pragma once
// Preprocessor helpers shared by the enumeration and record-reflection macros.

#define VESK_PARENS ()
#define VESK_EXPAND(...) VESK_EXPAND5(VESK_EXPAND5(VESK_EXPAND5(VESK_EXPAND5(__VA_ARGS__))))
#define VESK_EXPAND5(...) VESK_EXPAND4(VESK_EXPAND4(VESK_EXPAND4(VESK_EXPAND4(__VA_ARGS__))))
#define VESK_EXPAND4(...) VESK_EXPAND3(VESK_EXPAND3(VESK_EXPAND3(VESK_EXPAND3(__VA_ARGS__))))
#define VESK_EXPAND3(...) VESK_EXPAND2(VESK_EXPAND2(VESK_EXPAND2(VESK_EXPAND2(__VA_ARGS__))))
#define VESK_EXPAND2(...) VESK_EXPAND1(VESK_EXPAND1(VESK_EXPAND1(VESK_EXPAND1(__VA_ARGS__))))
#define VESK_EXPAND1(...) __VA_ARGS__

// VESK_FOR_EACH(m, ctx, a, b, c) expands to m(ctx, a) m(ctx, b) m(ctx, c); up to 1024 items.
#define VESK_FOR_EACH(macro, ctx, ...) __VA_OPT__(VESK_EXPAND(VESK_FOR_EACH_HELPER(macro, ctx, __VA_ARGS__)))
#define VESK_FOR_EACH_HELPER(macro, ctx, a1, ...) \
  macro(ctx, a1) __VA_OPT__(VESK_FOR_EACH_AGAIN VESK_PARENS(macro, ctx, __VA_ARGS__))
#define VESK_FOR_EACH_AGAIN() VESK_FOR_EACH_HELPER

#define VESK_STRINGIFY_IMPL(x) #x
#define VESK_STRINGIFY(x) VESK_STRINGIFY_IMPL(x)
