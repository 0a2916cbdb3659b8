#ifndef LANTRIX_TESTS_SUPPORT_REGISTERED_STREAM_VERSION_HPP
#define LANTRIX_TESTS_SUPPORT_REGISTERED_STREAM_VERSION_HPP

// For the programs of the libraries beneath the game, which write and read
// streams without the game: the version that their expected bytes carry,
// registered at start-up as the game registers its own.

#include "ostrel/tessary/scripting/stream_format.hpp"

namespace lantrix_test {

constexpr unsigned test_stream_version = 20;

inline const bool test_stream_version_registered =
    (ostrel::tessary::register_stream_version(test_stream_version), true);

}

#endif
