// The network window's values, kept apart from its widgets as the setup
// screen's are: the connection algorithms change this model and ask the
// window to show it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace tarkhal {

enum RefreshRate : std::uint8_t { kRefreshHigh = 0, kRefreshMedium = 1, kRefreshLow = 2 };

// What "&Connect" does now; the window words it in the game's language.
enum class ConnectButton : std::uint8_t { Connect, Listen, Disconnect };

struct RmoteModel {
    bool hostChosen = false; // "Host a war", else "Join a war"
    std::string hostName;    // txtRemName
    std::string portText;    // txtPort
    ConnectButton connectButton = ConnectButton::Connect;
    bool settingsEnabled = true; // the join / host choice and the two boxes
    bool refreshEnabled = false; // the refresh-rate buttons, with "Host a war" only
    std::string history;         // txtChat; lines end with CR LF
    // Characters cut off the front of the history so far: a terminal that
    // floods this one with bad messages must not make it hold them all.
    std::size_t historyDropped = 0;
};

constexpr std::size_t kHistoryLimit = 200000;

// What the connection algorithms need of the window itself.
class RmoteView {
  public:
    virtual ~RmoteView() = default;
    // Shows the model again; the history box keeps its newest line in view.
    virtual void updateNetworkWindow() = 0;
    [[nodiscard]] virtual bool networkWindowVisible() const = 0;
    // A join that failed past repair: the window goes away.
    virtual void unloadNetworkWindow() = 0;
    // This computer's name and the addresses of its interfaces, one to a line;
    // empty when none can be found.
    [[nodiscard]] virtual std::string ipInformation() const = 0;
};

} // namespace tarkhal
