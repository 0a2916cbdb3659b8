#ifndef OSTREL_TESSARY_SCRIPTING_IDENTIFIER_HPP
#define OSTREL_TESSARY_SCRIPTING_IDENTIFIER_HPP

#include <ostream>
#include <string>

namespace ostrel::tessary {

// An interned name: the index of the name in one program-wide table. Objects
// dispatch methods and attributes by comparing indices, never strings.
class identifier {
public:
    // The empty name, index 0; no script name is ever empty.
    identifier() = default;
    explicit identifier(int index) : index_(index) {}
    // Interns the name when it is new.
    identifier(const char* name);

    int index() const { return index_; }
    const std::string& name() const { return int_to_str(index_); }

    // The index of the name, which is interned when it is new: the next free
    // index, so indices stay dense and in order of first use.
    static int str_to_int(const std::string& name);
    // The name of an index of the table; any other index is a programming
    // error. The reference lasts until the next name is interned.
    static const std::string& int_to_str(int index);
    // The number of names interned so far, the empty name included.
    static int table_size();

    friend bool operator==(identifier a, identifier b) { return a.index_ == b.index_; }
    friend bool operator!=(identifier a, identifier b) { return a.index_ != b.index_; }
    friend bool operator<(identifier a, identifier b) { return a.index_ < b.index_; }

private:
    int index_ = 0;
};

// Written as its name.
std::ostream& operator<<(std::ostream& out, identifier id);

}

#endif
