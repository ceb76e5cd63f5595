#pragma once

#include "core/ConfRow.h"
#include "core/TMonoInstance.h"
#include "engine/scene/Task.h"

#include <typeinfo>

namespace zen {

class ConfProxy;

/// Where configuration tables get their text, and which server type's set of them is in force. The features hand it
/// the steps of the loading and the tables to dispose, each at the place that keeps their fixed order.
class Configuration : public TMonoInstanceLite<Configuration> {
public:
    /// One step of the loading: a table to parse, on a worker thread while the loading view goes on drawing or at
    /// once, or a call.
    struct Step {
        Ptr<ConfProxy> (*table)() = nullptr;
        bool inBackground = false;
        void (*call)() = nullptr;
    };
    using Call = void (*)();
    /// The type of the server with that number, if the server table has it.
    using ServerTypeLookup = std::optional<int> (*)(int k);

    static void AddStep(int place, std::string name, Step step);
    template <class T>
    static void AddParseInBackground(int place) {
        AddStep(place, TypeName(typeid(T)),
                {.table = [] { return Ptr<ConfProxy>(T::GetInstance()); }, .inBackground = true});
    }
    template <class T>
    static void AddParseNow(int place) {
        AddStep(place, TypeName(typeid(T)), {.table = [] { return Ptr<ConfProxy>(T::GetInstance()); }});
    }
    static void AddCall(int place, std::string name, Call call) { AddStep(place, std::move(name), {.call = call}); }
    /// What a closing or a destroyed loading disposes, in the order of these places, so that the next loading reads it
    /// afresh.
    static void AddDisposal(int place, std::string name, Call dispose);
    template <class T>
    static void AddDisposable(int place) {
        AddDisposal(place, TypeName(typeid(T)), [] {
            if (const auto table = T::Existing(); table && !table->IsDisposed()) table->Dispose();
        });
    }
    static void SetServerTypeLookup(ServerTypeLookup lookup);
    static List<std::string> StepNames();
    static List<std::string> DisposalNames();

    static constexpr std::string_view CONF_PATH = ConfBundle::kPerServer;
    static constexpr std::string_view CONF_COMMON_PATH = ConfBundle::kCommon;
    static constexpr std::string_view CONF_SUB_PATH = ConfBundle::kSub;

    /// A table's text; CONF_PATH stands for the copy of the current server type. Empty for an empty name or bundle.
    /// A missing asset is logged and throws.
    static std::string LoadConfig(std::string_view strName, std::string_view strBundleName);

    static int ServerType();
    /// Takes the type of server k from the server table; 1 if that lacks it.
    static void SetServer(int k);
    /// Raises the reset event if the type changes.
    static void SetServerType(int type);

    /// The reset event: whatever was worked out from per-server tables is stale. Any thread may subscribe.
    static void AddResetHandler(const Action& handler);
    static void RemoveResetHandler(const Action& handler);

    /// Of the steps of loading, 0 to 1.
    float Progress() const { return m_Progress; }
    /// One frame after the last step.
    bool IsDone() const { return m_IsDone; }
    /// A table could not be read; the loading has stopped.
    bool HasFailed() const { return m_HasFailed; }

    /// Disposes the tables now, so that a new loading can begin in this frame, and goes.
    void Close();

    void OnStart() override;
    /// Unless closed, disposes the tables that it parsed, so that the next loading reads them afresh.
    void OnDestroy() override;
    void OnQuit() override;

private:
    Task Run();
    Task LoadAll();

    float m_Progress = 0;
    bool m_IsDone = false;
    bool m_IsClosed = false;
    bool m_HasFailed = false;
};

} // namespace zen
