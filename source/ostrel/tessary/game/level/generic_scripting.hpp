#ifndef OSTREL_TESSARY_GAME_LEVEL_GENERIC_SCRIPTING_HPP
#define OSTREL_TESSARY_GAME_LEVEL_GENERIC_SCRIPTING_HPP

#include <string>
#include <vector>

#include "ostrel/tessary/scripting/compiler.hpp"
#include "ostrel/tessary/scripting/execution_context.hpp"
#include "ostrel/tessary/scripting/value.hpp"

namespace ostrel::tessary {

// The compiler of the game scripts: it knows the built-in names, the
// variable `arg` (id 0) and the game's functions (ids 1 to 40).
class GenericCompiler : public Compiler {
public:
    // The number of built-in names; a host that declares more names on top
    // receives ids from here on.
    static constexpr int max_id = 41;

    explicit GenericCompiler(bool object_context);
};

// One run of a game script: the own object (may be null) and the value that
// the script reads as `arg`.
class GenericExecutionContext : public ExecutionContext {
public:
    GenericExecutionContext(const ptr<object>& self, value arg);

    value set(int id, value v) override;
    value call(int id, const std::vector<value>& args) override;
    // "$" globals are the game variables.
    value get_global(const std::string& name) override;
    value set_global(const std::string& name, value v) override;

private:
    value arg;
};

}

#endif
