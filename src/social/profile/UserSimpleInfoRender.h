#pragma once

#include "ui/list/ARender.h"

namespace zen {

class Image;
class Label;

/// A row that shows one player, given as an id or as a summary: the portrait and the name with the alliance tag.
/// An id is looked up through the summary cache, and so is the player's alliance.
class UserSimpleInfoRender : public ARender {
public:
    static void Describe(Type<UserSimpleInfoRender>& type);

    const Ptr<zen::UserSimpleInfo>& UserSimpleInfo() const { return m_UserSimpleInfo; }

protected:
    void OnCreate() override;
    void OnSetData() override;
    void RefreshView() override;

    Ref<Image> m_UserIconImage;
    Ref<Label> m_NameText;

private:
    void OnUser(const Ptr<zen::UserSimpleInfo>& player);
    void OnUnion(const Ptr<zen::UnionSimpleInfo>& alliance);

    Ptr<zen::UserSimpleInfo> m_UserSimpleInfo;
    Ptr<zen::UnionSimpleInfo> m_UnionSimpleInfo;
};

} // namespace zen
