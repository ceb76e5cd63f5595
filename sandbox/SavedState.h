#pragma once

#include "protocol/Codec.h"

#include <map>
#include <memory>
#include <string>

namespace zen::sandbox {

/// What the sandbox remembers, by key: numbers, texts and protocol records. Everything is made on first use, changed
/// in place and saved after each request. Start a key with the feature's name ("mail.inbox") and keep it to one type.
/// References last for the request at hand.
class SavedState {
public:
    int64_t& Number(std::string_view key) { return Open<NumberSlot>(key).value; }
    std::string& Text(std::string_view key) { return Open<Slot>(key).bytes; }

    template <Record T>
    List<Ptr<T>>& Records(std::string_view key) {
        return Open<RecordsSlot<T>>(key).records;
    }

    template <Record T>
    T& One(std::string_view key) {
        List<Ptr<T>>& records = Records<T>(key);
        if (records.empty()) {
            records.Add(New<T>());
        }
        return *records[0];
    }

    /// A state within this one.
    SavedState& Part(std::string_view key);

    bool Has(std::string_view key) const { return m_Slots.contains(key); }
    void Erase(const std::string& key) { m_Slots.erase(key); }

    std::string Save() const;

    /// Replaces everything. Throws when the bytes are damaged.
    void Load(std::string_view bytes);

private:
    /// Holds a value's bytes until somebody asks for it by type.
    struct Slot {
        explicit Slot(std::string saved) : bytes(std::move(saved)) {}
        virtual ~Slot() = default;
        virtual std::string Save() const { return bytes; }

        std::string bytes;
    };

    struct NumberSlot : Slot {
        explicit NumberSlot(const std::string& saved) : Slot({}), value(saved.empty() ? 0 : std::stoll(saved)) {}
        std::string Save() const override { return std::to_string(value); }

        int64_t value;
    };

    template <class T>
    struct RecordsSlot : Slot {
        explicit RecordsSlot(const std::string& saved) : Slot({}) {
            for (const std::string_view entry : Entries(saved)) {
                records.Add(Decode<T>(entry));
            }
        }

        std::string Save() const override {
            std::string saved;
            for (const Ptr<T>& record : records) {
                AppendEntry(saved, Encode(*record));
            }
            return saved;
        }

        List<Ptr<T>> records;
    };

    struct PartSlot;

    template <class Kind>
    Kind& Open(std::string_view key) {
        std::unique_ptr<Slot>& slot = m_Slots[std::string(key)];
        if (!dynamic_cast<Kind*>(slot.get())) {
            slot = std::make_unique<Kind>(slot ? slot->Save() : std::string());
        }
        return static_cast<Kind&>(*slot);
    }

    static void AppendEntry(std::string& bytes, const std::string& entry);
    static std::vector<std::string_view> Entries(std::string_view bytes);

    std::map<std::string, std::unique_ptr<Slot>, std::less<>> m_Slots;
};

} // namespace zen::sandbox
