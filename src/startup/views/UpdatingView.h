#pragma once

#include "engine/scene/Component.h"

namespace zen {

class ABInit;

/// Runs the bundle check during login behind the loading view, answers its failures with alerts, then reloads the
/// texts from the fresh language bundle and calls `onCompleteAction`. It has no look of its own.
class UpdatingView : public Component {
public:
    /// On a new node; set `onCompleteAction` at once.
    static Ref<UpdatingView> Create();

    Action onCompleteAction;

    void OnStart() override;
    void OnDestroy() override;

private:
    void OnListLoaded();
    void OnListFailed(const std::string& error);
    void OnTimeOut();
    void OnBundleUpdate(int loaded, int total, const std::string& bundleName, bool isPackaged);
    void OnDownloadProgress(int index, int count, const std::string& bundleName, double bytes);
    void OnCheckSucceeded();
    void OnCheckFailed();
    void OnLanguageLoaded();

    void AskAgainAfterTimeOut();
    void OnContentServerChosen(const std::string& address);
    /// A new screen with the same completion action takes this one's place.
    void StartOver();

    Ref<ABInit> ab;
};

} // namespace zen
