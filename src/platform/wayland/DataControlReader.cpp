#include "platform/wayland/DataControlReader.h"

#include "platform/wayland/WaylandConnection.h"

#include <wayland-client.h>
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

// The version that added the primary selection.
constexpr std::uint32_t kPrimarySelectionVersion = 2;
constexpr const char* kManagerInterface = "zwlr_data_control_manager_v1";
// No highlighted text is this long; a larger answer is not read to its end.
constexpr std::size_t kMaximumBytes = 4 << 20;
// Text formats, best first: the first is what Wayland clients offer, the others what X11
// clients offer through XWayland.
constexpr std::array<std::string_view, 3> kTextFormats{"text/plain;charset=utf-8", "UTF8_STRING", "text/plain"};

struct Offer {
    zwlr_data_control_offer_v1* proxy = nullptr;
    std::vector<std::string> formats;

    ~Offer() { zwlr_data_control_offer_v1_destroy(proxy); }
};

// What the device has announced: every offer, and which of them is the primary selection.
struct DeviceState {
    std::vector<std::unique_ptr<Offer>> offers;
    const Offer* primary = nullptr;
    bool finished = false;
};

void onOfferFormat(void* data, zwlr_data_control_offer_v1*, const char* mimeType)
{
    static_cast<Offer*>(data)->formats.emplace_back(mimeType);
}

constexpr zwlr_data_control_offer_v1_listener kOfferListener{&onOfferFormat};

void onDataOffer(void* data, zwlr_data_control_device_v1*, zwlr_data_control_offer_v1* proxy)
{
    auto& offer = *static_cast<DeviceState*>(data)->offers.emplace_back(std::make_unique<Offer>());
    offer.proxy = proxy;
    zwlr_data_control_offer_v1_add_listener(proxy, &kOfferListener, &offer);
}

void onSelection(void*, zwlr_data_control_device_v1*, zwlr_data_control_offer_v1*)
{
}

void onFinished(void* data, zwlr_data_control_device_v1*)
{
    static_cast<DeviceState*>(data)->finished = true;
}

void onPrimarySelection(void* data, zwlr_data_control_device_v1*, zwlr_data_control_offer_v1* proxy)
{
    auto& state = *static_cast<DeviceState*>(data);
    const auto found = std::find_if(state.offers.begin(), state.offers.end(),
                                    [proxy](const auto& offer) { return proxy && offer->proxy == proxy; });
    state.primary = found == state.offers.end() ? nullptr : found->get();
}

constexpr zwlr_data_control_device_v1_listener kDeviceListener{&onDataOffer, &onSelection, &onFinished,
                                                               &onPrimarySelection};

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
std::optional<std::string> receive(WaylandConnection& connection, const Offer& offer, std::string_view format,
                                   Clock::time_point deadline)
{
    std::array<int, 2> fds{};
    if (::pipe2(fds.data(), O_CLOEXEC | O_NONBLOCK) != 0) {
        return std::nullopt;
    }
    zwlr_data_control_offer_v1_receive(offer.proxy, std::string(format).c_str(), fds[1]);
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

struct Bound {
    wl_seat* seat = nullptr;
    zwlr_data_control_manager_v1* manager = nullptr;

    ~Bound()
    {
        if (manager) {
            zwlr_data_control_manager_v1_destroy(manager);
        }
        if (seat) {
            wl_seat_destroy(seat);
        }
    }
};

bool offersPrimarySelection(const WaylandConnection& connection)
{
    const auto* manager = connection.global(kManagerInterface);
    return connection.isConnected() && manager && manager->version >= kPrimarySelectionVersion
           && connection.global("wl_seat");
}

DataControlReader::Result readFrom(WaylandConnection& connection, Clock::time_point deadline)
{
    using Outcome = DataControlReader::Outcome;
    if (!offersPrimarySelection(connection)) {
        return {Outcome::unsupported, {}};
    }
    Bound bound;
    bound.seat = static_cast<wl_seat*>(connection.bind(*connection.global("wl_seat"), wl_seat_interface, 1));
    bound.manager = static_cast<zwlr_data_control_manager_v1*>(connection.bind(
        *connection.global(kManagerInterface), zwlr_data_control_manager_v1_interface, kPrimarySelectionVersion));

    DeviceState state;
    zwlr_data_control_device_v1* device = zwlr_data_control_manager_v1_get_data_device(bound.manager, bound.seat);
    zwlr_data_control_device_v1_add_listener(device, &kDeviceListener, &state);
    // A new device is told the current selections at once, before the answer to this roundtrip.
    const bool answered = connection.roundtrip(deadline);
    DataControlReader::Result result{answered ? Outcome::nothingSelected : Outcome::unanswered, {}};
    if (answered && !state.finished && state.primary) {
        if (const auto format = textFormat(*state.primary)) {
            auto text = receive(connection, *state.primary, *format, deadline);
            result = text ? DataControlReader::Result{Outcome::text, std::move(*text)}
                          : DataControlReader::Result{Outcome::unanswered, {}};
        }
    }
    state.offers.clear();
    zwlr_data_control_device_v1_destroy(device);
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
