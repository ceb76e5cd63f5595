#pragma once

#include "base/List.h"
#include "engine/math/Color.h"

namespace zen {

class Image;
class Node;

/// The icons of an order's cost lines: red while the player cannot pay that line, otherwise the colour the template
/// gave them (a resource's icon is drawn in its own colour; white would wash it out).
class CostMarks {
public:
    void MarkIcon(Node& line, bool isShort);

private:
    List<std::pair<Ref<Image>, Color>> m_OwnColors;
};

} // namespace zen
