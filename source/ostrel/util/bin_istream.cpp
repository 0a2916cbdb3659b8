/*
 * The position comes from tellg, which gives -1 once the stream has failed, and is narrowed to int
 * for the error info.
 */
#include "ostrel/util/bin_istream.hpp"

#include "ostrel/util/exception.hpp"

namespace ostrel {

void bin_istream::fail(const std::string& message) const
{
    BOOST_THROW_EXCEPTION(parse_error()
        << stream_pos_info(static_cast<int>(in.tellg()))
        << error_description_info(message));
}

}
