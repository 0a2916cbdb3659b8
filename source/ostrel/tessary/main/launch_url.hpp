#ifndef OSTREL_TESSARY_MAIN_LAUNCH_URL_HPP
#define OSTREL_TESSARY_MAIN_LAUNCH_URL_HPP

#include <string>

namespace ostrel::tessary {

// Shows a web page in the user's browser through "xdg-open", started with
// the URL as its one argument (no shell sees it) and not waited for.
void launch_url(const std::string& url);

}

#endif
