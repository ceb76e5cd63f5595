#pragma once

#include "engine/math/Color.h"
#include "ui/list/SimpleVList.h"

namespace zen {

class Image;

/// A column of the fight panel: one row per fleet or building. A fleet is the same item while its index stays, a
/// building while its place stays, and such an item keeps its row; short columns are topped up with empty rows.
class SimpleVListForFightUnit : public SimpleVList {
public:
    static void Describe(Type<SimpleVListForFightUnit>& type);

    /// Whether two items are the same fleet or the same building.
    static bool SameItem(const Value& a, const Value& b);

    void SetDataProvider(const Ptr<List<Value>>& items) override;
    using SimpleVList::SetDataProvider;
    void refreshView() override;

    bool isMyList = false;
    List<Value> needRemoveList;
};

/// Two bars over each other, each showing a share by its width.
class MultipleLineLifeBar : public Component {
public:
    static void Describe(Type<MultipleLineLifeBar>& type);

    void setProgress1(float value, float duration);
    void setProgress2(float value, float duration);
    void setColor(const Color& first, const Color& second);

    Ref<Image> bar1;
    Ref<Image> bar2;

private:
    void OnCreate() override;
    static void move(const Ref<Image>& bar, float value, float duration);
};

} // namespace zen
