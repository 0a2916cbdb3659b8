#ifndef TOOLS_TOOL_FILES_TOOL_FILES_HPP
#define TOOLS_TOOL_FILES_TOOL_FILES_HPP

#include <functional>
#include <string>

namespace ostrel::tools {

// The whole file; throws std::runtime_error when it cannot be read.
std::string read_whole_file(const std::string& path);

// Replaces the file with the bytes; throws std::runtime_error when it cannot
// be written.
void write_whole_file(const std::string& path, const std::string& bytes);

// Calls `read` with each line of a source text in turn; an
// std::invalid_argument it throws comes back with "line N: " before its text.
void for_each_source_line(const std::string& text, const std::function<void(const std::string& line)>& read);

// Runs a tool's work: an exception is reported on standard error after the
// tool's name and gives the exit code 1; otherwise 0.
int run_tool(const std::string& name, const std::function<void()>& work);

}

#endif
