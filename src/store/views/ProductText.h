#pragma once

#include "engine/scene/Component.h"

namespace zen {

class TText;
struct ProductTextVO;

/// A store text's style, a row of the text colours: its colour and outline, applied a moment after it is set, the
/// latest style winning. A shadow is not drawn.
class ProductText : public Component {
public:
    static constexpr float kStyleDelay = 0.15f;

    /// The one on the text's node, added if there is none.
    static Ref<ProductText> GetProductText(const Ref<TText>& text);
    /// Sets the text now and its style a moment later.
    static void Show(const Ref<TText>& text, std::string_view content, int style);

    void SetData(int nStyle);
    void SetData(const Ptr<ProductTextVO>& style);

private:
    void OnCreate() override;
    void OnSetData();

    Ref<TText> m_Text;
    Ptr<ProductTextVO> m_ProductTextVO;
};

} // namespace zen
