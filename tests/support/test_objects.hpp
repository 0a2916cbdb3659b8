#ifndef LANTRIX_TESTS_SUPPORT_TEST_OBJECTS_HPP
#define LANTRIX_TESTS_SUPPORT_TEST_OBJECTS_HPP

// A serializable class for tests of the object stream: a number, a value and
// a typed handle on another record, so that graphs with sharing, cycles and
// typed references can be built from it.

#include <string>

#include "ostrel/tessary/scripting/container_serialization.hpp"
#include "ostrel/tessary/scripting/serializable_class.hpp"

namespace lantrix_test {

class test_record : public ostrel::tessary::object {
public:
    explicit test_record(int number, ostrel::tessary::value item = 0,
                         ostrel::tessary::ptr<test_record> next = nullptr)
        : number(number), item(item), next(next)
    {
    }
    explicit test_record(ostrel::tessary::deserializer& d) : object(d) { d >> number >> item >> next; }

    void save(ostrel::tessary::serializer& s) const override
    {
        object::save(s);
        s << number << item << next;
    }
    std::string to_string() const override { return "record " + std::to_string(number); }

    int number;
    ostrel::tessary::value item;
    ostrel::tessary::ptr<test_record> next;
};

inline const ostrel::tessary::serializable_class<test_record> test_record_class("test_record");

}

#endif
