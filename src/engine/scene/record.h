#pragma once

// TAVI_FOR_EACH(M, a, b, c) gives M(a) M(b) M(c), for up to 64 items.
#define TAVI_FOR_EACH(macro, ...) __VA_OPT__(TAVI_RESCAN(TAVI_FOR_FIRST(macro, __VA_ARGS__)))
#define TAVI_FOR_FIRST(macro, first, ...) macro(first) __VA_OPT__(TAVI_FOR_REST TAVI_PARENTHESES(macro, __VA_ARGS__))
#define TAVI_FOR_REST() TAVI_FOR_FIRST
#define TAVI_PARENTHESES ()
#define TAVI_RESCAN(...) TAVI_RESCAN16(TAVI_RESCAN16(TAVI_RESCAN16(TAVI_RESCAN16(__VA_ARGS__))))
#define TAVI_RESCAN16(...) TAVI_RESCAN4(TAVI_RESCAN4(TAVI_RESCAN4(TAVI_RESCAN4(__VA_ARGS__))))
#define TAVI_RESCAN4(...) TAVI_RESCAN1(TAVI_RESCAN1(TAVI_RESCAN1(TAVI_RESCAN1(__VA_ARGS__))))
#define TAVI_RESCAN1(...) __VA_ARGS__

/// Inside a plain struct, lets scene data fill the named members: `struct Entry { …; TAVI_RECORD(path, pivot) };`
#define TAVI_RECORD(...) \
  void VisitMembers(auto&& visit) { TAVI_FOR_EACH(TAVI_VISIT_MEMBER, __VA_ARGS__) }
#define TAVI_VISIT_MEMBER(member) visit(#member, member);
