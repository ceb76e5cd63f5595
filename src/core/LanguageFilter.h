#pragma once

#include "base/List.h"
#include "core/TInstance.h"

#include <thread>

namespace zen {

/// Finds offensive words, in any case. Initialize reads the word list on another thread; until that is through, and
/// the filter counts as initialised, it knows no words.
class LanguageFilter : public TInstance<LanguageFilter> {
public:
    /// Masks with '*'. Without a filter the text stays as it is.
    static std::string FilterText(std::string_view strText);
    /// Whether a name must be refused; that is also reported. Without a filter none is.
    static bool HasKeyWordText(std::string_view strText);

    std::string Filter(std::string_view strText) const;
    /// For names, in which blanks count for nothing: only the shortest of the whole words are looked for, anywhere.
    bool Check(std::string_view strText) const;

    /// Takes the words of a word file, on the calling thread. A fault is logged, and the words before it count.
    void OnParser(std::string_view json);

protected:
    void OnInitialize() override;
    void OnDispose() override;

private:
    struct WordLists {
        /// These count only between blanks or the ends of the text.
        List<std::u32string> withBlank;
        /// These count inside other words too.
        List<std::u32string> withOutBlank;
    };

    Ptr<WordLists> Words() const;

    mutable std::mutex m_Lock;
    Ptr<WordLists> m_Words = New<WordLists>(); ///< Replaced whole, never changed.
    std::jthread m_Thread;
};

} // namespace zen
