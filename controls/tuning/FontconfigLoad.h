#pragma once

#include <thread>

// Loads fontconfig's configuration and its list of fonts on a thread of its own while the toolkit
// starts on the main thread. Reading the configuration's files is the largest single piece of work
// of the program's start (a quarter to a third of it with Debian's configuration), and the
// toolkit's own start (its platform, the connection to the display) needs no font: done side by
// side, the window is painted sooner wherever a second processor is free. What is loaded is
// fontconfig's current configuration, as on first use (FcInit, documented as safe to call from any
// thread): the files the environment names, the user's own included.
//
// The loading stays on first use, as without this, where the toolkit takes a startup token from the
// environment (DESKTOP_STARTUP_ID, XDG_ACTIVATION_TOKEN): it removes the variable while it starts,
// and fontconfig reads variables (HOME, XDG_CONFIG_HOME, FONTCONFIG_FILE) as it loads; reading the
// environment while another thread changes it is not safe.
class FontconfigLoad {
public:
    // Begins the loading, where it can run beside the toolkit's start; else leaves it to first use.
    FontconfigLoad();
    // Waits for the loading, as Finish.
    ~FontconfigLoad();
    FontconfigLoad(const FontconfigLoad&) = delete;
    FontconfigLoad& operator=(const FontconfigLoad&) = delete;

    // Waits until fontconfig's configuration is loaded, if it is being loaded here. Before the first
    // call into fontconfig: one made while the thread still loads would load it a second time.
    void Finish();
    // Whether the loading runs on the thread of its own, until Finish.
    bool Started() const { return thread_.joinable(); }

private:
    std::thread thread_;
};
