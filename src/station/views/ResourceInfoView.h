#pragma once

#include "core/ResourceEnum.h"
#include "ui/view/BaseCanvas.h"

namespace zen {

class TEvent;
class TText;

/// The player's upkeep, stores against their caps and explorations, as they stand when it opens.
class ResourceInfoView : public BaseCanvas {
public:
    static constexpr char kTemplate[] = "ui/ResourceInfoView";

    static void Describe(Type<ResourceInfoView>& type);

    static Ref<ResourceInfoView> Create();

    /// "stored / cap", red when the store is full.
    static std::string CapacityPair(std::string_view stored, uint64_t cap, bool isFull);

    void OnCreate() override;
    void OnStart() override;

private:
    void Fill();

    Ref<TText> m_Resource1Consum;
    Ref<TText> m_Resource1Capacity;
    Ref<TText> m_Resource2Consum;
    Ref<TText> m_Resource2Capacity;
    Ref<TText> m_Resource3Capacity;
    Ref<TText> m_Resource4Capacity;
    Ref<TText> m_DetectCount;
    Ref<Node> m_ResourceFull;
    int64_t m_MaxDetectCount = 0;
};

/// Four texts with the player's energy, mineral, crystal and alloy in short form, kept up to date. Any may be missing.
class ResourcePanel : public Component {
public:
    static void Describe(Type<ResourcePanel>& type);

    static constexpr float kFontSize = 16;

    void UpdateResource();
    void OnResourceChange(ResourceEnum changed);

private:
    void OnCreate() override;
    void OnStart() override;

    Ref<TText> m_Resource1Text;
    Ref<TText> m_Resource2Text;
    Ref<TText> m_Resource3Text;
    Ref<TText> m_Resource4Text;
};

} // namespace zen
