#pragma once

#include "ui/text/TText.h"

namespace zen {

/// Presets the palette colour and the key of the text on its node, unless the text has that colour already.
class TTextSetting : public Component {
public:
    static void Describe(Type<TTextSetting>& type) {
        type.Field("fontColor", &TTextSetting::fontColor).Field("langID", &TTextSetting::langID);
    }

    void OnCreate() override {
        const Ref<TText> text = GetComponent<TText>();
        if (!text) return Log::Error("未找到TText控件!");
        if (text->fontColor() == fontColor) return;
        text->SetFontColor(fontColor);
        text->SetLangID(langID);
    }

    FontColor fontColor = FontColor::OTHER;
    std::string langID;
};

} // namespace zen
