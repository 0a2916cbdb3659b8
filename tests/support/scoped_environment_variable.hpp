#ifndef LANTRIX_TESTS_SUPPORT_SCOPED_ENVIRONMENT_VARIABLE_HPP
#define LANTRIX_TESTS_SUPPORT_SCOPED_ENVIRONMENT_VARIABLE_HPP

#include <cstdlib>
#include <optional>
#include <string>

namespace lantrix_test {

// Sets an environment variable, or removes it when given no value, for the
// life of the object; then the variable is as it was before.
class scoped_environment_variable {
public:
    scoped_environment_variable(const char* name, const std::optional<std::string>& value) : name(name)
    {
        if (const char* old = std::getenv(name))
            saved = old;
        set(value);
    }
    ~scoped_environment_variable() { set(saved); }
    scoped_environment_variable(const scoped_environment_variable&) = delete;
    scoped_environment_variable& operator=(const scoped_environment_variable&) = delete;

private:
    void set(const std::optional<std::string>& value)
    {
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }

    const char* name;
    std::optional<std::string> saved;
};

}

#endif
