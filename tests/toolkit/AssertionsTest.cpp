// Assertions stay on in every build type, Release included (the top-level
// CMakeLists.txt undefines NDEBUG after the build type's flags): the death
// tests of the invariants count on it, and this one names the cause where a
// build loses them.
#include <gtest/gtest.h>

#include <cassert>

TEST(AssertionsDeathTest, StayOnInEveryBuildType)
{
    EXPECT_DEATH(assert(false && "assertions are on"), "assertions are on");
}
