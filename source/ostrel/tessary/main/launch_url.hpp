#ifndef OSTREL_TESSARY_MAIN_LAUNCH_URL_HPP
#define OSTREL_TESSARY_MAIN_LAUNCH_URL_HPP

#include <string>

namespace ostrel::tessary {

// Whether the address starts with "http://" or "https://", in any case.
bool is_web_address(const std::string& url);

// Shows a web page in the user's browser through "xdg-open", started with
// the URL as its one argument (no shell sees it) and not waited for. Any
// address that is not a web address is logged and not opened.
void launch_url(const std::string& url);

}

#endif
