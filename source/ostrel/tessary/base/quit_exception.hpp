#ifndef OSTREL_TESSARY_BASE_QUIT_EXCEPTION_HPP
#define OSTREL_TESSARY_BASE_QUIT_EXCEPTION_HPP

namespace ostrel::tessary {

// Thrown to end the program quietly (window closed, Alt+F4, the title menu's
// quit). Deliberately not a std::exception: handlers for those let it pass up
// to the program entry, which exits with code 0 and logs nothing.
class quit_exception {
};

}

#endif
