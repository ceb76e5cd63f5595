#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct zip;

namespace zen {

/// A zip file held in memory. Any thread may read it. Entry names are only ever keys, compared without regard to case.
class Archive {
public:
    /// Throws when the bytes are no zip file.
    explicit Archive(std::string bytes);
    ~Archive();

    bool Has(std::string_view entry) const;

    /// None when there is no such entry; throws when it is damaged.
    std::optional<std::string> Read(std::string_view entry) const;

    /// The entry names as they were written, sorted.
    std::vector<std::string> Entries() const;

    /// Throws unless every entry matches its checksum.
    void Verify() const;

private:
    struct Entry {
        std::string name;
        uint64_t index = 0;
    };

    std::string m_Bytes;
    zip* m_Zip = nullptr;
    std::map<std::string, Entry> m_Entries;
    mutable std::mutex m_Mutex;
};

} // namespace zen
