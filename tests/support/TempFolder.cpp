/*
 * mkdtemp fills the X's of the pattern with a unique name in place, and the destructor removes
 * that folder without throwing.
 */
#include "support/TempFolder.h"

#include "base/Error.h"

#include <cstdlib>

namespace zen {

TempFolder::TempFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "zentarion-XXXXXX";
    if (!::mkdtemp(pattern.data())) Fail("cannot make the folder {}", pattern);
    m_Path = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(m_Path, ignored);
}

} // namespace zen
