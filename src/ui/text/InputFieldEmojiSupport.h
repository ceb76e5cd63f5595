#pragma once

#include "engine/ui/InputField.h"
#include "ui/text/TText.h"

namespace zen {

/// Copies whatever is typed into the input field on its node to another text.
class InputFieldEmojiSupport : public Component {
public:
    static void Describe(Type<InputFieldEmojiSupport>& type) { type.Field("m_Text", &InputFieldEmojiSupport::m_Text); }

    void OnCreate() override { GetComponent<InputField>()->onChange.Add({this, &InputFieldEmojiSupport::Mirror}); }

    Ref<TText> m_Text;

private:
    void Mirror(const std::string& text) {
        if (m_Text) m_Text->SetText(text);
    }
};

} // namespace zen
