/*
 * Applies a macro to the items of a list at preprocessing time. The entry macro counts the items,
 * pastes the count onto a name prefix to pick the step macro of that length, and that step handles
 * one item and hands the rest to the next shorter step until one is left. An empty list expands to
 * nothing through __VA_OPT__. A parenthesized item such as (a, b) counts as one, since commas
 * inside parentheses do not split arguments. The applied macro must not start another walk itself,
 * because a macro name is not expanded again inside its own expansion.
 */
#pragma once
// ORVANE_PRIV_FOR_EACH_COLUMN(m, ctx, a, b, c) expands to m(ctx, a) m(ctx, b) m(ctx, c), for up to
// 64 items: the declaration macros of the table pattern walk their column lists with it.
//
// The walk is one macro per list length, so the preprocessor rescans each item a few times. The
// general VESK_FOR_EACH rescans its whole output 1024 times whatever the list's length, and the
// compiler keeps a location for every token of every rescan: over a hundred tables, each walked
// four times, that alone took gigabytes in every file that includes the tables.

// clang-format off
#define ORVANE_PRIV_FOR_EACH_COLUMN(m, ctx, ...) \
  __VA_OPT__(ORVANE_PRIV_FE_CAT(ORVANE_PRIV_FE_, ORVANE_PRIV_FE_COUNT(__VA_ARGS__))(m, ctx, __VA_ARGS__))
// The extra level is needed because operands of ## are pasted unexpanded. Passing through here
// first turns the count expression into its number, so that 3 items give ORVANE_PRIV_FE_3 and not
// the prefix glued to the name of the counting macro.
#define ORVANE_PRIV_FE_CAT(a, b) ORVANE_PRIV_FE_CAT_I(a, b)
#define ORVANE_PRIV_FE_CAT_I(a, b) a##b
// Counts by displacement: the items come first and push the falling numbers to the right, so the
// number that lands in the 65th place is the item count. With a, b, c the places 4 to 64 hold 64
// down to 4, and the 65th holds 3. The list must stay in falling order without gaps, or a wrong
// step macro is picked.
#define ORVANE_PRIV_FE_COUNT(...)                                                                            \
  ORVANE_PRIV_FE_COUNT_I(__VA_ARGS__, 64, 63, 62, 61, 60, 59, 58, 57, 56, 55, 54, 53, 52, 51, 50, 49, 48,    \
                         47, 46, 45, 44, 43, 42, 41, 40, 39, 38, 37, 36, 35, 34, 33, 32, 31, 30, 29, 28, 27, \
                         26, 25, 24, 23, 22, 21, 20, 19, 18, 17, 16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5,  \
                         4, 3, 2, 1)
// Returns its 65th argument and drops what follows. With 64 items that is the leading 64 of the
// number list; with one item it is the final 1 and nothing is left for the trailing dots, which
// C++20 allows.
#define ORVANE_PRIV_FE_COUNT_I(_1, _2, _3, _4, _5, _6, _7, _8, _9, _10, _11, _12, _13, _14, _15, _16, _17, \
                               _18, _19, _20, _21, _22, _23, _24, _25, _26, _27, _28, _29, _30, _31, _32,  \
                               _33, _34, _35, _36, _37, _38, _39, _40, _41, _42, _43, _44, _45, _46, _47,  \
                               _48, _49, _50, _51, _52, _53, _54, _55, _56, _57, _58, _59, _60, _61, _62,  \
                               _63, _64, n, ...)                                                           \
  n

// Ends the walk: it takes exactly one item and has no rest to pass on.
#define ORVANE_PRIV_FE_1(m, c, a) m(c, a)
// Each length needs a macro of its own, as the preprocessor does not allow recursion. Items are
// expanded from left to right with no separator between them, so m has to supply its own semicolon
// or comma. The context c is passed along unchanged to every call.
#define ORVANE_PRIV_FE_2(m, c, a, ...) m(c, a) ORVANE_PRIV_FE_1(m, c, __VA_ARGS__)
#define ORVANE_PRIV_FE_3(m, c, a, ...) m(c, a) ORVANE_PRIV_FE_2(m, c, __VA_ARGS__)
#define ORVANE_PRIV_FE_4(m, c, a, ...) m(c, a) ORVANE_PRIV_FE_3(m, c, __VA_ARGS__)
#define ORVANE_PRIV_FE_5(m, c, a, ...) m(c, a) ORVANE_PRIV_FE_4(m, c, __VA_ARGS__)
#define ORVANE_PRIV_FE_6(m, c, a, ...) m(c, a) ORVANE_PRIV_FE_5(m, c, __VA_ARGS__)
#define ORVANE_PRIV_FE_7(m, c, a, ...) m(c, a) ORVANE_PRIV_FE_6(m, c, __VA_ARGS__)
#define ORVANE_PRIV_FE_8(m, c, a, ...) m(c, a) ORVANE_PRIV_FE_7(m, c, __VA_ARGS__)
#define ORVANE_PRIV_FE_9(m, c, a, ...) m(c, a) ORVANE_PRIV_FE_8(m, c, __VA_ARGS__)
#define ORVANE_PRIV_FE_10(m, c, a, ...) m(c, a) ORVANE_PRIV_FE_9(m, c, __VA_ARGS__)
#define ORVANE_PRIV_FE_11(m, c, a, ...) m(c, a) ORVANE_PRIV_FE_10(m, c, __VA_ARGS__)
#define ORVANE_PRIV_FE_12(m, c, a, ...) m(c, a) ORVANE_PRIV_FE_11(m, c, __VA_ARGS__)
#define ORVANE_PRIV_FE_13(m, c, a, ...) m(c, a) ORVANE_PRIV_FE_12(m, c, __VA_ARGS__)
#define ORVANE_PRIV_FE_14(m, c, a, ...) m(c, a) ORVANE_PRIV_FE_13(m, c, __VA_ARGS__)
#define ORVANE_PRIV_FE_15(m, c, a, ...) m(c, a) ORVANE_PRIV_FE_14(m, c, __VA_ARGS__)
#define ORVANE_PRIV_FE_16(m, c, a, ...) m(c, a) ORVANE_PRIV_FE_15(m, c, __VA_ARGS__)
#define ORVANE_PRIV_FE_17(m, c, a, ...) m(c, a) ORVANE_PRIV_FE_16(m, c, __VA_ARGS__)
#define ORVANE_PRIV_FE_18(m, c, a, ...) m(c, a) ORVANE_PRIV_FE_17(m, c, __VA_ARGS__)
#define ORVANE_PRIV_FE_19(m, c, a, ...) m(c, a) ORVANE_PRIV_FE_18(m, c, __VA_ARGS__)
#define ORVANE_PRIV_FE_20(m, c, a, ...) m(c, a) ORVANE_PRIV_FE_19(m, c, __VA_ARGS__)
#define ORVANE_PRIV_FE_21(m, c, a, ...) m(c, a) ORVANE_PRIV_FE_20(m, c, __VA_ARGS__)
#define ORVANE_PRIV_FE_22(m, c, a, ...) m(c, a) ORVANE_PRIV_FE_21(m, c, __VA_ARGS__)
#define ORVANE_PRIV_FE_23(m, c, a, ...) m(c, a) ORVANE_PRIV_FE_22(m, c, __VA_ARGS__)
#define ORVANE_PRIV_FE_24(m, c, a, ...) m(c, a) ORVANE_PRIV_FE_23(m, c, __VA_ARGS__)
#define ORVANE_PRIV_FE_25(m, c, a, ...) m(c, a) ORVANE_PRIV_FE_24(m, c, __VA_ARGS__)
#define ORVANE_PRIV_FE_26(m, c, a, ...) m(c, a) ORVANE_PRIV_FE_25(m, c, __VA_ARGS__)
#define ORVANE_PRIV_FE_27(m, c, a, ...) m(c, a) ORVANE_PRIV_FE_26(m, c, __VA_ARGS__)
#define ORVANE_PRIV_FE_28(m, c, a, ...) m(c, a) ORVANE_PRIV_FE_27(m, c, __VA_ARGS__)
#define ORVANE_PRIV_FE_29(m, c, a, ...) m(c, a) ORVANE_PRIV_FE_28(m, c, __VA_ARGS__)
#define ORVANE_PRIV_FE_30(m, c, a, ...) m(c, a) ORVANE_PRIV_FE_29(m, c, __VA_ARGS__)
#define ORVANE_PRIV_FE_31(m, c, a, ...) m(c, a) ORVANE_PRIV_FE_30(m, c, __VA_ARGS__)
#define ORVANE_PRIV_FE_32(m, c, a, ...) m(c, a) ORVANE_PRIV_FE_31(m, c, __VA_ARGS__)
#define ORVANE_PRIV_FE_33(m, c, a, ...) m(c, a) ORVANE_PRIV_FE_32(m, c, __VA_ARGS__)
#define ORVANE_PRIV_FE_34(m, c, a, ...) m(c, a) ORVANE_PRIV_FE_33(m, c, __VA_ARGS__)
#define ORVANE_PRIV_FE_35(m, c, a, ...) m(c, a) ORVANE_PRIV_FE_34(m, c, __VA_ARGS__)
#define ORVANE_PRIV_FE_36(m, c, a, ...) m(c, a) ORVANE_PRIV_FE_35(m, c, __VA_ARGS__)
#define ORVANE_PRIV_FE_37(m, c, a, ...) m(c, a) ORVANE_PRIV_FE_36(m, c, __VA_ARGS__)
#define ORVANE_PRIV_FE_38(m, c, a, ...) m(c, a) ORVANE_PRIV_FE_37(m, c, __VA_ARGS__)
#define ORVANE_PRIV_FE_39(m, c, a, ...) m(c, a) ORVANE_PRIV_FE_38(m, c, __VA_ARGS__)
#define ORVANE_PRIV_FE_40(m, c, a, ...) m(c, a) ORVANE_PRIV_FE_39(m, c, __VA_ARGS__)
#define ORVANE_PRIV_FE_41(m, c, a, ...) m(c, a) ORVANE_PRIV_FE_40(m, c, __VA_ARGS__)
#define ORVANE_PRIV_FE_42(m, c, a, ...) m(c, a) ORVANE_PRIV_FE_41(m, c, __VA_ARGS__)
#define ORVANE_PRIV_FE_43(m, c, a, ...) m(c, a) ORVANE_PRIV_FE_42(m, c, __VA_ARGS__)
#define ORVANE_PRIV_FE_44(m, c, a, ...) m(c, a) ORVANE_PRIV_FE_43(m, c, __VA_ARGS__)
#define ORVANE_PRIV_FE_45(m, c, a, ...) m(c, a) ORVANE_PRIV_FE_44(m, c, __VA_ARGS__)
#define ORVANE_PRIV_FE_46(m, c, a, ...) m(c, a) ORVANE_PRIV_FE_45(m, c, __VA_ARGS__)
#define ORVANE_PRIV_FE_47(m, c, a, ...) m(c, a) ORVANE_PRIV_FE_46(m, c, __VA_ARGS__)
#define ORVANE_PRIV_FE_48(m, c, a, ...) m(c, a) ORVANE_PRIV_FE_47(m, c, __VA_ARGS__)
#define ORVANE_PRIV_FE_49(m, c, a, ...) m(c, a) ORVANE_PRIV_FE_48(m, c, __VA_ARGS__)
#define ORVANE_PRIV_FE_50(m, c, a, ...) m(c, a) ORVANE_PRIV_FE_49(m, c, __VA_ARGS__)
#define ORVANE_PRIV_FE_51(m, c, a, ...) m(c, a) ORVANE_PRIV_FE_50(m, c, __VA_ARGS__)
#define ORVANE_PRIV_FE_52(m, c, a, ...) m(c, a) ORVANE_PRIV_FE_51(m, c, __VA_ARGS__)
#define ORVANE_PRIV_FE_53(m, c, a, ...) m(c, a) ORVANE_PRIV_FE_52(m, c, __VA_ARGS__)
#define ORVANE_PRIV_FE_54(m, c, a, ...) m(c, a) ORVANE_PRIV_FE_53(m, c, __VA_ARGS__)
#define ORVANE_PRIV_FE_55(m, c, a, ...) m(c, a) ORVANE_PRIV_FE_54(m, c, __VA_ARGS__)
#define ORVANE_PRIV_FE_56(m, c, a, ...) m(c, a) ORVANE_PRIV_FE_55(m, c, __VA_ARGS__)
#define ORVANE_PRIV_FE_57(m, c, a, ...) m(c, a) ORVANE_PRIV_FE_56(m, c, __VA_ARGS__)
#define ORVANE_PRIV_FE_58(m, c, a, ...) m(c, a) ORVANE_PRIV_FE_57(m, c, __VA_ARGS__)
#define ORVANE_PRIV_FE_59(m, c, a, ...) m(c, a) ORVANE_PRIV_FE_58(m, c, __VA_ARGS__)
#define ORVANE_PRIV_FE_60(m, c, a, ...) m(c, a) ORVANE_PRIV_FE_59(m, c, __VA_ARGS__)
#define ORVANE_PRIV_FE_61(m, c, a, ...) m(c, a) ORVANE_PRIV_FE_60(m, c, __VA_ARGS__)
#define ORVANE_PRIV_FE_62(m, c, a, ...) m(c, a) ORVANE_PRIV_FE_61(m, c, __VA_ARGS__)
#define ORVANE_PRIV_FE_63(m, c, a, ...) m(c, a) ORVANE_PRIV_FE_62(m, c, __VA_ARGS__)
// The longest step. A longer list needs a new step here, one more placeholder before n in
// ORVANE_PRIV_FE_COUNT_I and the new number at the front of the list in ORVANE_PRIV_FE_COUNT;
// changing one without the others breaks the count or the pasted name.
#define ORVANE_PRIV_FE_64(m, c, a, ...) m(c, a) ORVANE_PRIV_FE_63(m, c, __VA_ARGS__)
// clang-format on
