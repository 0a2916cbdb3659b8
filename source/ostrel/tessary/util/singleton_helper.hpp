#ifndef OSTREL_TESSARY_UTIL_SINGLETON_HELPER_HPP
#define OSTREL_TESSARY_UTIL_SINGLETON_HELPER_HPP

#include <boost/make_shared.hpp>
#include <boost/shared_ptr.hpp>

#include "ostrel/util/assert.hpp"

namespace ostrel::tessary {

// The one T of the program, made by its default constructor at the first
// get_ptr() and held until the program exits. A constructor that throws
// leaves nothing held, so the next call tries again.
template <typename T>
class singleton_helper {
public:
    static boost::shared_ptr<T> get_ptr()
    {
        if (!instance)
            instance = boost::make_shared<T>();
        OSTREL_ASSERT(!!instance);
        return instance;
    }

private:
    static inline boost::shared_ptr<T> instance;
};

}

#endif
