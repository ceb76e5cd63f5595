#pragma once

#include "ui/list/SimpleVList.h"

namespace zen {

/// The list of a quick purchase window. A row that leaves it is destroyed, never reused.
class QuickBuyItemVList : public SimpleVList {
public:
    static void Describe(Type<QuickBuyItemVList>& type);

    bool bIsShowItemNum() const { return m_bIsShowItemNum; }
    void SetbIsShowItemNum(bool value) { m_bIsShowItemNum = value; }

    /// Without the held count, the last; else the first of several; else the list's own row.
    List<Ptr<Template>> RenderPrefabs;

protected:
    void onInit() override;
    Ptr<Template> getRenderPrefab(const Value& data) override;

private:
    bool m_bIsShowItemNum = true;
};

} // namespace zen
