#include <gtest/gtest.h>

#include "engine/core/Log.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Tests assert log lines through LogCapture; the rest stays quiet.
    engine::Log::SetStderr(false);
    return RUN_ALL_TESTS();
}
