#pragma once

#include "base/Strings.h"
#include "core/SplitToList.h"
#include "core/TInstance.h"

#include <unordered_map>

namespace zen {

/// The game's tunable values by name, from the table "conf_config_c". Any thread may read them.
///
/// A missing key is logged as an error and gives zero or nothing; a value that is not of the asked type throws.
class ParamConfProxy : public TInstanceLite<ParamConfProxy> {
public:
    ParamConfProxy();

    /// `GetParam<int>("shipyard")`; without a type, the text as it stands.
    template <CellValue T = std::string>
    T GetParam(std::string_view strKey) {
        const std::optional<std::string> text = Find(strKey);
        return text ? SplitToList::Convert<T>(*text) : T();
    }
    template <CellValue T = int>
    List<T> GetListParam(std::string_view strKey, char cSeparator = '|') {
        return SplitToList::Split<T>(Find(strKey).value_or(""), cSeparator);
    }

    /// Parses now, anew. Throws if the table cannot be read; the next lookup then tries again.
    void ParseConfig();
    bool IsDone() const { return m_IsDone; }
    void ResetConfig();
    /// Puts a value in place of the table's until the next parse: for tests of odd tables.
    void SetParam(std::string_view strKey, std::string strValue);

protected:
    void OnDispose() override;

private:
    std::optional<std::string> Find(std::string_view strKey);

    std::recursive_mutex m_Lock;
    std::unordered_map<std::string, std::string, StringHash, std::equal_to<>> m_ParamDictionary;
    std::atomic<bool> m_IsDone = false;
};

} // namespace zen
