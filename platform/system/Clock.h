#pragma once
// Milliseconds since the system started, wrapping at 2^32 like the
// platform's tick count; only differences of two readings mean anything.

#include <cstdint>

uint32_t GetTickCount();
