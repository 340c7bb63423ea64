// Symbol visibility of libquillon.so. The library is built with hidden visibility: only
// the classes, functions and data marked QUILLON_API are part of its binary interface.
#pragma once

#define QUILLON_API __attribute__((visibility("default")))
