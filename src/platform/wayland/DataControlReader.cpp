#include "platform/wayland/DataControlReader.h"

#include "platform/wayland/WaylandConnection.h"

#include <wayland-client.h>
#include <ext-data-control-v1-client-protocol.h>
#include <wlr-data-control-unstable-v1-client-protocol.h>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace plumcrest::wayland {
namespace {

using Clock = WaylandConnection::Clock;

// No highlighted text is this long; a larger answer is not read to its end.
constexpr std::size_t kMaximumBytes = 4 << 20;
// Text formats, best first: the first is what Wayland clients offer, the others what X11
// clients offer through XWayland.
constexpr std::array<std::string_view, 3> kTextFormats{"text/plain;charset=utf-8", "UTF8_STRING", "text/plain"};

// The two data-control protocols have the same requests and events in the same order; these
// name each one's generated types and calls for the code below, which serves both.
struct ExtDataControl {
    using Manager = ext_data_control_manager_v1;
    using Device = ext_data_control_device_v1;
    using OfferProxy = ext_data_control_offer_v1;
    using DeviceListener = ext_data_control_device_v1_listener;
    using OfferListener = ext_data_control_offer_v1_listener;
    static constexpr const char* kManagerInterface = "ext_data_control_manager_v1";
    static constexpr std::uint32_t kPrimarySelectionVersion = 1;
    static const wl_interface& managerInterface() { return ext_data_control_manager_v1_interface; }
    static Device* getDevice(Manager* manager, wl_seat* seat)
    {
        return ext_data_control_manager_v1_get_data_device(manager, seat);
    }
    static void destroy(Manager* manager) { ext_data_control_manager_v1_destroy(manager); }
    static void destroy(Device* device) { ext_data_control_device_v1_destroy(device); }
    static void destroy(OfferProxy* offer) { ext_data_control_offer_v1_destroy(offer); }
    static void listen(Device* device, const DeviceListener* listener, void* data)
    {
        ext_data_control_device_v1_add_listener(device, listener, data);
    }
    static void listen(OfferProxy* offer, const OfferListener* listener, void* data)
    {
        ext_data_control_offer_v1_add_listener(offer, listener, data);
    }
    static void receive(OfferProxy* offer, const char* format, int fd)
    {
        ext_data_control_offer_v1_receive(offer, format, fd);
    }
};

struct WlrDataControl {
    using Manager = zwlr_data_control_manager_v1;
    using Device = zwlr_data_control_device_v1;
    using OfferProxy = zwlr_data_control_offer_v1;
    using DeviceListener = zwlr_data_control_device_v1_listener;
    using OfferListener = zwlr_data_control_offer_v1_listener;
    static constexpr const char* kManagerInterface = "zwlr_data_control_manager_v1";
    // The version that added the primary selection.
    static constexpr std::uint32_t kPrimarySelectionVersion = 2;
    static const wl_interface& managerInterface() { return zwlr_data_control_manager_v1_interface; }
    static Device* getDevice(Manager* manager, wl_seat* seat)
    {
        return zwlr_data_control_manager_v1_get_data_device(manager, seat);
    }
    static void destroy(Manager* manager) { zwlr_data_control_manager_v1_destroy(manager); }
    static void destroy(Device* device) { zwlr_data_control_device_v1_destroy(device); }
    static void destroy(OfferProxy* offer) { zwlr_data_control_offer_v1_destroy(offer); }
    static void listen(Device* device, const DeviceListener* listener, void* data)
    {
        zwlr_data_control_device_v1_add_listener(device, listener, data);
    }
    static void listen(OfferProxy* offer, const OfferListener* listener, void* data)
    {
        zwlr_data_control_offer_v1_add_listener(offer, listener, data);
    }
    static void receive(OfferProxy* offer, const char* format, int fd)
    {
        zwlr_data_control_offer_v1_receive(offer, format, fd);
    }
};

struct Offer {
    std::vector<std::string> formats;
};

// What the device has announced: every offer, and which of them is the primary selection.
template <class Protocol>
struct DeviceState {
    std::vector<std::pair<typename Protocol::OfferProxy*, std::unique_ptr<Offer>>> offers;
    typename Protocol::OfferProxy* primary = nullptr;
    bool finished = false;

    ~DeviceState()
    {
        for (auto& offer : offers) {
            Protocol::destroy(offer.first);
        }
    }

    const Offer* primaryOffer() const
    {
        const auto found = std::find_if(offers.begin(), offers.end(),
                                        [this](const auto& offer) { return primary && offer.first == primary; });
        return found == offers.end() ? nullptr : found->second.get();
    }

    static void onFormat(void* data, typename Protocol::OfferProxy*, const char* mimeType)
    {
        static_cast<Offer*>(data)->formats.emplace_back(mimeType);
    }

    static void onDataOffer(void* data, typename Protocol::Device*, typename Protocol::OfferProxy* proxy)
    {
        static constexpr typename Protocol::OfferListener kOfferListener{&onFormat};
        auto& offer = static_cast<DeviceState*>(data)->offers.emplace_back(proxy, std::make_unique<Offer>());
        Protocol::listen(proxy, &kOfferListener, offer.second.get());
    }

    static void onSelection(void*, typename Protocol::Device*, typename Protocol::OfferProxy*) {}

    static void onFinished(void* data, typename Protocol::Device*) { static_cast<DeviceState*>(data)->finished = true; }

    static void onPrimarySelection(void* data, typename Protocol::Device*, typename Protocol::OfferProxy* proxy)
    {
        static_cast<DeviceState*>(data)->primary = proxy;
    }

    static constexpr typename Protocol::DeviceListener kListener{&onDataOffer, &onSelection, &onFinished,
                                                                 &onPrimarySelection};
};

std::optional<std::string_view> textFormat(const Offer& offer)
{
    for (const auto format : kTextFormats) {
        if (std::find(offer.formats.begin(), offer.formats.end(), format) != offer.formats.end()) {
            return format;
        }
    }
    return std::nullopt;
}

// Everything written to the pipe until its writer closes it, or nothing when that takes past
// the deadline or sends too much.
std::optional<std::string> readToEnd(int fd, Clock::time_point deadline)
{
    std::string text;
    std::array<char, 16384> buffer{};
    for (;;) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
        pollfd pipe{fd, POLLIN, 0};
        const int ready = ::poll(&pipe, 1, static_cast<int>(std::max<decltype(left)>(left, 0)));
        if (ready < 0 && errno == EINTR) {
            continue;
        }
        if (ready <= 0) {
            return std::nullopt;
        }
        const ssize_t count = ::read(fd, buffer.data(), buffer.size());
        if (count == 0) {
            return text;
        }
        if (count < 0) {
            if (errno == EINTR || errno == EAGAIN) {
                continue;
            }
            return std::nullopt;
        }
        text.append(buffer.data(), static_cast<std::size_t>(count));
        if (text.size() > kMaximumBytes) {
            return std::nullopt;
        }
    }
}

// Asks the owner for the offer in the given format through a pipe and reads its answer.
template <class Protocol>
std::optional<std::string> receive(WaylandConnection& connection, typename Protocol::OfferProxy* offer,
                                   std::string_view format, Clock::time_point deadline)
{
    std::array<int, 2> fds{};
    if (::pipe2(fds.data(), O_CLOEXEC | O_NONBLOCK) != 0) {
        return std::nullopt;
    }
    Protocol::receive(offer, std::string(format).c_str(), fds[1]);
    // libwayland sends a duplicate of the descriptor: ours must close so the pipe can end.
    const bool sent = wl_display_flush(connection.display()) >= 0;
    ::close(fds[1]);
    std::optional<std::string> text;
    if (sent) {
        text = readToEnd(fds[0], deadline);
    }
    ::close(fds[0]);
    return text;
}

template <class Protocol>
bool offersPrimarySelection(const WaylandConnection& connection)
{
    const auto* manager = connection.global(Protocol::kManagerInterface);
    return manager && manager->version >= Protocol::kPrimarySelectionVersion;
}

template <class Protocol>
DataControlReader::Result readWith(WaylandConnection& connection, wl_seat* seat, Clock::time_point deadline)
{
    using Outcome = DataControlReader::Outcome;
    auto* manager = static_cast<typename Protocol::Manager*>(
        connection.bind(*connection.global(Protocol::kManagerInterface), Protocol::managerInterface(),
                        Protocol::kPrimarySelectionVersion));
    DeviceState<Protocol> state;
    typename Protocol::Device* device = Protocol::getDevice(manager, seat);
    Protocol::listen(device, &DeviceState<Protocol>::kListener, &state);
    // A new device is told the current selections at once, before the answer to this roundtrip.
    const bool answered = connection.roundtrip(deadline);
    DataControlReader::Result result{answered ? Outcome::nothingSelected : Outcome::unanswered, {}};
    const Offer* primary = state.primaryOffer();
    if (answered && !state.finished && primary) {
        if (const auto format = textFormat(*primary)) {
            auto text = receive<Protocol>(connection, state.primary, *format, deadline);
            result = text ? DataControlReader::Result{Outcome::text, std::move(*text)}
                          : DataControlReader::Result{Outcome::unanswered, {}};
        }
    }
    Protocol::destroy(device);
    Protocol::destroy(manager);
    return result;
}

bool offersPrimarySelection(const WaylandConnection& connection)
{
    return connection.isConnected() && connection.global("wl_seat")
           && (offersPrimarySelection<ExtDataControl>(connection)
               || offersPrimarySelection<WlrDataControl>(connection));
}

// Through the standard protocol where the compositor offers it, else through the wlroots one.
DataControlReader::Result readFrom(WaylandConnection& connection, Clock::time_point deadline)
{
    if (!offersPrimarySelection(connection)) {
        return {DataControlReader::Outcome::unsupported, {}};
    }
    auto* seat = static_cast<wl_seat*>(connection.bind(*connection.global("wl_seat"), wl_seat_interface, 1));
    auto result = offersPrimarySelection<ExtDataControl>(connection)
                      ? readWith<ExtDataControl>(connection, seat, deadline)
                      : readWith<WlrDataControl>(connection, seat, deadline);
    wl_seat_destroy(seat);
    return result;
}

}  // namespace

DataControlReader::DataControlReader(std::chrono::milliseconds timeout)
    : m_timeout(timeout)
{
}

bool DataControlReader::isOffered() const
{
    return offersPrimarySelection(WaylandConnection(Clock::now() + m_timeout));
}

DataControlReader::Result DataControlReader::readPrimarySelection() const
{
    const auto deadline = Clock::now() + m_timeout;
    WaylandConnection connection(deadline);
    auto result = readFrom(connection, deadline);
    if (result.outcome == Outcome::text && result.text.empty()) {
        return {Outcome::nothingSelected, {}};
    }
    return result;
}

}  // namespace plumcrest::wayland
