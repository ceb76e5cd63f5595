#pragma once

#include "alliance/views/emblem/UnionIconVO.h"
#include "engine/scene/Component.h"

namespace zen {

class Image;

/// Draws an alliance emblem on the three layer images "img_3" (base, keeps its own picture), "img_2" (secondary) and
/// "img_1" (slogan) of its template, "ui/union/UnionIcon". Every setter only marks it; it draws once in its next
/// update. An alliance id is looked up through the summary cache; an answer that comes after the widget is gone, or
/// after it was given another emblem (a reused row), is dropped.
class UnionIcon : public Component {
public:
    static void Describe(Type<UnionIcon>& type);
    static constexpr char kTemplate[] = "ui/union/UnionIcon";

    const Ptr<zen::UnionIconInfo>& UnionIconInfo() const { return m_UnionIconInfo; }
    /// Without a record, the default emblem.
    void SetUnionIconInfo(const Ptr<zen::UnionIconInfo>& info);
    const std::optional<UnionIconVO>& uIconVO() const { return m_UnionIconVO; }
    void SetuIconVO(const UnionIconVO& vo);

    void SetData(const Ptr<zen::UnionIconInfo>& info) { SetUnionIconInfo(info); }
    /// The emblem of that alliance; the default one for ids below 1.
    void SetData(int nUnionID);
    /// The emblem of a fleet's alliance.
    void SetData(const ArmyShowInfo& army);
    void OnGetUnionSimpleInfo(const Ptr<UnionSimpleInfo>& info);
    void RefreshUnionIcon();

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    Ref<Image> m_Img_1;
    Ref<Image> m_Img_2;
    Ref<Image> m_Img_3;
    Ptr<zen::UnionIconInfo> m_UnionIconInfo;
    std::optional<UnionIconVO> m_UnionIconVO;
    bool m_Destroyed = false;
    bool m_Invalidate = false;
    /// Counts the emblems given; a summary answer is taken only while no other emblem was given since it was asked.
    int m_Given = 0;
};

} // namespace zen
