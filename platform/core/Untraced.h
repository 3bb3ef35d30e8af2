#pragma once
// QUOREL_UNTRACED marks a routine whose branches tell a fuzzer nothing (the bookkeeping of a
// buffer, a per-pixel loop) but which a fuzzing build would trace at every comparison: there
// the routine is left out of the coverage instrumentation and kept out of line, since a body
// inlined into a traced caller is traced with it. Other builds (GCC, clang without coverage
// instrumentation) compile it as they would without the mark.
#if defined(__has_feature)
#if __has_feature(coverage_sanitizer)
#define QUOREL_UNTRACED __attribute__((no_sanitize("coverage"), noinline))
#endif
#endif
#ifndef QUOREL_UNTRACED
#define QUOREL_UNTRACED
#endif
