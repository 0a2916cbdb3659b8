/*
 * Helpers for the tile-set readers: throw_damaged wraps a description in data_error, and
 * require_bytes measures the remaining bytes by seeking to the end and back before comparing.
 */
#include "ostrel/tessary/interaction/tile_set/tile_set_stream.hpp"

#include "ostrel/util/exception.hpp"

namespace ostrel::tessary {

void throw_damaged(const std::string& description)
{
    BOOST_THROW_EXCEPTION(data_error() << error_description_info(description));
}

void require_bytes(std::istream& in, long long n, const char* what)
{
    const std::istream::pos_type here = in.tellg();
    in.seekg(0, std::ios::end);
    const std::istream::pos_type end = in.tellg();
    in.seekg(here);
    if (!in || here < 0 || n > static_cast<long long>(end - here))
        throw_damaged(std::string("file too short for its ") + what);
}

}
