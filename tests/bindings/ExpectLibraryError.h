#pragma once
// Runs an action that must raise the library exception with `code`.
#include "VnNML/core/VnSNMPError.h"

#include <gtest/gtest.h>

#include <functional>

inline void ExpectLibraryError(int code, const std::function<void()> &action) {
    try {
        action();
        ADD_FAILURE() << "no exception, expected " << code;
    } catch (const VnSNMPException &e) {
        EXPECT_EQ(e.code(), code) << e.what();
    }
}
