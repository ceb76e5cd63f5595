#include "protocol/RandomFiller.h"

#include "protocol/Envelope.h"
#include "protocol/FieldValues.h"

#include <limits>

namespace zen {
namespace {

constexpr size_t kSmallNumbers = 13;
constexpr size_t kMaxBytes = 80;
constexpr size_t kLongText = 300;

constexpr std::string_view kTexts[] = {
    "1",
    "11",
    "-1",
    "99999999999999999999",
    "1_2",
    "1_2_3_4",
    "1|2|",
    "com@",
    "#0##9#",
    "{0}{}%s",
    "<color=red><b>",
    " ",
    "a\nb",
    "../x",
    "Vega",
    "星云",
    "🚀",
    std::string_view("a\0b", 3),
};

} // namespace

void RandomFiller::Fill(const RecordType& type, void* record) {
    for (const FieldInfo& field : type.fields) {
        if (!std::bernoulli_distribution(m_Options.density)(m_Random)) {
            continue;
        }
        for (size_t left = field.repeated ? 1 + Below(m_Options.maxListSize) : 1; left != 0; --left) {
            VisitValueType(field, [&]<class T>() { AddValue<T>(field, record); });
        }
    }
}

Ptr<CsInfo> RandomFiller::MakeMessage(CmdID cmd) {
    Ptr<CsInfo> envelope = MakeEnvelope(cmd);
    FillSlot(envelope.Get(), SlotOf(cmd));
    return envelope;
}

Ptr<CSChatInfo> RandomFiller::MakeMessage(ChatCmdID cmd) {
    Ptr<CSChatInfo> envelope = MakeEnvelope(cmd);
    FillSlot(envelope.Get(), SlotOf(cmd));
    return envelope;
}

void RandomFiller::FillSlot(void* envelope, const EnvelopeSlot* slot) {
    if (slot) {
        Fill(slot->BodyType(), slot->field->holder->open(OpenSlot(envelope, *slot)));
    }
}

template <class T>
void RandomFiller::AddValue(const FieldInfo& field, void* record) {
    if constexpr (std::is_same_v<T, RecordType>) {
        Fill(*field.holder->type, field.holder->open(field.In(record)));
    } else if constexpr (std::is_same_v<T, ByteList>) {
        for (size_t left = Below(kMaxBytes); left != 0; --left) {
            field.As<ByteList>(record).Add(NextNumber<uint8_t>());
        }
    } else if constexpr (std::is_same_v<T, std::string>) {
        PutValue(field, record, NextText());
    } else if (field.enumType) {
        PutValue(field, record, NextEnumerator(*field.enumType));
    } else {
        PutValue(field, record, NextNumber<T>());
    }
}

template <class T>
T RandomFiller::NextNumber() {
    using Limits = std::numeric_limits<T>;
    switch (Below(4)) {
    case 0: {
        // For an integer type, infinity and NaN are 0.
        const T extremes[] = {Limits::lowest(), Limits::max(), T(-1), Limits::infinity(), Limits::quiet_NaN()};
        return extremes[Below(std::size(extremes))];
    }
    case 1: {
        const auto anyBits = static_cast<int64_t>(m_Random());
        return static_cast<T>(anyBits >> Below(64));
    }
    default: return static_cast<T>(Below(kSmallNumbers));
    }
}

int32_t RandomFiller::NextEnumerator(const EnumType& type) {
    if (m_Options.unnamedEnums && Below(4) == 0) {
        return NextNumber<int32_t>();
    }
    return type.values[Below(type.values.size())].number;
}

std::string RandomFiller::NextText() {
    const size_t choice = Below(std::size(kTexts) + 1);
    return choice < std::size(kTexts) ? std::string(kTexts[choice]) : std::string(kLongText, 'W');
}

} // namespace zen
