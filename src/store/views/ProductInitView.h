#pragma once

#include "core/Callback.h"
#include "engine/scene/Task.h"
#include "ui/view/BaseCanvas.h"

namespace zen {

class TEvent;
class TText;

/// Waits for the store to be ready, with dots that count up every second, and then runs what the caller wanted
/// to open. A store that cannot start says so and runs nothing.
class ProductInitView : public BaseCanvas {
public:
    static constexpr char kTemplate[] = "ui/product/ProductInitView";
    static constexpr int kMostDots = 4;

    static Ref<ProductInitView> Create(const Callback<Value>& successAction, const Value& param = {});
    /// Opens the view now when the store is ready, else after the store-initialisation view.
    static void OpenWhenReady(const Callback<Value>& action, const Value& param = {});

    void OnInit(bool bReady);

private:
    void OnCreate() override;
    void OnStart() override;
    Task Wait();

    Ref<TText> m_Text;
    std::string m_Message;
    int m_CommaNum = 1;
    Callback<Value> m_SuccessAction;
    Value m_Param;
};

} // namespace zen
