#ifndef OSTREL_TESSARY_GAME_LEVEL_GENERIC_SCRIPTING_HPP
#define OSTREL_TESSARY_GAME_LEVEL_GENERIC_SCRIPTING_HPP

#include <string>
#include <vector>

#include "ostrel/tessary/scripting/compiler.hpp"
#include "ostrel/tessary/scripting/execution_context.hpp"
#include "ostrel/tessary/scripting/value.hpp"

namespace ostrel::tessary {

// A name of the game scripts beside `arg`, with its argument bounds and what
// a call of it gives; a variable also says what an assignment does.
struct script_built_in {
    const char* name;
    int min_args;
    int max_args;
    value (*call)(const std::vector<value>& args);
    // Null for a function, which cannot be assigned to.
    value (*assign)(value v) = nullptr;
};

// The upper argument bound of a built-in that takes any number.
constexpr int no_upper_bound = 1000;

// The compiler of the game scripts: it knows the built-in names, the
// variable `arg` (id 0) and the game's names (ids from 1 in table order).
class GenericCompiler : public Compiler {
public:
    // The number of built-in names; a host that declares more names on top
    // receives ids from here on.
    static int max_id();

    explicit GenericCompiler(bool object_context);
};

// Makes the game's names those of every GenericCompiler made from now on,
// with the ids from 1 in table order: the game registers them at start-up,
// before any script is compiled.
void register_script_built_ins(const std::vector<script_built_in>& table);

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
