#pragma once

#include "engine/scene/Component.h"

namespace zen {

class Template;

/// The start of the process, in the first scene: counts the start, sets the log, then starts the platform services one
/// frame after another, shows the opening movie on the very first run and opens the login scene.
class InitApplication : public Component {
public:
    static void Describe(Type<InitApplication>& type);

    /// What every scene after the start-up relies on: the count of open views, the screen's edges and the handlers
    /// of the server's notices. Once is enough; a start that skips the start-up calls it before its first scene.
    static void StartSceneServices();

    /// Real seconds since the process began, when the first scene opened.
    static inline float StartTime = 0;
    static inline std::string DeviceModel;

    void OnCreate() override;
    void OnStart() override;

private:
    Task StartServices();
    void OnInitialize();
    void StartLoadScene();

    Ptr<Template> m_MediaPlayerObject;
};

/// Gives the preferences and the records on the device their first values; an existing value is kept.
class InitCookie : public Component {
public:
    /// Whether the process came through the first scene.
    static inline bool IsInit = false;

    void OnCreate() override;
};

/// The frame rate and quality that the player chose, or the defaults.
class InitGraphics : public Component {
public:
    void OnCreate() override;
};

/// The interface language: the player's choice, or on the first run the device's.
class InitLang : public Component {
public:
    /// The language code for one of DeviceInfo's language names.
    static int LanguageOfDevice(std::string_view systemLanguage);

    void OnCreate() override;
};

/// Marks the first scene's root; it does nothing.
class GoInit : public Component {};

} // namespace zen
