#include "app/PlumcrestApp.h"

#include "app/AppTranslations.h"
#include "app/BackendConnection.h"
#include "app/DesktopCalendar.h"
#include "app/DesktopColorScheme.h"
#include "app/DesktopSession.h"
#include "app/InstanceChannel.h"
#include "app/SessionAdapters.h"
#include "app/TrayApplication.h"
#include "model/AppLinkDestination.h"
#include "model/PlatformFailure.h"
#include "platform/linux/SystemTimeZone.h"
#include "platform/linux/CalendarConsent.h"
#include "platform/linux/CalendarConsentDialog.h"
#include "platform/linux/DesktopSettingsOpener.h"
#include "platform/linux/DesktopWorkspace.h"
#include "platform/linux/IcsCalendarStore.h"
#include "platform/linux/InstalledAppIdentity.h"
#include "platform/linux/PortalColorScheme.h"
#include "platform/linux/QtScreens.h"
#include "platform/linux/SettingsPreferenceStore.h"
#include "platform/linux/StatusNotifierItem.h"
#include "platform/linux/XdgAutostart.h"
#include "services/BackendConversion.h"
#include "services/CalendarService.h"
#include "services/DesktopOpeners.h"
#include "services/SelectionCapture.h"
#include "services/ShortcutRegistrar.h"
#include "views/AboutView.h"
#include "views/ContentView.h"
#include "views/HelpDiagnosticsModel.h"
#include "views/HelpView.h"
#include "views/SettingsView.h"

#include <plumcrest/BuildConfig.h>

#include <QApplication>
#include <QDBusConnection>
#include <QProcess>
#include <QThread>
#include <QTimer>

#include <signal.h>
#include <iostream>
#include <stdexcept>

namespace plumcrest {

namespace {

enum ExitStatus : int { done = 0, failed = 1 };

constexpr const char* waylandNotice =
    "plumcrest: this is a Wayland session. Plumcrest runs through XWayland, where the global shortcut "
    "and reading the selection work only for X11 applications. Bind a shortcut to the command "
    "\"plumcrest capture\" in your desktop's keyboard settings to capture from any application.";

std::optional<bool> askCalendarConsent(QWidget* over, const ConsentTarget& target)
{
    CalendarConsentDialog dialog(target, over);
    return dialog.ask();
}

// The calendar "settings" of this desktop: the consent question again, so a refusal can be undone.
void showCalendarConsent(QWidget* over, const ConsentTarget& target)
{
    try {
        CalendarConsent(IcsCalendarStore::defaultPaths().consentFile).ask([over, &target] {
            return askCalendarConsent(over, target);
        });
    } catch (const PlatformFailure&) {
        // Nothing to report to: the next save asks again and shows its own failure.
    }
}

// Every tray host on the session bus, whether it ran before the app or came later, gets the
// app's own item; Qt's serves an X11 tray.
std::shared_ptr<LateTrayHost> lateTrayHost()
{
    return std::make_shared<StatusNotifierItem>();
}

// The ports of this desktop and the objects made from them; they live as long as the app runs.
struct Desktop {
    // The window the consent question opens over; the shell tells it once it exists.
    std::function<QWidget*()> questionWindow = [] { return QApplication::activeWindow(); };
    std::shared_ptr<PreferenceStore> defaults = std::make_shared<SettingsPreferenceStore>();
    std::shared_ptr<AppIdentity> identity = std::make_shared<InstalledAppIdentity>();
    std::shared_ptr<Workspace> workspace = std::make_shared<DesktopWorkspace>();
    std::shared_ptr<SettingsOpener> settingsOpener =
        std::make_shared<DesktopSettingsOpener>([this] {
            showCalendarConsent(questionWindow(), desktopCalendar->consentTarget());
        });
    std::shared_ptr<DesktopCalendarStore> desktopCalendar = makeDesktopCalendar(
        [this](const ConsentTarget& target) { return askCalendarConsent(questionWindow(), target); }, defaults);
    std::shared_ptr<CalendarStore> calendar = desktopCalendar;
    std::shared_ptr<Screens> screens = std::make_shared<QtScreens>();
    // Read again whenever it is needed, so that a zone changed while the app runs (a laptop
    // that travels) holds for new events and events without a zone of their own.
    std::function<std::string()> hostTimeZone = systemTimeZoneId;
    SessionAdapters session;
    std::shared_ptr<SelectionCapture> selection;
    BackendConnection backend;
    // The services, each made once and shared by whoever needs it.
    std::shared_ptr<BackendConversion> conversion;
    std::shared_ptr<CalendarService> calendarService;
    std::shared_ptr<DesktopOpeners> openers;

    Desktop(DisplaySession displaySession, BackendConnection connection)
        : session(sessionAdapters(displaySession))
        , selection(std::make_shared<SelectionCapture>(*session.selection, *session.clipboard, *session.copyKeystroke))
        , backend(std::move(connection))
        , conversion(std::make_shared<BackendConversion>(BackendConversion::Ports{defaults, identity, workspace},
                                                         APIClient(backend.session, backend.baseURL,
                                                                   ReferenceClock::system(hostTimeZone))))
        , calendarService(std::make_shared<CalendarService>(
              CalendarService::Ports{calendar, workspace, [zone = hostTimeZone] { return timeZoneNamed(zone()); }}))
        , openers(std::make_shared<DesktopOpeners>(workspace, settingsOpener))
    {
    }
    // The calendar and the settings opener refer back to it.
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;
};

QString fromView(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

views::AboutView::Facts aboutFacts()
{
    views::AboutView::Facts facts{fromView(build::kVersion), fromView(build::kSiteAddress), {}};
    for (const auto& library : build::kLinkedLibraries) {
        facts.libraries.push_back({fromView(library.name), fromView(library.license)});
    }
    return facts;
}

// Qt keeps to X11 on some Wayland desktops (GNOME) unless asked, and without a Wayland socket it
// would not pick XWayland either. Without Qt's Wayland plugin it falls back to XWayland.
void choosePlatform(DisplaySession session)
{
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        return;
    }
    if (session == DisplaySession::wayland) {
        qputenv("QT_QPA_PLATFORM", "wayland;xcb");
    } else if (session == DisplaySession::xwayland && !qEnvironmentVariableIsEmpty("DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", "xcb");
    }
}

int askRunningInstanceForSettings(const QString& socketPath)
{
    return sendToAnyInstance(QStringLiteral("settings"), socketPath) == InstanceReply::done ? done : failed;
}

// Nothing runs without the single-instance socket: without it, a second instance could not be told apart.
std::optional<QString> instanceSocketPath()
{
    try {
        return InstanceServer::defaultSocketPath();
    } catch (const PlatformFailure& failure) {
        std::cerr << "plumcrest: " << failure.description() << '\n';
        return std::nullopt;
    }
}

}  // namespace

int runTrayApp(int argc, char** argv)
{
    choosePlatform(displaySession());
    // Before Qt starts, which asks for the runtime folder itself.
    const auto socketPath = instanceSocketPath();
    if (!socketPath) {
        return failed;
    }
    QApplication app(argc, argv);
    const DisplaySession session = runningSession();
    QApplication::setApplicationName(QStringLiteral("plumcrest"));
    // What the tray item, the window titles and the desktop's window list show.
    QApplication::setApplicationDisplayName(QStringLiteral("Plumcrest"));
    QApplication::setDesktopFileName(fromView(build::kAppId));
    QApplication::setApplicationVersion(fromView(build::kVersion));
    installTranslations(app);
    PortalColorScheme portalColorScheme(QDBusConnection::sessionBus());
    DesktopColorScheme colorScheme(portalColorScheme);

    if (askRunningInstanceForSettings(*socketPath) == done) {
        return done;
    }
    InstanceServer instance;
    if (!instance.listen(*socketPath)) {
        // Another start got there first.
        return askRunningInstanceForSettings(*socketPath);
    }

    std::optional<BackendConnection> backend;
    try {
        backend = BackendConnection::configured();
    } catch (const std::invalid_argument& error) {
        std::cerr << "plumcrest: " << error.what() << '\n';
        return failed;
    }

    Desktop desktop(session, std::move(*backend));
    ShortcutRegistrar shortcut(std::move(desktop.session.globalShortcut));

    XdgAutostart::adoptLegacyEntry();
    AppSettingsStore settings(AppSettingsStore::Collaborators{
        desktop.defaults,
        std::make_shared<XdgAutostart>(QCoreApplication::applicationFilePath().toStdString()),
        &shortcut,
        [calendar = desktop.calendarService] { return calendar->calendars(); },
    });
    PanelRequests panelRequests;
    AppViewModel viewModel(AppViewModel::Collaborators{
        desktop.conversion,
        desktop.selection,
        desktop.calendarService,
        desktop.openers,
        &settings,
        &shortcut,
        desktop.screens,
        &panelRequests,
        desktop.hostTimeZone,
    });
    HelpDiagnosticsModel diagnostics(HelpDiagnosticsModel::Collaborators{
        desktop.calendarService,
        desktop.openers,
        [&desktop, &shortcut, session] { return sessionCapabilities(*desktop.session.selection, shortcut, session); },
        IcsCalendarStore::defaultPaths().calendarFile.string(),
    });

    TrayApplication tray(viewModel, panelRequests, desktop.screens,
                         TrayApplication::Views{
                             [&panelRequests, &desktop](AppViewModel& model) -> QWidget* {
                                 return new views::ContentView(model, panelRequests, desktop.session.compositing.get());
                             },
                             [session](AppViewModel& model) -> QWidget* { return new views::SettingsView(model, session); },
                             [&diagnostics, &settings, &desktop]() -> QWidget* {
                                 return new views::HelpView(diagnostics, settings, *desktop.identity);
                             },
                             [](AppViewModel& model) -> QWidget* {
                                 return new views::AboutView(aboutFacts(), [&model] {
                                     model.openURL(AppLinkDestination::about());
                                 });
                             },
                         },
                         session == DisplaySession::wayland ? PanelWindowKind::byCompositor
                                                            : PanelWindowKind::nearPointer,
                         lateTrayHost());
    desktop.questionWindow = [&tray] { return tray.windowForQuestions(); };
    instance.setHandler(QStringLiteral("settings"), [&tray] { tray.openSettings(); });
    instance.setHandler(QStringLiteral("help-window"), [&tray] { tray.openHelp(); });
    instance.setHandler(QStringLiteral("capture"), [&viewModel] { viewModel.handleShortcutPress(); });
    if (session == DisplaySession::xwayland) {
        std::cerr << waylandNotice << '\n';
    }

    QTimer::singleShot(0, &tray, &TrayApplication::start);
    return app.exec();
}

int runInstanceCommand(const QString& command)
{
    const auto socketPath = instanceSocketPath();
    if (!socketPath) {
        return failed;
    }
    switch (sendToAnyInstance(command, *socketPath)) {
    case InstanceReply::done:
        return done;
    case InstanceReply::unknownCommand:
        std::cerr << "plumcrest: the running instance does not know \"" << command.toStdString() << "\".\n";
        return failed;
    case InstanceReply::noInstance:
        break;
    }

    // The tray app outlives this command, so it must not hold the caller's terminal or pipes.
    QProcess trayApp;
    trayApp.setProgram(QCoreApplication::applicationFilePath());
    trayApp.setStandardInputFile(QProcess::nullDevice());
    trayApp.setStandardOutputFile(QProcess::nullDevice());
    trayApp.setStandardErrorFile(QProcess::nullDevice());
    qint64 pid = 0;
    if (!trayApp.startDetached(&pid)) {
        std::cerr << "plumcrest: could not start the tray app.\n";
        return failed;
    }
    // Only to notice a start that hangs; a healthy one listens within moments.
    constexpr int startAttempts = 300;
    for (int attempt = 0; attempt < startAttempts; ++attempt) {
        QThread::msleep(100);
        if (sendToInstance(command, *socketPath) == InstanceReply::done) {
            return done;
        }
        if (::kill(static_cast<pid_t>(pid), 0) != 0) {
            break;
        }
    }
    std::cerr << "plumcrest: the tray app did not start; run \"plumcrest\" on a desktop session to see why.\n";
    return failed;
}

}  // namespace plumcrest
