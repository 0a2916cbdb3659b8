#ifndef OSTREL_TESSARY_SCRIPTING_STREAM_PRIMITIVES_HPP
#define OSTREL_TESSARY_SCRIPTING_STREAM_PRIMITIVES_HPP

// The engine's binary files (tile sets, maps, the saved-game wrapper) use the
// utility library's encoding byte for byte, so they share its functions.

#include "ostrel/util/binary_io.hpp"

namespace ostrel::tessary {

using ostrel::load;
using ostrel::save;

}

#endif
