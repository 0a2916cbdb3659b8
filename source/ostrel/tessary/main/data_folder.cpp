/*
 * Finds the folder of the data archives from the program's own path and opens the archives there
 * into one store, patch archives first.
 */
#include "ostrel/tessary/main/data_folder.hpp"

namespace ostrel::tessary {

std::string path_prefix;

std::string calculate_path_prefix(const std::string& argv0)
{
    const std::size_t slash = argv0.rfind('/');
    if (slash == std::string::npos)
        return std::string();
    std::string prefix = argv0.substr(0, slash + 1);
    const std::string bundle_folder = "Contents/MacOS/";
    // Example: "/Apps/Game.app/Contents/MacOS/game" gives "/Apps/Game.app/", while "./game" gives
    // "./".
    if (prefix.size() >= bundle_folder.size()
        && prefix.compare(prefix.size() - bundle_folder.size(), bundle_folder.size(), bundle_folder) == 0)
        prefix.erase(prefix.size() - bundle_folder.size());
    return prefix;
}

void open_data_archives(ostrel::filesystem::compound_archive& store, const std::string& prefix)
{
    for (const char* name : {"res01p", "res01", "res00p", "res00"})
        store.add_res_archive(prefix + name);
}

}
