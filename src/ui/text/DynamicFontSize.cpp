#include "ui/text/DynamicFontSize.h"

#include "engine/scene/Stage.h"
#include "ui/text/TText.h"

namespace zen {
namespace {

struct SizeRules {
    bool isRead = false;
    List<int> before;
    List<int> after;
    List<std::string> texts;
    List<int> textSizes;
};

SizeRules& Rules() { return Stage::Local<SizeRules>(); }

void Resize(Label& label) {
    const SizeRules& rules = Rules();
    const int bySize = rules.before.IndexOf(RoundToInt(label.FontSize()));
    if (rules.after.HasIndex(bySize)) label.SetFontSize(static_cast<float>(rules.after[bySize]));
    const int byText = rules.texts.IndexOf(label.Text());
    if (rules.textSizes.HasIndex(byText)) label.SetFontSize(static_cast<float>(rules.textSizes[byText]));
}

} // namespace

void DynamicFontSize::setSize(const Node& root) {
    // TODO(core): read the rules of the current language from LanguageSizeSetting::GetInstance()
    SetTextSize(root);
}

void DynamicFontSize::SetTextSize(const Node& root) {
    for (const Ref<Label>& label : root.GetComponentsInChildren<Label>()) {
        if (!label->Text().empty()) Resize(*label);
    }
}

void DynamicFontSize::SetTTextSize(const Node& root) {
    for (const Ref<TText>& text : root.GetComponentsInChildren<TText>()) Resize(*text);
}

void DynamicFontSize::OnDestroy() { Rules() = {}; }

} // namespace zen
