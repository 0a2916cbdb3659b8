#include "ostrel/tessary/base/config_file.hpp"

#include <fstream>
#include <sstream>
#include <utility>

#include "ostrel/tessary/base/log_error.hpp"
#include "ostrel/tessary/base/read_file_contents.hpp"
#include "ostrel/tessary/base/replace_file_contents.hpp"

namespace ostrel::tessary {

namespace {

// CR LF and a lone CR end a line as LF does.
std::string with_lf_line_ends(const std::string& text)
{
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r')
            result += text[i];
        else if (i + 1 == text.size() || text[i + 1] != '\n')
            result += '\n';
    }
    return result;
}

bool is_section_header(const std::string& line)
{
    return line.size() > 1 && line.front() == '[' && line.back() == ']';
}

}

config_file::config_file(std::string path) : path(std::move(path))
{
}

ConfigSection& config_file::get_section(const std::string& name)
{
    read_once();
    return sections.try_emplace(name, *this).first->second;
}

void config_file::read_once()
{
    // Set before reading, which stores its settings through get_section; a
    // failed reading is not tried again in the run either.
    if (!read_done) {
        read_done = true;
        read();
    }
}

config_settings config_file::get_settings()
{
    read_once();
    config_settings settings;
    for (const auto& [name, section] : sections)
        settings[name] = section.values;
    return settings;
}

void config_file::set_settings(const config_settings& settings)
{
    for (const auto& [name, values] : settings)
        get_section(name);
    for (auto& [name, section] : sections) {
        const auto found = settings.find(name);
        section.values = found == settings.end() ? std::map<std::string, std::string>() : found->second;
    }
    write();
}

void config_file::read()
{
    std::string text;
    switch (read_file_contents(path, text)) {
    case file_reading::done:
        break;
    case file_reading::missing:
        log_error("Config file not found.  Attempting to create...");
        // Appending creates a missing file and never empties one that
        // appeared meanwhile.
        std::ofstream(path, std::ios::binary | std::ios::app);
        if (read_file_contents(path, text) != file_reading::done) {
            log_error("Unable to open config file for reading.");
            return;
        }
        break;
    case file_reading::unreadable:
        // Something is there (a folder, a file without read permission): it
        // is neither created over nor replaced in this run.
        log_error("Unable to open config file for reading.");
        leave_file_alone = true;
        return;
    }
    // One rewrite after the whole file is read, rather than one per setting:
    // it drops invalid lines and duplicates and sorts what remains. A file
    // without settings is left as it is.
    if (parse(with_lf_line_ends(text)) > 0)
        write();
}

int config_file::parse(const std::string& text)
{
    int settings = 0;
    std::string current;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (line.empty())
            continue;
        if (is_section_header(line)) {
            current = line.substr(1, line.size() - 2);
            continue;
        }
        const std::size_t equals = line.find('=');
        if (equals == std::string::npos) {
            log_error("Invalid line in config file: '%s'", line);
            continue;
        }
        // Nothing is trimmed: blanks around "=" belong to the key and value.
        get_section(current).values[line.substr(0, equals)] = line.substr(equals + 1);
        ++settings;
    }
    return settings;
}

void config_file::write() const
{
    std::ostringstream text;
    for (const auto& [name, section] : sections) {
        text << '[' << name << "]\n";
        section.print(text);
        text << '\n';
    }
    if (leave_file_alone || !replace_file_contents(path, text.str()))
        log_error("Unable to open config file for writing.");
}

}
