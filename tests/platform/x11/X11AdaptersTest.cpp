#include "platform/x11/X11Clipboard.h"
#include "platform/x11/X11SelectionSource.h"
#include "platform/x11/XTestCopyKeystroke.h"
#include "platform/x11/XcbGlobalShortcut.h"

#include "model/AppError.h"
#include "platform/x11/HeadlessDesktop.h"
#include "platform/x11/X11Desktop.h"
#include "platform/x11/X11Keymap.h"
#include "platform/x11/XcbXkb.h"
#include "services/ShortcutRegistrar.h"
#include "services/SelectionCapture.h"
#include "support/RunTask.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QClipboard>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QProcess>
#include <QThread>

#include <X11/Xlib.h>
#include <X11/keysym.h>
#include <xcb/xcb.h>

#include <csignal>
#include <cstdlib>
#include <functional>
#include <memory>

namespace plumcrest {
namespace {

using namespace x11;

constexpr int hangMilliseconds = 15000;

// Runs the event loop until the condition holds; the deadline only stops a hung test.
bool spinUntil(const std::function<bool()>& condition)
{
    const QDeadlineTimer deadline(hangMilliseconds);
    while (!condition()) {
        if (deadline.hasExpired()) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(5);
    }
    return true;
}

// A round trip on the app's connection, then the events it brought: every event the server sent
// before has been handled afterwards.
void drainServerEvents()
{
    xcb_connection_t* connection = applicationConnection();
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
}

// Runs a helper program while our event loop keeps answering the clipboard requests it makes.
QByteArray runProgram(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    EXPECT_TRUE(spinUntil([&] { return process.state() == QProcess::NotRunning; })) << program.toStdString();
    EXPECT_EQ(process.exitCode(), 0) << program.toStdString() << ": " << process.readAllStandardError().toStdString();
    return process.readAllStandardOutput();
}

QByteArray clipboardTarget(const char* target)
{
    return runProgram("xclip", {"-selection", "clipboard", "-o", "-t", target});
}

// Switches the desktop's keyboard as a user would, while the adapters run.
void setLayout(const QStringList& arguments)
{
    runProgram("setxkbmap", arguments);
    drainServerEvents();
}

// Key codes of the server's evdev keyboard, named by their label on a US keyboard.
enum UsKey : xcb_keycode_t { usQ = 24, usE = 26, usA = 38, usD = 40 };

// The test application holding a selection, as the active window.
class SelectionHolder {
public:
    enum class Owns { primary, nothing, clipboard, primaryLeftAlone };

    SelectionHolder(const QString& text, Owns owns)
    {
        const char* mode = owns == Owns::primary ? "--own-primary"
            : owns == Owns::clipboard            ? "--own-clipboard"
            : owns == Owns::primaryLeftAlone     ? "--leave-primary"
                                                 : "--no-primary";
        m_process.start(PLUMCREST_SELECTION_HOLDER, {text, mode});
        ready = m_process.waitForReadyRead(hangMilliseconds) && m_process.readLine().trimmed() == "ready"
            && spinUntil([this] {
                   xcb_connection_t* connection = applicationConnection();
                   const auto window = activeWindow(connection);
                   return window && clientOf(connection, *window).pid == static_cast<std::uint32_t>(pid());
               });
    }
    ~SelectionHolder()
    {
        resume();
        m_process.kill();
        m_process.waitForFinished();
    }

    qint64 pid() const { return m_process.processId(); }
    void pause() { ::kill(static_cast<pid_t>(pid()), SIGSTOP); }
    void resume() { ::kill(static_cast<pid_t>(pid()), SIGCONT); }

    bool ready = false;

private:
    QProcess m_process;
};

QByteArray pngBytes()
{
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(Qt::magenta);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

class X11AdaptersTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_NE(applicationConnection(), nullptr); }

    // The selection source alone, as the capture asks it first.
    std::optional<std::string> selectedText()
    {
        const auto reading = selection.highlightedText();
        if (const auto* missing = std::get_if<SelectionSource::Missing>(&reading)) {
            lastMissing = *missing;
            return std::nullopt;
        }
        return std::get<std::string>(reading);
    }

    std::variant<std::string, AppError::Kind> capture()
    {
        try {
            return testing::runTask(selectionCapture.captureSelectedText());
        } catch (const AppError& error) {
            return error.kind();
        }
    }

    X11SelectionSource selection;
    X11Clipboard clipboard;
    XTestCopyKeystroke copyKeystroke;
    SelectionCapture selectionCapture{selection, clipboard, copyKeystroke};
    std::optional<SelectionSource::Missing> lastMissing;
};

TEST_F(X11AdaptersTest, PrimaryCaptureLeavesTheClipboardAlone)
{
    QGuiApplication::clipboard()->setText("kept on the clipboard", QClipboard::Clipboard);
    SelectionHolder holder("Team sync Tuesday 3pm \xE2\x98\x95", SelectionHolder::Owns::primary);
    ASSERT_TRUE(holder.ready);
    drainServerEvents();
    const auto changeCount = clipboard.changeCount();

    EXPECT_EQ(capture(), (std::variant<std::string, AppError::Kind>("Team sync Tuesday 3pm \xE2\x98\x95")));
    drainServerEvents();
    EXPECT_EQ(clipboard.changeCount(), changeCount);
    EXPECT_EQ(clipboardTarget("UTF8_STRING"), "kept on the clipboard");
}

// Xvfb is no XWayland: every application's selection is in reach.
TEST_F(X11AdaptersTest, AnXServerOfItsOwnReachesEveryApplication)
{
    EXPECT_EQ(selection.reach(), SelectionSource::Reach::everyApplication);
}

// The user highlights in one application and then switches to another (a terminal, the panel):
// the highlight is still the one to read, whoever holds it.
TEST_F(X11AdaptersTest, PrimaryIsReadWhoeverOwnsIt)
{
    struct Case {
        const char* owner;
        std::function<void()> highlight;
        const char* expected;
    };
    const Case cases[] = {
        {"this application, while another window is active",
         [] { QGuiApplication::clipboard()->setText("left behind by the test", QClipboard::Selection); },
         "left behind by the test"},
        {"xclip, which owns no window at all",
         [] {
             QProcess xclip;
             xclip.start("xclip", {"-selection", "primary", "-i"});
             xclip.write("Lunch with Ada Friday 12:30");
             xclip.closeWriteChannel();
             // xclip stays in the background to serve the selection; the parent exits at once.
             EXPECT_TRUE(xclip.waitForFinished(hangMilliseconds));
         },
         "Lunch with Ada Friday 12:30"},
    };
    SelectionHolder holder("unused", SelectionHolder::Owns::nothing);
    ASSERT_TRUE(holder.ready);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.owner);
        c.highlight();
        drainServerEvents();
        EXPECT_TRUE(spinUntil([&] { return selectedText() == std::optional<std::string>(c.expected); }));
    }
}

TEST_F(X11AdaptersTest, SelectionOfAnApplicationLeftForAnotherIsRead)
{
    SelectionHolder highlighted("Review Thursday 9:15", SelectionHolder::Owns::primary);
    ASSERT_TRUE(highlighted.ready);
    SelectionHolder switchedTo("unrelated", SelectionHolder::Owns::primaryLeftAlone);
    ASSERT_TRUE(switchedTo.ready);
    drainServerEvents();

    EXPECT_EQ(selectedText(), std::optional<std::string>("Review Thursday 9:15"));
}

TEST_F(X11AdaptersTest, UnownedPrimaryIsNothingSelected)
{
    SelectionHolder holder("unused", SelectionHolder::Owns::nothing);
    ASSERT_TRUE(holder.ready);
    drainServerEvents();

    EXPECT_EQ(selectedText(), std::nullopt);
    EXPECT_EQ(lastMissing, SelectionSource::Missing::nothingSelected);
}

TEST_F(X11AdaptersTest, OwnerThatDoesNotAnswerCostsOnlyABoundedWait)
{
    SelectionHolder holder("frozen", SelectionHolder::Owns::primary);
    ASSERT_TRUE(holder.ready);
    holder.pause();

    EXPECT_EQ(selectedText(), std::nullopt);
    EXPECT_EQ(lastMissing, SelectionSource::Missing::noAnswer);
    holder.resume();
    // A woken owner first answers the requests it slept through; a busy machine may take longer
    // than the bounded wait, so the fresh answer is awaited (bounded only by the hang guard).
    EXPECT_TRUE(spinUntil([this] { return selectedText() == std::optional<std::string>("frozen"); }));
}

TEST_F(X11AdaptersTest, ClipboardOwnerThatDoesNotAnswerReadsAsEmpty)
{
    SelectionHolder holder("on a frozen clipboard", SelectionHolder::Owns::clipboard);
    ASSERT_TRUE(holder.ready);
    drainServerEvents();
    EXPECT_EQ(clipboard.text(), std::optional<std::string>("on a frozen clipboard"));

    holder.pause();
    EXPECT_EQ(clipboard.text(), std::nullopt);
    EXPECT_TRUE(clipboard.snapshot().formats.empty());
    holder.resume();
    EXPECT_TRUE(spinUntil([this] { return clipboard.text() == std::optional<std::string>("on a frozen clipboard"); }));
}

TEST_F(X11AdaptersTest, CopyFallbackRestoresEveryFormatOfTheClipboard)
{
    const QByteArray png = pngBytes();
    const QByteArray html = "<p>Earlier <b>clip</b></p>";
    auto* earlier = new QMimeData;
    earlier->setData("image/png", png);
    earlier->setData("text/html", html);
    earlier->setText("earlier plain text");
    QGuiApplication::clipboard()->setMimeData(earlier, QClipboard::Clipboard);

    SelectionHolder holder("Dentist Monday 10:00", SelectionHolder::Owns::nothing);
    ASSERT_TRUE(holder.ready);
    drainServerEvents();
    ASSERT_EQ(selectedText(), std::nullopt);

    EXPECT_EQ(capture(), (std::variant<std::string, AppError::Kind>("Dentist Monday 10:00")));
    EXPECT_EQ(clipboardTarget("image/png"), png);
    EXPECT_EQ(clipboardTarget("text/html"), html);
    EXPECT_EQ(clipboardTarget("UTF8_STRING"), "earlier plain text");
}

TEST_F(X11AdaptersTest, KeysStillHeldFromTheShortcutDoNotSpoilTheCopy)
{
    SelectionHolder holder("Call Sam at noon", SelectionHolder::Owns::nothing);
    ASSERT_TRUE(holder.ready);
    drainServerEvents();
    // Without a grab a held letter would type into the field, so only the modifiers are held.
    runProgram("xdotool", {"keydown", "super+shift"});

    EXPECT_EQ(capture(), (std::variant<std::string, AppError::Kind>("Call Sam at noon")));
    runProgram("xdotool", {"keyup", "super+shift"});
}

TEST_F(X11AdaptersTest, NoKeystrokeReachesATerminalEmulator)
{
    QProcess terminal;
    terminal.start("xterm", {"-e", "sleep", "60"});
    ASSERT_TRUE(spinUntil([&] {
        xcb_connection_t* connection = applicationConnection();
        const auto window = activeWindow(connection);
        return window && clientOf(connection, *window).pid == static_cast<std::uint32_t>(terminal.processId());
    }));
    EXPECT_EQ(copyKeystroke.send(), CopyKeystroke::Result::notSentHere);
    terminal.kill();
    terminal.waitForFinished();
}

TEST_F(X11AdaptersTest, OnTheServersUsLayoutEveryLetterIsTheKeyLabelledWithIt)
{
    const X11Keymap keymap(applicationConnection());
    ASSERT_TRUE(keymap.isValid());
    for (const auto key : ShortcutKey::allCases()) {
        const KeySym symbol = XStringToKeysym(key.rawValue().c_str());
        EXPECT_EQ(keymap.keyTypingLetter(key.rawValue().front()), XKeysymToKeycode(applicationDisplay(), symbol))
            << key.rawValue();
    }
}

// The copy keystroke under a layout where the key labelled C types "j".
class CopyUnderAnotherLayoutTest : public X11AdaptersTest {
protected:
    void TearDown() override { setLayout({"us"}); }
};

TEST_F(CopyUnderAnotherLayoutTest, DvorakCopiesWithTheKeyThatTypesC)
{
    setLayout({"us", "-variant", "dvorak"});
    SelectionHolder holder("Dentist Monday 10:00", SelectionHolder::Owns::nothing);
    ASSERT_TRUE(holder.ready);
    drainServerEvents();

    EXPECT_EQ(capture(), (std::variant<std::string, AppError::Kind>("Dentist Monday 10:00")));
}

class ShortcutTest : public ::testing::Test {
protected:
    void press(const char* keys)
    {
        runProgram("xdotool", {"key", keys});
        drainServerEvents();
    }

    XcbGlobalShortcut* shortcut = new XcbGlobalShortcut;
    ShortcutRegistrar registrar{std::unique_ptr<GlobalShortcut>(shortcut)};
    int presses = 0;
};

TEST_F(ShortcutTest, ShortcutRunsTheHandlerOnce)
{
    registrar.registerShortcut(*ShortcutKey::fromRawValue("e"), [this] { ++presses; });
    ASSERT_FALSE(registrar.shortcutRefused());

    press("super+shift+e");
    EXPECT_TRUE(spinUntil([this] { return presses > 0; }));
    drainServerEvents();
    EXPECT_EQ(presses, 1);
}

TEST_F(ShortcutTest, ShortcutWorksWhateverTheLockKeys)
{
    registrar.registerShortcut(*ShortcutKey::fromRawValue("e"), [this] { ++presses; });
    const char* lockKeys[] = {"Caps_Lock", "Num_Lock", "Caps_Lock", "Num_Lock"};
    int expected = 0;
    for (const char* lockKey : lockKeys) {
        press(lockKey);
        press("super+shift+e");
        ++expected;
        EXPECT_TRUE(spinUntil([&] { return presses == expected; })) << "after toggling " << lockKey;
    }
}

TEST_F(ShortcutTest, ShortcutSurvivesAKeyboardMappingChange)
{
    registrar.registerShortcut(*ShortcutKey::fromRawValue("e"), [this] { ++presses; });
    xcb_connection_t* other = xcb_connect(test::HeadlessDesktop::display().c_str(), nullptr);
    ASSERT_EQ(xcb_connection_has_error(other), 0);
    // Gives a spare key code a symbol, which sends every client a keyboard MappingNotify.
    const xcb_keysym_t symbol = XK_F20;
    const xcb_keycode_t spareKeyCode = xcb_get_setup(other)->max_keycode;
    xcb_generic_error_t* error = xcb_request_check(
        other, xcb_change_keyboard_mapping_checked(other, 1, spareKeyCode, 1, &symbol));
    EXPECT_EQ(error, nullptr);
    std::free(error);
    xcb_disconnect(other);
    drainServerEvents();

    press("super+shift+e");
    EXPECT_TRUE(spinUntil([this] { return presses > 0; }));
    drainServerEvents();
    EXPECT_EQ(presses, 1);
}

TEST_F(ShortcutTest, HeldShortcutStartsOneFlow)
{
    registrar.registerShortcut(*ShortcutKey::fromRawValue("e"), [this] { ++presses; });
    runProgram("xdotool", {"keydown", "super+shift+e"});
    // Long enough for the server's auto-repeat to start (its delay is 660 ms by default).
    runProgram("sleep", {"1.2"});
    runProgram("xdotool", {"keyup", "super+shift+e"});
    drainServerEvents();
    EXPECT_EQ(presses, 1);
}

TEST_F(ShortcutTest, NewLetterReplacesTheOldGrab)
{
    registrar.registerShortcut(*ShortcutKey::fromRawValue("e"), [this] { presses += 100; });
    registrar.registerShortcut(*ShortcutKey::fromRawValue("k"), [this] { ++presses; });

    // Events arrive in order: once the second press is handled, the first one would have been.
    press("super+shift+e");
    press("super+shift+k");
    EXPECT_TRUE(spinUntil([this] { return presses > 0; }));
    drainServerEvents();
    EXPECT_EQ(presses, 1);
}

TEST_F(ShortcutTest, CombinationHeldByAnotherClientIsRefused)
{
    xcb_connection_t* other = xcb_connect(test::HeadlessDesktop::display().c_str(), nullptr);
    ASSERT_EQ(xcb_connection_has_error(other), 0);
    const KeyCode keyCode = XKeysymToKeycode(applicationDisplay(), XK_e);
    ASSERT_NE(keyCode, 0);
    xcb_generic_error_t* error = xcb_request_check(
        other, xcb_grab_key_checked(other, 1, rootWindow(other), XCB_MOD_MASK_4 | XCB_MOD_MASK_SHIFT, keyCode,
                                    XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC));
    ASSERT_EQ(error, nullptr);

    registrar.registerShortcut(*ShortcutKey::fromRawValue("e"), [this] { ++presses; });
    EXPECT_TRUE(registrar.shortcutRefused());

    xcb_disconnect(other);
    registrar.registerShortcut(*ShortcutKey::fromRawValue("e"), [this] { ++presses; });
    EXPECT_FALSE(registrar.shortcutRefused());
    press("super+shift+e");
    EXPECT_TRUE(spinUntil([this] { return presses > 0; }));
}

// The keyboard switched under a registered shortcut; back to US after each test.
class KeyboardLayoutTest : public ShortcutTest {
protected:
    void TearDown() override { setLayout({"us"}); }

    bool grabMovesTo(xcb_keycode_t keyCode)
    {
        return spinUntil([&] { return shortcut->grabbedKeyCode() == keyCode; });
    }
};

TEST_F(KeyboardLayoutTest, TheShortcutIsTheKeyThatTypesItsLetterInTheLayoutOfTheMoment)
{
    struct Case {
        const char* letter;
        QStringList layout;
        xcb_keycode_t grabbed;
        // Super+Shift and the key at the letter's US place, which types something else there.
        const char* strayKeys;
        const char* shortcutKeys;
    };
    const Case cases[] = {
        {"e", {"us", "-variant", "dvorak"}, usD, "super+shift+period", "super+shift+e"},
        {"a", {"fr"}, usQ, "super+shift+q", "super+shift+a"},
        // No Latin letters in the active Russian layout: the US one decides, so the key labelled
        // E, which types "у" there, is the shortcut.
        {"e", {"ru,us"}, usE, nullptr, "super+shift+Cyrillic_u"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layout.join(' ').toStdString());
        presses = 0;
        registrar.registerShortcut(*ShortcutKey::fromRawValue(c.letter), [this] { ++presses; });
        setLayout(c.layout);
        EXPECT_TRUE(grabMovesTo(c.grabbed));
        if (c.strayKeys) {
            press(c.strayKeys);
        }
        press(c.shortcutKeys);
        EXPECT_TRUE(spinUntil([this] { return presses > 0; }));
        drainServerEvents();
        EXPECT_EQ(presses, 1);
    }
}

TEST_F(KeyboardLayoutTest, SwitchingTheLockedLayoutMovesTheGrab)
{
    registrar.registerShortcut(*ShortcutKey::fromRawValue("a"), [this] { ++presses; });
    setLayout({"fr,us"});
    EXPECT_TRUE(grabMovesTo(usQ));

    xcb_connection_t* connection = applicationConnection();
    xcb_generic_error_t* error = xcb_request_check(
        connection, xcb_xkb_latch_lock_state_checked(connection, XCB_XKB_ID_USE_CORE_KBD, 0, 0, 1, 1, 0, 0, 0));
    EXPECT_EQ(error, nullptr);
    std::free(error);
    drainServerEvents();
    EXPECT_TRUE(grabMovesTo(usA));
}

}  // namespace
}  // namespace plumcrest
