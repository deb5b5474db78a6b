// doctest's runner and main, compiled once for both logic tests: most of their compile time.
#define DOCTEST_CONFIG_IMPLEMENT_WITH_MAIN
#include <doctest/doctest.h>
