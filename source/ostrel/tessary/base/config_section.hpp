#ifndef OSTREL_TESSARY_BASE_CONFIG_SECTION_HPP
#define OSTREL_TESSARY_BASE_CONFIG_SECTION_HPP

#include <iosfwd>
#include <map>
#include <string>

namespace ostrel::tessary {

class config_file;

// One named section of the configuration: string keys and values, ordered
// byte-wise. The parts that own a setting interpret its text.
class ConfigSection {
public:
    explicit ConfigSection(config_file& file);
    ConfigSection(const ConfigSection&) = delete;
    ConfigSection& operator=(const ConfigSection&) = delete;

    // The value of the key, or "" when it is absent; adds nothing.
    std::string get(const std::string& key) const;
    // Stores the value and rewrites the whole file, also when the value did
    // not change. A file that cannot be written keeps its old contents while
    // the new value holds for the run.
    void set(const std::string& key, const std::string& value);
    // Writes key + "=" + value + "\n" for every key in key order.
    void print(std::ostream& out) const;

private:
    friend class config_file;

    config_file& file;
    std::map<std::string, std::string> values;
};

// The settings of every section, by section name and key.
typedef std::map<std::string, std::map<std::string, std::string>> config_settings;

// The section of the program's configuration file ("config" in the per-user
// folder) with that name, created empty when new. The first call of the run
// reads the file. The reference stays valid until the process ends.
ConfigSection& get_config_section(const std::string& name);

// The whole configuration as it is now, and putting such a copy back, which
// rewrites the file: how tests take back what they change. A section made
// since stays, empty, as references to it may be held.
config_settings get_config_settings();
void set_config_settings(const config_settings& settings);

}

#endif
