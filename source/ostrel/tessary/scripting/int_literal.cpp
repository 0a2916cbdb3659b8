/*
 * Reads number words as ints: the decimal rule needs the whole word to be a number, while the hex
 * rule needs a 0x prefix followed by hex digits.
 */
#include "ostrel/tessary/scripting/int_literal.hpp"

#include <sstream>

#include <boost/lexical_cast.hpp>

namespace ostrel::tessary {

std::optional<int> decimal_literal(const std::string& word)
{
    int result;
    if (boost::conversion::try_lexical_convert(word, result))
        return result;
    return std::nullopt;
}

hex_literal_kind hex_literal(const std::string& word, int& result)
{
    if (word.size() <= 2 || word.compare(0, 2, "0x") != 0)
        return hex_literal_kind::not_hex;
    // With 0x1fz the digits 1f give 31 and the z is ignored.
    std::istringstream in(word.substr(2));
    in >> std::hex >> result;
    return in.fail() ? hex_literal_kind::illegal : hex_literal_kind::valid;
}

}
