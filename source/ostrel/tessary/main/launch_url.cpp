#include "ostrel/tessary/main/launch_url.hpp"

#include <sys/wait.h>
#include <unistd.h>

#include <boost/algorithm/string/predicate.hpp>

#include "ostrel/tessary/base/log_error.hpp"

namespace ostrel::tessary {

bool is_web_address(const std::string& url)
{
    return boost::istarts_with(url, "http://") || boost::istarts_with(url, "https://");
}

void launch_url(const std::string& url)
{
    // The opener would as readily run a local file or another scheme's
    // handler: only web pages go to it.
    if (!is_web_address(url)) {
        log_error("Not opening '%s': not a web address", url);
        return;
    }
    // The helper child starts the opener and leaves at once, so the opener
    // is adopted by init and never lingers as a zombie of the game, and the
    // game waits only for the helper. Between fork and exec only
    // async-signal-safe calls are made.
    char opener[] = "xdg-open";
    char* const arguments[] = {opener, const_cast<char*>(url.c_str()), nullptr};
    const pid_t helper = fork();
    if (helper == 0) {
        if (fork() == 0) {
            execvp(opener, arguments);
            _exit(127);
        }
        _exit(0);
    }
    if (helper > 0)
        waitpid(helper, nullptr, 0);
}

}
