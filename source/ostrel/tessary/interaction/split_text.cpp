/*
 * Wraps a text one line per step, each step taking the next line from start by the first rule that
 * fits: a newline within reach, the rest of the text within reach, the last space within reach, or
 * a hard cut of reach bytes.
 */
#include "ostrel/tessary/interaction/split_text.hpp"

#include <algorithm>

namespace ostrel::tessary {

std::vector<std::string> split_text(const std::string& text, int width)
{
    // Clamping to 1 makes every step move start forward, so the loop always ends.
    const std::string::size_type reach = static_cast<std::string::size_type>(std::max(width, 1));
    std::vector<std::string> lines;
    std::string::size_type start = 0;
    do {
        const std::string::size_type nl = text.find('\n', start);
        // A newline exactly reach bytes away still counts. Example: "ab\ncd" at width 5 finds nl =
        // 2, gives "ab" and moves start to 3; the next step gives "cd".
        if (nl != std::string::npos && nl - start <= reach) {
            lines.push_back(text.substr(start, nl - start));
            start = nl + 1;
        } else if (start + reach >= text.size()) {
            lines.push_back(text.substr(start));
            break;
        } else {
            const std::string::size_type sp = text.rfind(' ', start + reach);
            // sp > start refuses a space at start itself, which would give an empty line and no
            // progress.
            if (sp != std::string::npos && sp > start) {
                lines.push_back(text.substr(start, sp - start));
                // When only spaces follow, start goes to the end, so no blank line is added.
                start = text.find_first_not_of(' ', sp + 1);
                if (start == std::string::npos)
                    start = text.size();
            } else {
                // No space within reach: a hard cut, which keeps the spaces
                // that follow it.
                lines.push_back(text.substr(start, reach));
                start += reach;
            }
        }
    } while (start < text.size());
    return lines;
}

}
