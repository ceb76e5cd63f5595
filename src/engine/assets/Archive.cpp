/*
 * Opens a zip from memory and indexes its entries by folded name once, in the constructor. Lookups
 * then go through that map, which never changes afterwards, and Read unpacks an entry under the
 * mutex.
 */
#include "engine/assets/Archive.h"

#include "base/Error.h"
#include "engine/assets/AssetPath.h"

#include <zip.h>

#include <memory>

namespace zen {

namespace {

// In bytes unpacked, 64 * 1048576 = 67108864; an entry of just that size still passes.
constexpr zip_uint64_t kLargestEntry = 64 << 20;

} // namespace

Archive::Archive(std::string bytes) : m_Bytes(std::move(bytes)) {
    // The library would take no bytes at all for a new, empty archive.
    zip_source_t* source =
        m_Bytes.empty() ? nullptr : zip_source_buffer_create(m_Bytes.data(), m_Bytes.size(), 0, nullptr);
    m_Zip = source ? zip_open_from_source(source, ZIP_RDONLY, nullptr) : nullptr;
    if (!m_Zip) {
        // A failed open leaves the source with the caller; freeing null does nothing.
        zip_source_free(source);
        Fail("not a zip archive");
    }
    const auto count = static_cast<uint64_t>(zip_get_num_entries(m_Zip, 0));
    for (uint64_t index = 0; index < count; ++index) {
        if (const char* name = zip_get_name(m_Zip, index, ZIP_FL_ENC_RAW)) {
            // Of names that differ only in case, emplace keeps the first.
            m_Entries.emplace(AssetPath::Fold(name), Entry{name, index});
        }
    }
}

// Closes without writing, while m_Bytes, which the source reads in place, still lives.
Archive::~Archive() { zip_discard(m_Zip); }

bool Archive::Has(std::string_view entry) const { return m_Entries.contains(AssetPath::Fold(entry)); }

std::optional<std::string> Archive::Read(std::string_view entry) const {
    const auto found = m_Entries.find(AssetPath::Fold(entry));
    if (found == m_Entries.end()) {
        return std::nullopt;
    }
    // The zip handle is shared by all readers. The file is declared later, so it closes before the
    // lock is released.
    const std::scoped_lock lock(m_Mutex);
    const uint64_t index = found->second.index;
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(m_Zip, index, 0), zip_fclose);
    zip_stat_t stat;
    if (!file || zip_stat_index(m_Zip, index, 0, &stat) != 0 || stat.size > kLargestEntry) {
        Fail("the entry {} cannot be opened", entry);
    }
    // The checksum is compared by the read that meets the end.
    std::string text(stat.size, '\0');
    // Asking for one byte more makes the read meet the end, and shows up an entry longer than its
    // stated size.
    char beyond = 0;
    if (zip_fread(file.get(), text.data(), text.size()) != std::ssize(text) || zip_fread(file.get(), &beyond, 1) != 0) {
        Fail("the entry {} is damaged", entry);
    }
    return text;
}

std::vector<std::string> Archive::Entries() const {
    std::vector<std::string> names;
    // Sorted by folded key, not by the name as written.
    for (const auto& [key, entry] : m_Entries) {
        names.push_back(entry.name);
    }
    return names;
}

void Archive::Verify() const {
    for (const auto& [key, entry] : m_Entries) {
        Read(key);
    }
}

} // namespace zen
