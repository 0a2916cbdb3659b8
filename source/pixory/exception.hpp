#ifndef PIXORY_EXCEPTION_HPP
#define PIXORY_EXCEPTION_HPP

#include <exception>

#include <boost/exception/exception.hpp>

namespace pixory {

// A video mode or a driver's set-up failed. It carries no text of its own;
// throwers record where it came from (BOOST_THROW_EXCEPTION). Only the
// display's opening code catches it, to try a smaller zoom or another driver.
class exception : public boost::exception, public std::exception {
};

}

#endif
