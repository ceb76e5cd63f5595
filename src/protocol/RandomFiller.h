#pragma once

#include "protocol/Records.h"

#include <random>

namespace zen {

/// Fills records with values that are well formed but senseless, for testing whatever receives them: small numbers
/// that are likely to name something, the limits of each type, NaN, odd texts, and absent sub-records.
/// The same seed gives the same records.
class RandomFiller {
public:
    struct Options {
        float density = 0.8f; ///< The chance that a field is set.
        int maxListSize = 3;
        bool unnamedEnums = true; ///< Whether an enumeration may get a number that has no name.
    };

    explicit RandomFiller(uint64_t seed) : m_Random(seed) {}
    RandomFiller(uint64_t seed, Options options) : m_Random(seed), m_Options(options) {}

    /// Fills a new record.
    void Fill(const RecordType& type, void* record);

    template <Record T>
    Ptr<T> Make() {
        Ptr<T> record = New<T>();
        Fill(T::kType, record.Get());
        return record;
    }

    /// A successful message with a random body of the command's type, if it has one.
    Ptr<CsInfo> MakeMessage(CmdID cmd);
    Ptr<CSChatInfo> MakeMessage(ChatCmdID cmd);

private:
    template <class T>
    void AddValue(const FieldInfo& field, void* record);
    template <class T>
    T NextNumber();
    int32_t NextEnumerator(const EnumType& type);
    std::string NextText();
    void FillSlot(void* envelope, const EnvelopeSlot* slot);
    size_t Below(size_t limit) { return m_Random() % limit; }

    std::mt19937_64 m_Random;
    Options m_Options;
};

} // namespace zen
