// Helpers for the engine's tables (EngineMembers.def, EngineNoticeList.def).
// A table entry writes its parameters once, as (type, name) pairs; these
// helpers turn the pairs into a parameter list, a list of types or a list of
// names. Each table includes this file at its top, which defines the helpers,
// and again at its end with ENGINE_TABLE_END defined, which removes them, so
// none of them is left over in the file that expanded the table.
// Deliberately without an include guard.

#ifndef ENGINE_TABLE_END

// (const QString&, path), (int, fileType) -> const QString& path, int fileType
#define ENGINE_PARAMS(...) ENGINE_MAP(ENGINE_PARAM, __VA_ARGS__)
// (const QString&, path), (int, fileType) -> const QString&, int
#define ENGINE_PARAM_TYPES(...) ENGINE_MAP(ENGINE_PARAM_TYPE, __VA_ARGS__)
// (const QString&, path), (int, fileType) -> path, fileType
#define ENGINE_PARAM_NAMES(...) ENGINE_MAP(ENGINE_PARAM_NAME, __VA_ARGS__)

#define ENGINE_PARAM(type, name) type name
#define ENGINE_PARAM_TYPE(type, name) type
#define ENGINE_PARAM_NAME(type, name) name

// ENGINE_MAP(m, p1, p2, ...) -> m p1, m p2, ... for up to 16 pairs; nothing for none.
#define ENGINE_MAP(m, ...) ENGINE_CAT(ENGINE_MAP_, ENGINE_COUNT(__VA_ARGS__))(m __VA_OPT__(, ) __VA_ARGS__)
#define ENGINE_COUNT(...)                                                                                              \
    ENGINE_COUNT_(__VA_ARGS__ __VA_OPT__(, ) 16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0)
#define ENGINE_COUNT_(_1, _2, _3, _4, _5, _6, _7, _8, _9, _10, _11, _12, _13, _14, _15, _16, n, ...) n
#define ENGINE_CAT(a, b) ENGINE_CAT_(a, b)
#define ENGINE_CAT_(a, b) a##b
#define ENGINE_MAP_0(m)
#define ENGINE_MAP_1(m, p) m p
#define ENGINE_MAP_2(m, p, ...) m p, ENGINE_MAP_1(m, __VA_ARGS__)
#define ENGINE_MAP_3(m, p, ...) m p, ENGINE_MAP_2(m, __VA_ARGS__)
#define ENGINE_MAP_4(m, p, ...) m p, ENGINE_MAP_3(m, __VA_ARGS__)
#define ENGINE_MAP_5(m, p, ...) m p, ENGINE_MAP_4(m, __VA_ARGS__)
#define ENGINE_MAP_6(m, p, ...) m p, ENGINE_MAP_5(m, __VA_ARGS__)
#define ENGINE_MAP_7(m, p, ...) m p, ENGINE_MAP_6(m, __VA_ARGS__)
#define ENGINE_MAP_8(m, p, ...) m p, ENGINE_MAP_7(m, __VA_ARGS__)
#define ENGINE_MAP_9(m, p, ...) m p, ENGINE_MAP_8(m, __VA_ARGS__)
#define ENGINE_MAP_10(m, p, ...) m p, ENGINE_MAP_9(m, __VA_ARGS__)
#define ENGINE_MAP_11(m, p, ...) m p, ENGINE_MAP_10(m, __VA_ARGS__)
#define ENGINE_MAP_12(m, p, ...) m p, ENGINE_MAP_11(m, __VA_ARGS__)
#define ENGINE_MAP_13(m, p, ...) m p, ENGINE_MAP_12(m, __VA_ARGS__)
#define ENGINE_MAP_14(m, p, ...) m p, ENGINE_MAP_13(m, __VA_ARGS__)
#define ENGINE_MAP_15(m, p, ...) m p, ENGINE_MAP_14(m, __VA_ARGS__)
#define ENGINE_MAP_16(m, p, ...) m p, ENGINE_MAP_15(m, __VA_ARGS__)

#else

#undef ENGINE_PARAMS
#undef ENGINE_PARAM_TYPES
#undef ENGINE_PARAM_NAMES
#undef ENGINE_PARAM
#undef ENGINE_PARAM_TYPE
#undef ENGINE_PARAM_NAME
#undef ENGINE_MAP
#undef ENGINE_COUNT
#undef ENGINE_COUNT_
#undef ENGINE_CAT
#undef ENGINE_CAT_
#undef ENGINE_MAP_0
#undef ENGINE_MAP_1
#undef ENGINE_MAP_2
#undef ENGINE_MAP_3
#undef ENGINE_MAP_4
#undef ENGINE_MAP_5
#undef ENGINE_MAP_6
#undef ENGINE_MAP_7
#undef ENGINE_MAP_8
#undef ENGINE_MAP_9
#undef ENGINE_MAP_10
#undef ENGINE_MAP_11
#undef ENGINE_MAP_12
#undef ENGINE_MAP_13
#undef ENGINE_MAP_14
#undef ENGINE_MAP_15
#undef ENGINE_MAP_16
#undef ENGINE_TABLE_END

#endif
