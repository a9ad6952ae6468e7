/*
 * Starts Google Test, installs Allegro with no system driver and 32-bit colour, then runs every
 * test.
 */
#include <allegro.h>
#include <cerrno>
#include <cstdlib>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0) {
        return 1;
    }
    set_color_depth(32);
    return RUN_ALL_TESTS();
}
