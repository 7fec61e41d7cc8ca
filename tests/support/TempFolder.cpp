/*
 * Makes a uniquely named temporary folder and deletes it with its contents.
 */
#include "support/TempFolder.h"

#include <cstdlib>

namespace kd {

TempFolder::TempFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "kneedown-test-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("Could not make " + pattern);
    path_ = pattern;
}

TempFolder::~TempFolder() {
    // With an error code, a failed removal throws nothing from the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace kd
