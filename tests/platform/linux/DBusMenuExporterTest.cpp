#include "platform/linux/DBusMenuExporter.h"

#include "support/OffscreenApplication.h"

#include <QAction>
#include <QApplication>
#include <QDBusMessage>
#include <QDBusServer>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace plumcrest {
namespace {

const QString kPath = QStringLiteral("/MenuBar");
const QString kInterface = QStringLiteral("com.canonical.dbusmenu");

// The exporter on one end of a private peer-to-peer connection, a host's calls on the other.
class DBusMenuExporterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        registerDBusMenuTypes();
        server = std::make_unique<QDBusServer>();
        ASSERT_TRUE(server->isConnected()) << server->lastError().message().toStdString();
        QObject::connect(server.get(), &QDBusServer::newConnection, [this](const QDBusConnection& connection) {
            exporter = std::make_unique<DBusMenuExporter>(menu, connection, kPath);
        });
        host = std::make_unique<QDBusConnection>(
            QDBusConnection::connectToPeer(server->address(), QStringLiteral("host")));
        ASSERT_TRUE(host->isConnected());
        ASSERT_TRUE(QTest::qWaitFor([this] { return exporter != nullptr; }));
        ASSERT_TRUE(exporter->isExported());

        help = menu.addAction(QStringLiteral("&Help"), [this] { ++helpOpenings; });
        menu.addSeparator();
        quit = menu.addAction(QStringLiteral("&Quit"));
    }

    void TearDown() override
    {
        exporter.reset();
        QDBusConnection::disconnectFromPeer(QStringLiteral("host"));
    }

    QDBusMessage call(const QString& method, const QVariantList& arguments)
    {
        QDBusMessage message = QDBusMessage::createMethodCall(QString(), kPath, kInterface, method);
        message.setArguments(arguments);
        // The exporter answers on this thread, so the call waits with the event loop running.
        return host->call(message, QDBus::BlockWithGui);
    }

    DBusMenuLayoutItem layout(const QStringList& names = {})
    {
        const QDBusMessage reply = call(QStringLiteral("GetLayout"), {0, -1, names});
        EXPECT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
        return qdbus_cast<DBusMenuLayoutItem>(reply.arguments().value(1));
    }

    QApplication& app = testing::offscreenApplication();
    QMenu menu;
    QAction* help = nullptr;
    QAction* quit = nullptr;
    int helpOpenings = 0;
    std::unique_ptr<QDBusServer> server;
    std::unique_ptr<DBusMenuExporter> exporter;
    std::unique_ptr<QDBusConnection> host;
};

TEST(DBusMenuLabel, MarksTheMnemonicTheProtocolsWay)
{
    const std::vector<std::pair<QString, QString>> cases{
        {QStringLiteral("&Quit"), QStringLiteral("_Quit")},
        {QStringLiteral("Report &Bugs"), QStringLiteral("Report _Bugs")},
        {QStringLiteral("Save && Close"), QStringLiteral("Save & Close")},
        {QStringLiteral("snake_case"), QStringLiteral("snake__case")},
        {QStringLiteral("Plain"), QStringLiteral("Plain")},
        {QString(), QString()},
    };
    for (const auto& [text, label] : cases) {
        EXPECT_EQ(DBusMenuExporter::label(text), label) << text.toStdString();
    }
}

TEST_F(DBusMenuExporterTest, TheLayoutIsTheMenusEntriesInOrder)
{
    const DBusMenuLayoutItem root = layout();
    EXPECT_EQ(root.id, 0);
    EXPECT_EQ(root.properties.value(QStringLiteral("children-display")), QStringLiteral("submenu"));
    ASSERT_EQ(root.children.size(), 3);
    EXPECT_EQ(root.children[0].id, 1);
    EXPECT_EQ(root.children[0].properties.value(QStringLiteral("label")), QStringLiteral("_Help"));
    EXPECT_EQ(root.children[1].properties.value(QStringLiteral("type")), QStringLiteral("separator"));
    EXPECT_FALSE(root.children[1].properties.contains(QStringLiteral("label")));
    EXPECT_EQ(root.children[2].properties.value(QStringLiteral("label")), QStringLiteral("_Quit"));
    EXPECT_EQ(root.children[2].properties.value(QStringLiteral("enabled")), true);

    // Only the properties asked for.
    const DBusMenuLayoutItem labels = layout({QStringLiteral("label")});
    EXPECT_EQ(labels.children[2].properties.keys(), QStringList{QStringLiteral("label")});
}

TEST_F(DBusMenuExporterTest, AClickRunsTheEntryAfterTheReplyAndOtherEventsDoNothing)
{
    const QDBusMessage reply = call(QStringLiteral("Event"),
                                    {1, QStringLiteral("clicked"), QVariant::fromValue(QDBusVariant(0)), 0u});
    EXPECT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
    EXPECT_TRUE(QTest::qWaitFor([this] { return helpOpenings == 1; }));

    call(QStringLiteral("Event"), {1, QStringLiteral("hovered"), QVariant::fromValue(QDBusVariant(0)), 0u});
    help->setEnabled(false);
    call(QStringLiteral("Event"), {1, QStringLiteral("clicked"), QVariant::fromValue(QDBusVariant(0)), 0u});
    QTest::qWait(0);
    EXPECT_EQ(helpOpenings, 1);
}

TEST_F(DBusMenuExporterTest, AGroupOfEventsNamesTheUnknownEntries)
{
    QSignalSpy quits(quit, &QAction::triggered);
    const QList<DBusMenuEvent> events{{3, QStringLiteral("clicked"), QDBusVariant(0), 0},
                                      {9, QStringLiteral("clicked"), QDBusVariant(0), 0}};
    const QDBusMessage reply = call(QStringLiteral("EventGroup"), {QVariant::fromValue(events)});
    ASSERT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
    EXPECT_EQ(qdbus_cast<QList<int>>(reply.arguments().value(0)), QList<int>{9});
    EXPECT_TRUE(QTest::qWaitFor([&quits] { return quits.count() == 1; }));
}

TEST_F(DBusMenuExporterTest, AChangedEntryAnnouncesANewRevision)
{
    const uint before = call(QStringLiteral("GetLayout"), {0, -1, QStringList()}).arguments().value(0).toUInt();
    QSignalSpy updates(exporter.get(), &DBusMenuExporter::LayoutUpdated);
    quit->setText(QStringLiteral("&Leave"));
    ASSERT_GE(updates.count(), 1);
    const uint after = updates.last().value(0).toUInt();
    EXPECT_GT(after, before);
    EXPECT_EQ(layout().children[2].properties.value(QStringLiteral("label")), QStringLiteral("_Leave"));
}

// Counts what Qt would write to the log while it lives.
class LogLines {
public:
    LogLines() { s_count = 0; s_previous = qInstallMessageHandler(&LogLines::count); }
    ~LogLines() { qInstallMessageHandler(s_previous); }
    int count() const { return s_count; }

private:
    static void count(QtMsgType, const QMessageLogContext&, const QString&) { ++s_count; }
    static inline int s_count = 0;
    static inline QtMessageHandler s_previous = nullptr;
};

struct RefusedCall {
    const char* name;
    QString method;
    QVariantList arguments;
};

TEST_F(DBusMenuExporterTest, CallsNamingWhatDoesNotExistAreAnsweredWithAnErrorAndNoLogLine)
{
    const QVariant noData = QVariant::fromValue(QDBusVariant(0));
    const RefusedCall calls[] = {
        {"GetProperty of an unknown entry", QStringLiteral("GetProperty"), {99, QStringLiteral("label")}},
        {"GetProperty of a negative entry", QStringLiteral("GetProperty"), {-1, QStringLiteral("label")}},
        {"GetProperty of an unknown property", QStringLiteral("GetProperty"), {1, QStringLiteral("no-such-thing")}},
        {"GetProperty of the menu's label", QStringLiteral("GetProperty"), {0, QStringLiteral("label")}},
        {"GetProperty of a separator's label", QStringLiteral("GetProperty"), {2, QStringLiteral("label")}},
        {"GetLayout of an unknown entry", QStringLiteral("GetLayout"), {99, -1, QStringList()}},
        {"Event of an unknown entry", QStringLiteral("Event"), {99, QStringLiteral("clicked"), noData, 0u}},
        {"AboutToShow of an unknown entry", QStringLiteral("AboutToShow"), {99}},
    };
    const LogLines log;
    for (const RefusedCall& refused : calls) {
        QDBusMessage message = QDBusMessage::createMethodCall(QString(), kPath, kInterface, refused.method);
        message.setArguments(refused.arguments);
        const QDBusMessage reply = host->call(message, QDBus::BlockWithGui, 1000);
        EXPECT_EQ(reply.type(), QDBusMessage::ErrorMessage) << refused.name;
        EXPECT_EQ(reply.errorName(), QStringLiteral("org.freedesktop.DBus.Error.InvalidArgs"))
            << refused.name << ": " << reply.errorMessage().toStdString();
    }
    EXPECT_EQ(log.count(), 0);
    // What exists is still answered.
    const QDBusMessage label = call(QStringLiteral("GetProperty"), {3, QStringLiteral("label")});
    ASSERT_EQ(label.type(), QDBusMessage::ReplyMessage) << label.errorMessage().toStdString();
    EXPECT_EQ(qdbus_cast<QDBusVariant>(label.arguments().value(0)).variant(), QStringLiteral("_Quit"));
}

TEST_F(DBusMenuExporterTest, AFloodOfUnknownCallsIsAnsweredCallByCall)
{
    constexpr int kCalls = 500;
    const LogLines log;
    int errors = 0;
    // Up to the first call left waiting: each would cost the whole timeout.
    for (int i = 0; i < kCalls && errors == i; ++i) {
        QDBusMessage message = QDBusMessage::createMethodCall(QString(), kPath, kInterface, QStringLiteral("GetProperty"));
        message.setArguments({100 + i, QStringLiteral("x-") + QString::number(i)});
        errors += host->call(message, QDBus::BlockWithGui, 1000).type() == QDBusMessage::ErrorMessage ? 1 : 0;
    }
    EXPECT_EQ(errors, kCalls);
    EXPECT_EQ(log.count(), 0);
}

}  // namespace
}  // namespace plumcrest
