#pragma once
// QUOREL_ADDRESS_SANITIZER is 1 in a build under the address sanitizer, else 0. GCC says so
// with __SANITIZE_ADDRESS__; clang (before version 16) only through __has_feature, so a
// test of the first alone is false in the clang sanitizer build the tests run in.
#if defined(__SANITIZE_ADDRESS__)
#define QUOREL_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUOREL_ADDRESS_SANITIZER 1
#endif
#endif
#ifndef QUOREL_ADDRESS_SANITIZER
#define QUOREL_ADDRESS_SANITIZER 0
#endif
