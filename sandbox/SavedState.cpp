/*
 * Turns keyed values into a flat run of protobuf fields and back. Keys and values alternate, so
 * the number 5 under "a" becomes the entries "a" and "5". Loading makes untyped slots of raw
 * bytes, which Open converts on first use; slots that nobody opened are saved back as they came.
 */
#include "sandbox/SavedState.h"

#include <protozero/pbf_reader.hpp>
#include <protozero/pbf_writer.hpp>

namespace zen::sandbox {
namespace {

constexpr protozero::pbf_tag_type kEntryTag = 1;

} // namespace

// Defined here because it holds a whole SavedState, a type still incomplete inside its own class
// body.
struct SavedState::PartSlot : Slot {
    explicit PartSlot(const std::string& saved) : Slot({}) { state.Load(saved); }
    std::string Save() const override { return state.Save(); }

    SavedState state;
};

SavedState& SavedState::Part(std::string_view key) { return Open<PartSlot>(key).state; }

std::string SavedState::Save() const {
    std::string bytes;
    for (const auto& [key, slot] : m_Slots) {
        AppendEntry(bytes, key);
        AppendEntry(bytes, slot->Save());
    }
    return bytes;
}

void SavedState::Load(std::string_view bytes) {
    const std::vector<std::string_view> entries = Entries(bytes);
    if (entries.size() % 2 != 0) {
        Fail("A saved key has no value");
    }
    // The entries are parsed before the clear, so broken framing leaves the old state intact. The
    // clear ends all references handed out earlier.
    m_Slots.clear();
    for (size_t i = 0; i < entries.size(); i += 2) {
        // The bytes are copied out of the caller's buffer; a repeated key keeps its first value.
        m_Slots.emplace(entries[i], std::make_unique<Slot>(std::string(entries[i + 1])));
    }
}

void SavedState::AppendEntry(std::string& bytes, const std::string& entry) {
    protozero::pbf_writer(bytes).add_bytes(kEntryTag, entry);
}

std::vector<std::string_view> SavedState::Entries(std::string_view bytes) {
    std::vector<std::string_view> entries;
    protozero::pbf_reader reader(bytes.data(), bytes.size());
    while (reader.next(kEntryTag, protozero::pbf_wire_type::length_delimited)) {
        const protozero::data_view entry = reader.get_view();
        entries.emplace_back(entry.data(), entry.size());
    }
    return entries;
}

} // namespace zen::sandbox
