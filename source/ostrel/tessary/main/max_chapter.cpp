/*
 * Reads the highest chapter reached from the configuration, as a number in 0..8.
 */
#include "ostrel/tessary/main/max_chapter.hpp"

#include <algorithm>

#include <boost/lexical_cast.hpp>

#include "ostrel/tessary/base/config_section.hpp"

namespace ostrel::tessary {

int get_max_chapter()
{
    return max_chapter_from_text(get_config_section("general").get("max_chapter"));
}

int max_chapter_from_text(const std::string& text)
{
    int chapter = 0;
    // Example: "12" gives 8, "-3" gives 0, "2x" gives 0.
    if (!boost::conversion::try_lexical_convert(text, chapter))
        return 0;
    return std::clamp(chapter, 0, 8);
}

}
