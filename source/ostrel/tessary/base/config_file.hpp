#ifndef OSTREL_TESSARY_BASE_CONFIG_FILE_HPP
#define OSTREL_TESSARY_BASE_CONFIG_FILE_HPP

#include <map>
#include <string>

#include "ostrel/tessary/base/config_section.hpp"

namespace ostrel::tessary {

// A configuration file of "[section]" headers and key=value lines, read once
// at the first use of a section and from then on the truth: every change
// rewrites the whole file from memory, sorted.
class config_file {
public:
    explicit config_file(std::string path);
    config_file(const config_file&) = delete;
    config_file& operator=(const config_file&) = delete;

    // The section of that name, created empty when new. The first call reads
    // the file, creating it empty when it is missing. Something at the path
    // that cannot be read as a file leaves the configuration empty, and the
    // run never writes over it.
    ConfigSection& get_section(const std::string& name);

    // Every section's settings, read first when they were not yet.
    config_settings get_settings();
    // Replaces every section's settings and rewrites the file; sections that
    // the settings do not name are emptied, not removed.
    void set_settings(const config_settings& settings);

    // Replaces the file with the written form of every section. The new text
    // goes to a temporary file beside it that is renamed over the old one, so
    // a crash or a full disk never leaves a truncated configuration.
    void write() const;

private:
    void read_once();
    void read();
    // Stores the settings of the text; gives how many setting lines it held.
    int parse(const std::string& text);

    std::string path;
    bool read_done = false;
    bool leave_file_alone = false;
    std::map<std::string, ConfigSection> sections;
};

}

#endif
