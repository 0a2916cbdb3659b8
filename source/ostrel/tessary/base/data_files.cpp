#include "ostrel/tessary/base/data_files.hpp"

namespace ostrel::tessary {

ostrel::filesystem::compound_archive data_files;

}
