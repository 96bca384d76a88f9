#include "platform/linux/EdsCalendars.h"

// GLib's headers first: Qt's keyword macros would rename their "signals" members.
#include <libecal/libecal.h>

#include "model/PlatformFailure.h"
#include "platform/linux/CalendarFile.h"

#include <QCoreApplication>
#include <QString>

#include <algorithm>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <mutex>
#include <thread>
#include <tuple>
#include <utility>

namespace plumcrest {

namespace {

constexpr const char* kRegistryBusName = "org.gnome.evolution.dataserver.Sources5";
constexpr int kBusQueryMillis = 2000;
// How long an online account may take to come online before its calendar is used as it is.
constexpr guint32 kConnectWaitSeconds = 5;

struct GObjectUnref {
    void operator()(gpointer object) const { g_object_unref(object); }
};
template <typename T>
using GObjectPtr = std::unique_ptr<T, GObjectUnref>;

struct GErrorFree {
    void operator()(GError* error) const { g_error_free(error); }
};
using GErrorPtr = std::unique_ptr<GError, GErrorFree>;

// The texts of this file, under the name lupdate and the translations know them by.
class Texts {
    Q_DECLARE_TR_FUNCTIONS(EdsCalendars)
};

QString qText(const char* text)
{
    return QString::fromUtf8(text != nullptr ? text : "");
}

// A cancellable that fires once the timeout passes, unless the work finished first.
class Deadline {
public:
    explicit Deadline(std::chrono::milliseconds timeout)
        : m_timeout(timeout)
        , m_cancellable(g_cancellable_new())
        , m_watch([this] { watch(); })
    {
    }
    Deadline(const Deadline&) = delete;
    Deadline& operator=(const Deadline&) = delete;
    ~Deadline()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_finished = true;
        }
        m_changed.notify_one();
        m_watch.join();
    }

    GCancellable* cancellable() const { return m_cancellable.get(); }
    std::chrono::milliseconds timeout() const { return m_timeout; }

private:
    void watch()
    {
        std::unique_lock lock(m_mutex);
        if (!m_changed.wait_for(lock, m_timeout, [this] { return m_finished; })) {
            g_cancellable_cancel(m_cancellable.get());
        }
    }

    std::chrono::milliseconds m_timeout;
    GObjectPtr<GCancellable> m_cancellable;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_finished = false;
    std::thread m_watch;
};

// The errors by which GLib and the bus say that the service never answered, or went away
// without answering: a stalled or crashed service, not a refusal.
bool isSilence(const GError* error)
{
    if (error->domain == G_IO_ERROR) {
        // Not cancelled here: an opening given up on earlier, that the service left unanswered.
        return error->code == G_IO_ERROR_CANCELLED || error->code == G_IO_ERROR_TIMED_OUT
            || error->code == G_IO_ERROR_CLOSED || error->code == G_IO_ERROR_CONNECTION_CLOSED
            || error->code == G_IO_ERROR_BROKEN_PIPE;
    }
    if (error->domain == G_DBUS_ERROR) {
        switch (error->code) {
        case G_DBUS_ERROR_NO_REPLY:
        case G_DBUS_ERROR_TIMEOUT:
        case G_DBUS_ERROR_TIMED_OUT:
        case G_DBUS_ERROR_SERVICE_UNKNOWN:
        case G_DBUS_ERROR_NAME_HAS_NO_OWNER:
        case G_DBUS_ERROR_DISCONNECTED:
        case G_DBUS_ERROR_NO_SERVER:
            return true;
        default:
            return false;
        }
    }
    return false;
}

// `what` with %1 for the calendar's name, or without it; %2 (or %1) is the service's reason.
[[noreturn]] void fail(GError* raw, const Deadline& deadline, const QString& what)
{
    const GErrorPtr error(raw);
    QString reason;
    if (g_cancellable_is_cancelled(deadline.cancellable())) {
        const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(deadline.timeout()).count();
        reason = Texts::tr("the calendar service did not answer within %1 seconds").arg(seconds);
    } else if (!error) {
        reason = Texts::tr("no reason given");
    } else if (isSilence(error.get())) {
        reason = Texts::tr("the calendar service did not answer");
    } else {
        reason = qText(error->message);
    }
    throw PlatformFailure(what.arg(reason).toStdString());
}

// An asynchronous call's result, shared by the caller and the callback: a caller that stops
// waiting at the deadline leaves it to a callback that may come later, or never.
template <typename Result>
struct Pending {
    Pending() = default;
    Pending(const Pending&) = delete;
    Pending& operator=(const Pending&) = delete;
    ~Pending()
    {
        if (result != nullptr) {
            g_object_unref(result);
        }
        g_clear_error(&error);
    }

    Result* result = nullptr;
    GError* error = nullptr;
    bool done = false;
};

template <typename Result>
using PendingPtr = std::shared_ptr<Pending<Result>>;

gboolean stopWaiting(GCancellable*, gpointer)
{
    return G_SOURCE_REMOVE;
}

// Iterates the context until the call finished or the deadline passed, whether or not the call
// heeds the cancellation: some GLib and calendar-service calls wait for the bus's own 25 s.
template <typename Result>
void waitFor(const PendingPtr<Result>& pending, GMainContext* context, const Deadline& deadline)
{
    GSource* wake = g_cancellable_source_new(deadline.cancellable());
    g_source_set_callback(wake, G_SOURCE_FUNC(stopWaiting), nullptr, nullptr);
    g_source_attach(wake, context);
    while (!pending->done && !g_cancellable_is_cancelled(deadline.cancellable())) {
        g_main_context_iteration(context, TRUE);
    }
    g_source_destroy(wake);
    g_source_unref(wake);
    if (!pending->done) {
        // The call still holds what it works on (the registry is one per process, and keeps the
        // error of its first opening while it lives), so it is brought to its end out of sight:
        // this thread, once the caller has let go of the context, runs its callback.
        std::thread([pending, own = g_main_context_ref(context)] {
            while (!pending->done) {
                g_main_context_iteration(own, TRUE);
            }
            g_main_context_unref(own);
        }).detach();
    }
}

// User data for a callback: a reference to the shared result that the callback drops.
template <typename Result>
gpointer callbackData(const PendingPtr<Result>& pending)
{
    return new PendingPtr<Result>(pending);
}

template <typename Result, Result* (*finish)(GAsyncResult*, GError**)>
void finished(GObject*, GAsyncResult* result, gpointer data)
{
    const std::unique_ptr<PendingPtr<Result>> pending(static_cast<PendingPtr<Result>*>(data));
    (*pending)->result = finish(result, &(*pending)->error);
    (*pending)->done = true;
}

GObjectPtr<ESourceRegistry> openRegistry(GMainContext* context, const Deadline& deadline)
{
    const auto pending = std::make_shared<Pending<ESourceRegistry>>();
    e_source_registry_new(deadline.cancellable(), &finished<ESourceRegistry, &e_source_registry_new_finish>,
                          callbackData(pending));
    waitFor(pending, context, deadline);
    if (pending->result == nullptr) {
        fail(std::exchange(pending->error, nullptr), deadline,
             Texts::tr("Cannot reach the calendars of Evolution Data Server: %1."));
    }
    return GObjectPtr<ESourceRegistry>(std::exchange(pending->result, nullptr));
}

std::string sourceUid(ESource* source)
{
    return source != nullptr ? std::string(e_source_get_uid(source)) : std::string();
}

CalendarChoice describe(ESourceRegistry* registry, ESource* source, const std::string& defaultUid)
{
    CalendarChoice choice;
    choice.id = sourceUid(source);
    choice.name = qText(e_source_get_display_name(source)).toStdString();
    choice.isDefault = choice.id == defaultUid;
    const char* parentUid = e_source_get_parent(source);
    if (parentUid != nullptr) {
        const GObjectPtr<ESource> parent(e_source_registry_ref_source(registry, parentUid));
        if (parent) {
            choice.account = qText(e_source_get_display_name(parent.get())).toStdString();
        }
    }
    return choice;
}

// A main context of this call's own, made the thread's default: the calendar client delivers its
// state (that it is connected) there, and only this call iterates it, so nothing here depends on
// whoever runs the process's main loop.
class OwnMainContext {
public:
    OwnMainContext()
        : m_context(g_main_context_new())
    {
        g_main_context_push_thread_default(m_context);
    }
    OwnMainContext(const OwnMainContext&) = delete;
    OwnMainContext& operator=(const OwnMainContext&) = delete;
    ~OwnMainContext()
    {
        g_main_context_pop_thread_default(m_context);
        g_main_context_unref(m_context);
    }

    GMainContext* get() const { return m_context; }

private:
    GMainContext* m_context;
};

GObjectPtr<ECalClient> connect(ESource* source, const OwnMainContext& context, const Deadline& deadline,
                               const std::string& name)
{
    const auto pending = std::make_shared<Pending<EClient>>();
    e_cal_client_connect(source, E_CAL_CLIENT_SOURCE_TYPE_EVENTS, kConnectWaitSeconds, deadline.cancellable(),
                         &finished<EClient, &e_cal_client_connect_finish>, callbackData(pending));
    waitFor(pending, context.get(), deadline);
    if (pending->result == nullptr) {
        fail(std::exchange(pending->error, nullptr), deadline,
             Texts::tr("The calendar \u201c%1\u201d cannot be opened: %2.").arg(QString::fromStdString(name)));
    }
    return GObjectPtr<ECalClient>(E_CAL_CLIENT(std::exchange(pending->result, nullptr)));
}

// The enabled calendar of that UID, or null.
GObjectPtr<ESource> enabledCalendar(ESourceRegistry* registry, const std::optional<std::string>& id)
{
    if (!id || id->empty()) {
        return nullptr;
    }
    GObjectPtr<ESource> source(e_source_registry_ref_source(registry, id->c_str()));
    if (!source || !e_source_has_extension(source.get(), E_SOURCE_EXTENSION_CALENDAR)
        || !e_source_registry_check_enabled(registry, source.get())) {
        return nullptr;
    }
    return source;
}

GObjectPtr<ESource> defaultCalendar(ESourceRegistry* registry)
{
    GObjectPtr<ESource> source(e_source_registry_ref_default_calendar(registry));
    if (!source) {
        throw PlatformFailure(Texts::tr("Evolution Data Server has no default calendar.").toStdString());
    }
    return source;
}

GObjectPtr<ICalComponent> icalComponent(const std::string& text)
{
    GObjectPtr<ICalComponent> component(i_cal_component_new_from_string(text.c_str()));
    if (!component) {
        throw PlatformFailure(Texts::tr("The event cannot be written for the calendar.").toStdString());
    }
    return component;
}

void addTimeZone(ECalClient* client, const std::string& zoneId, const Deadline& deadline, const QString& name)
{
    const GObjectPtr<ICalTimezone> zone(i_cal_timezone_new());
    const GObjectPtr<ICalComponent> component = icalComponent(CalendarFile::timeZoneComponent(zoneId));
    i_cal_timezone_set_component(zone.get(), component.get());
    GError* error = nullptr;
    if (!e_cal_client_add_timezone_sync(client, zone.get(), deadline.cancellable(), &error)) {
        fail(error, deadline,
             Texts::tr("The calendar \u201c%1\u201d did not take the event's time zone: %2.").arg(name));
    }
}

}  // namespace

EdsCalendars::EdsCalendars(std::chrono::milliseconds timeout)
    : m_timeout(timeout)
{
}

bool EdsCalendars::isRunning()
{
    // Without an address GLib would launch a bus of its own to ask.
    const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    std::error_code error;
    if ((address == nullptr || *address == '\0')
        && (runtime == nullptr || !std::filesystem::exists(std::filesystem::path(runtime) / "bus", error))) {
        return false;
    }
    GError* busError = nullptr;
    const GObjectPtr<GDBusConnection> bus(g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &busError));
    if (!bus) {
        g_clear_error(&busError);
        return false;
    }
    GVariant* reply = g_dbus_connection_call_sync(
        bus.get(), "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "NameHasOwner",
        g_variant_new("(s)", kRegistryBusName), G_VARIANT_TYPE("(b)"), G_DBUS_CALL_FLAGS_NONE, kBusQueryMillis,
        nullptr, &busError);
    if (reply == nullptr) {
        g_clear_error(&busError);
        return false;
    }
    gboolean owned = FALSE;
    g_variant_get(reply, "(b)", &owned);
    g_variant_unref(reply);
    return owned != FALSE;
}

std::vector<CalendarChoice> EdsCalendars::calendars(bool writableOnly) const
{
    const OwnMainContext context;
    const Deadline deadline(m_timeout);
    const GObjectPtr<ESourceRegistry> registry = openRegistry(context.get(), deadline);
    const GObjectPtr<ESource> fallback(e_source_registry_ref_default_calendar(registry.get()));
    const std::string defaultUid = sourceUid(fallback.get());

    std::vector<CalendarChoice> choices;
    GList* sources = e_source_registry_list_enabled(registry.get(), E_SOURCE_EXTENSION_CALENDAR);
    for (GList* each = sources; each != nullptr; each = each->next) {
        auto* source = static_cast<ESource*>(each->data);
        CalendarChoice choice = describe(registry.get(), source, defaultUid);
        if (writableOnly) {
            try {
                if (e_client_is_readonly(E_CLIENT(connect(source, context, deadline, choice.name).get()))) {
                    continue;
                }
            } catch (const PlatformFailure&) {
                // A calendar that cannot be opened now takes no events either.
                continue;
            }
        }
        choices.push_back(std::move(choice));
    }
    g_list_free_full(sources, g_object_unref);
    std::stable_sort(choices.begin(), choices.end(), [](const CalendarChoice& a, const CalendarChoice& b) {
        return a.isDefault != b.isDefault ? a.isDefault : std::tie(a.account, a.name) < std::tie(b.account, b.name);
    });
    return choices;
}

SavedEvent EdsCalendars::save(const CalendarEvent& event, const std::optional<std::string>& id) const
{
    // Written before anything is sent, so a bad event fails without touching the calendar.
    const std::string eventText = CalendarFile::eventComponent(event, CalendarFile::newEventUid(), CalendarFile::nowMillis());
    const bool needsZone = !CalendarFile::isUtcZone(event.timeZone);

    const OwnMainContext context;
    const Deadline deadline(m_timeout);
    const GObjectPtr<ESourceRegistry> registry = openRegistry(context.get(), deadline);
    GObjectPtr<ESource> source = enabledCalendar(registry.get(), id);
    SavedEvent saved;
    saved.place = SavedEvent::Place::calendarService;
    if (!source) {
        source = defaultCalendar(registry.get());
    }
    saved.calendarName = qText(e_source_get_display_name(source.get())).toStdString();
    const QString name = QString::fromStdString(saved.calendarName);
    if (id && !id->empty() && sourceUid(source.get()) != *id) {
        saved.notice =
            Texts::tr("The calendar chosen in Settings is no longer there; the event was saved to \u201c%1\u201d.")
                .arg(name)
                .toStdString();
    }

    const GObjectPtr<ECalClient> client = connect(source.get(), context, deadline, saved.calendarName);
    if (e_client_is_readonly(E_CLIENT(client.get()))) {
        throw PlatformFailure(
            Texts::tr("The calendar \u201c%1\u201d is read-only; choose another calendar in Settings.")
                .arg(name)
                .toStdString());
    }
    if (needsZone) {
        addTimeZone(client.get(), event.timeZone, deadline, name);
    }
    const GObjectPtr<ICalComponent> component = icalComponent(eventText);
    GError* error = nullptr;
    gchar* createdUid = nullptr;
    if (!e_cal_client_create_object_sync(client.get(), component.get(), E_CAL_OPERATION_FLAG_NONE, &createdUid,
                                         deadline.cancellable(), &error)) {
        fail(error, deadline, Texts::tr("The calendar \u201c%1\u201d did not take the event: %2.").arg(name));
    }
    g_free(createdUid);
    return saved;
}

}  // namespace plumcrest
