/*
 * Implements one configuration section and the process-wide entry points. Each change to a setting
 * goes through the section's owning file, which rewrites itself, and the free functions all reach
 * one file in the per-user folder that is built at first use.
 */
#include "ostrel/tessary/base/config_section.hpp"

#include <ostream>

#include "ostrel/tessary/base/config_file.hpp"
#include "ostrel/tessary/base/user_dir.hpp"

namespace ostrel::tessary {

ConfigSection::ConfigSection(config_file& file) : file(file)
{
}

std::string ConfigSection::get(const std::string& key) const
{
    auto found = values.find(key);
    return found == values.end() ? std::string() : found->second;
}

void ConfigSection::set(const std::string& key, const std::string& value)
{
    values[key] = value;
    // The owning file prints every section, not only this one.
    file.write();
}

void ConfigSection::print(std::ostream& out) const
{
    for (const auto& [key, value] : values)
        out << key << '=' << value << '\n';
}

namespace {

config_file& the_config_file()
{
    // Made at the first use, which start-up places after the per-user folder
    // is final.
    static config_file config(get_user_file("config"));
    return config;
}

}

ConfigSection& get_config_section(const std::string& name)
{
    return the_config_file().get_section(name);
}

config_settings get_config_settings()
{
    return the_config_file().get_settings();
}

void set_config_settings(const config_settings& settings)
{
    the_config_file().set_settings(settings);
}

}
