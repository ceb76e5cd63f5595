/*
 * Masks listed words in chat-like text, or reports whether a name contains one, by searching a
 * lower-case UTF-32 copy. The word file is loaded on the initialising thread and parsed on a
 * worker, which then swaps in a complete new set of lists. Filter and Check fetch the current set
 * once under the lock and search it without the lock.
 */
#include "core/LanguageFilter.h"

#include "base/PendingWork.h"
#include "base/Strings.h"
#include "platform/analytics/AnalyticsManager.h"
#include "startup/Configuration.h"

#include <glib.h>
#include <nlohmann/json.hpp>

namespace zen {
namespace {

constexpr char32_t kMask = U'*';
constexpr size_t kLongestWholeWordInNames = 3;

// Maps one character to one character, so a position in the result is the same position in the
// original.
std::u32string Lowered(std::u32string text) {
    for (char32_t& character : text) character = g_unichar_tolower(character);
    return text;
}

void ReadWords(const nlohmann::json& file, const char* key, List<std::u32string>& words) {
    for (const nlohmann::json& element : file.at(key).get_ref<const nlohmann::json::array_t&>()) {
        // A bare number such as 123 in the file counts as the word "123". Words are compared with
        // lower-case text as they stand, so the file has to give them in lower case.
        std::u32string word = ToUtf32(element.is_number() ? element.dump() : element.get<std::string>());
        // An empty word, or one made of the mask, would be found again wherever it had been masked.
        if (word.find_first_not_of(kMask) != word.npos) words.Add(std::move(word));
    }
}

/// A text and its lower-case form, masked in step.
class Masker {
public:
    explicit Masker(std::string_view text) : m_Text(ToUtf32(text)), m_Low(Lowered(m_Text)) {}

    void MaskWholeWord(const std::u32string& word) {
        for (size_t at = m_Low.find(word); at != m_Low.npos; at = m_Low.find(word, at + 1)) {
            const size_t end = at + word.size();
            // Only a space or an end of the text bounds a word: "ab" is masked in "ab abc" at 0
            // but not at 3, and a comma after it would also prevent a match.
            if ((at == 0 || m_Low[at - 1] == U' ') && (end == m_Low.size() || m_Low[end] == U' '))
                Mask(at, word.size());
        }
    }

    void MaskAnywhere(const std::u32string& word) {
        // A word may have a '*' in it, so a mask can complete a match that begins before it.
        for (size_t at = m_Low.find(word); at != m_Low.npos; at = m_Low.find(word, at - std::min(at, word.size()))) {
            // Each mask turns at least one other character into '*', so the loop ends. With the
            // word "a*", the text "aa*" matches at 1 and becomes "a**"; the search then steps back
            // to 0, matches again and leaves "***".
            Mask(at, word.size());
        }
    }

    std::string Text() const { return ToUtf8(m_Text); }

private:
    // Both strings change alike and keep their length, so positions found in one stay valid in the
    // other.
    void Mask(size_t at, size_t length) {
        m_Text.replace(at, length, length, kMask);
        m_Low.replace(at, length, length, kMask);
    }

    std::u32string m_Text;
    std::u32string m_Low;
};

} // namespace

std::string LanguageFilter::FilterText(std::string_view strText) {
    return HasInstance() ? GetInstance()->Filter(strText) : std::string(strText);
}

bool LanguageFilter::HasKeyWordText(std::string_view strText) {
    if (!HasInstance() || !GetInstance()->Check(strText)) return false;
    if (AnalyticsManager::HasInstance()) AnalyticsManager::GetInstance()->CustomEvent("name_blocked", strText);
    return true;
}

std::string LanguageFilter::Filter(std::string_view strText) const {
    const Ptr<WordLists> words = Words();
    Masker masker(strText);
    // Each word searches what the earlier ones left, so their masks can hide or complete a match.
    for (const std::u32string& word : words->withBlank) masker.MaskWholeWord(word);
    for (const std::u32string& word : words->withOutBlank) masker.MaskAnywhere(word);
    return masker.Text();
}

bool LanguageFilter::Check(std::string_view strText) const {
    const Ptr<WordLists> words = Words();
    const std::u32string low = Lowered(ToUtf32(strText));
    const auto occurs = [&](const std::u32string& word) { return low.find(word) != low.npos; };
    const auto isShortAndOccurs = [&](const std::u32string& word) {
        // The length counts characters, not bytes: a three-character Chinese word is still looked
        // for, a four-letter Latin one is not.
        return word.size() <= kLongestWholeWordInNames && occurs(word);
    };
    return words->withBlank.Any(isShortAndOccurs) || words->withOutBlank.Any(occurs);
}

void LanguageFilter::OnParser(std::string_view json) {
    const Ptr<WordLists> words = New<WordLists>();
    Guard("LanguageFilter", [&] {
        const nlohmann::json file = nlohmann::json::parse(json);
        ReadWords(file, "with_blank", words->withBlank);
        ReadWords(file, "with_out_blank", words->withOutBlank);
    });
    // The lock covers only the swap. A search already running keeps the set it fetched.
    const std::lock_guard guard(m_Lock);
    m_Words = words;
    m_IsInit = true;
}

void LanguageFilter::OnInitialize() {
    TInstance::OnInitialize();
    std::string json;
    Guard("LanguageFilter", [&] { json = Configuration::LoadConfig("durty_word", Configuration::CONF_COMMON_PATH); });
    // The pending work is finished only after the new words are in place.
    m_Thread = std::jthread([this, json = std::move(json), work = PendingWork()]() mutable {
        OnParser(json);
        work.Finish();
    });
}

void LanguageFilter::OnDispose() {
    // The worker uses this object, so it must end first. It isn't joinable if it was never
    // started.
    if (m_Thread.joinable()) m_Thread.join();
}

Ptr<LanguageFilter::WordLists> LanguageFilter::Words() const {
    const std::lock_guard guard(m_Lock);
    return m_Words;
}

} // namespace zen
