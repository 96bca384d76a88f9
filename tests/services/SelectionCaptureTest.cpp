#include "services/SelectionCapture.h"

#include "model/AppError.h"
#include "model/PlatformFailure.h"
#include "platform/fake/FakeClipboard.h"
#include "platform/fake/FakeCopyKeystroke.h"
#include "platform/fake/FakeSelectionSource.h"
#include "support/RunTask.h"

#include <gtest/gtest.h>

#include <QTimer>

#include <chrono>
#include <string>
#include <variant>

namespace plumcrest {
namespace {

using Missing = SelectionSource::Missing;

const std::string copiedMarker = "copied by the application";

// Either the captured text or the failure's kind.
using Outcome = std::variant<std::string, AppError::Kind>;

class SelectionCaptureTest : public ::testing::Test {
protected:
    Outcome capture()
    {
        try {
            return testing::runTask(selectionCapture.captureSelectedText());
        } catch (const AppError& error) {
            return error.kind();
        }
    }

    // The active application copies this text when it receives the keystroke.
    void applicationCopies(std::string text)
    {
        copyKeystroke.onSend = [this, text] { clipboard.setContents({{{FakeClipboard::plainTextType, text}}}); };
    }

    FakeSelectionSource selection;
    FakeClipboard clipboard;
    FakeCopyKeystroke copyKeystroke;
    SelectionCapture selectionCapture{selection, clipboard, copyKeystroke};
};

TEST_F(SelectionCaptureTest, SelectedWordIsTrimmedAndNothingElseIsTouched)
{
    selection.reading = std::string(" \t meeting\n ");
    clipboard.setContents({{{FakeClipboard::plainTextType, "earlier"}}});
    const auto changeCount = clipboard.changeCount();

    EXPECT_EQ(capture(), Outcome(std::string("meeting")));
    EXPECT_EQ(copyKeystroke.sendCount(), 0);
    EXPECT_EQ(clipboard.changeCount(), changeCount);
    EXPECT_EQ(selection.readCount(), 1);
}

TEST_F(SelectionCaptureTest, SelectedTextIsHandedBackAsTheApplicationGaveIt)
{
    // "Café" with a combining accent: no normalisation on the way.
    selection.reading = std::string("Cafe\xCC\x81 at 8");
    EXPECT_EQ(capture(), Outcome(std::string("Cafe\xCC\x81 at 8")));
}

struct ReadingCase {
    const char* name;
    SelectionSource::Reading reading;
    std::string expected;  // copiedMarker: the source gave nothing and the copy fallback ran
};

class SelectionReadingTest : public SelectionCaptureTest, public ::testing::WithParamInterface<ReadingCase> {
};

TEST_P(SelectionReadingTest, ReadingDecidesBetweenItsTextAndTheCopyFallback)
{
    const ReadingCase& c = GetParam();
    selection.reading = c.reading;
    applicationCopies(copiedMarker);

    EXPECT_EQ(capture(), Outcome(c.expected));
    EXPECT_EQ(copyKeystroke.sendCount(), c.expected == copiedMarker ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SelectionReadingTest,
    ::testing::Values(
        ReadingCase{"BlankSelectionFallsBackToCopy", std::string(" \n\t "), copiedMarker},
        ReadingCase{"EmptySelectionFallsBackToCopy", std::string(), copiedMarker},
        ReadingCase{"NothingSelectedFallsBackToCopy", Missing::nothingSelected, copiedMarker},
        ReadingCase{"StaleSelectionFallsBackToCopy", Missing::stale, copiedMarker},
        ReadingCase{"UnansweredSelectionFallsBackToCopy", Missing::noAnswer, copiedMarker},
        ReadingCase{"SessionWithoutSelectionsFallsBackToCopy", Missing::unsupported, copiedMarker},
        ReadingCase{"UnicodeSpaceAndLineSeparatorAreTrimmed", std::string("\xC2\xA0Lunch\xE2\x80\xA8"), "Lunch"},
        ReadingCase{"EmojiIsKept", std::string("\xF0\x9F\x98\x80 Tea at 5"), "\xF0\x9F\x98\x80 Tea at 5"}),
    [](const ::testing::TestParamInfo<ReadingCase>& caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(SelectionCaptureTest, OneCopyKeystrokeAfterOneReadingOfTheSelection)
{
    applicationCopies(copiedMarker);
    ASSERT_EQ(capture(), Outcome(copiedMarker));
    EXPECT_EQ(selection.readCount(), 1);
    EXPECT_EQ(copyKeystroke.sendCount(), 1);
}

TEST_F(SelectionCaptureTest, NoCopyFailsWithMissingSelectionAndLeavesTheClipboardUntouched)
{
    const ClipboardSnapshot earlier{{{FakeClipboard::plainTextType, "earlier"}, {"text/html", "<b>earlier</b>"}}};
    clipboard.setContents(earlier);
    const auto changeCount = clipboard.changeCount();

    EXPECT_EQ(capture(), Outcome(AppError::Kind::missingSelection));
    EXPECT_EQ(copyKeystroke.sendCount(), 1);
    EXPECT_EQ(clipboard.changeCount(), changeCount);
    EXPECT_EQ(clipboard.restoreCount(), 0);
    EXPECT_EQ(clipboard.contents(), earlier);
}

// The application answers the keystroke after a while of its own: within the bound the copy is
// awaited and taken; past it the capture has ended and a copy arriving later is not touched.
TEST_F(SelectionCaptureTest, CopyIsAwaitedUntilItArrivesWithinTheBound)
{
    struct Case {
        const char* name;
        std::chrono::milliseconds delay;
        Outcome expected;
    };
    const Case cases[] = {
        {"on the next turn of the loop", std::chrono::milliseconds::zero(), Outcome(copiedMarker)},
        {"well within the bound", SelectionCapture::kCopyTimeout / 5, Outcome(copiedMarker)},
        {"past the bound", SelectionCapture::kCopyTimeout * 2, Outcome(AppError::Kind::missingSelection)},
    };
    const ClipboardSnapshot earlier{{{FakeClipboard::plainTextType, "earlier"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clipboard.setContents(earlier);
        QTimer late;
        late.setSingleShot(true);
        QObject::connect(&late, &QTimer::timeout, [this] {
            clipboard.setContents({{{FakeClipboard::plainTextType, copiedMarker}}});
        });
        copyKeystroke.onSend = [&late, &c] { late.start(c.delay); };

        EXPECT_EQ(capture(), c.expected);
        if (std::holds_alternative<std::string>(c.expected)) {
            EXPECT_EQ(clipboard.contents(), earlier);
        } else {
            EXPECT_TRUE(late.isActive());
        }
    }
}

TEST_F(SelectionCaptureTest, SuccessfulCopyRestoresEveryEarlierFormat)
{
    const ClipboardSnapshot earlier{
        {{"image/png", std::string("\x89PNG\r\n\x1a\n\0\0", 10)}, {"text/html", "<i>kept</i>"}, {FakeClipboard::plainTextType, "P"}}};
    clipboard.setContents(earlier);
    applicationCopies("  Standup 9:30 \n");

    EXPECT_EQ(capture(), Outcome(std::string("Standup 9:30")));
    EXPECT_EQ(clipboard.contents(), earlier);
}

TEST_F(SelectionCaptureTest, SuccessfulCopyOverAnEmptyClipboardLeavesItEmpty)
{
    applicationCopies("Standup");
    EXPECT_EQ(capture(), Outcome(std::string("Standup")));
    EXPECT_TRUE(clipboard.contents().formats.empty());
}

TEST_F(SelectionCaptureTest, UnusableCopyFailsButStillRestoresTheClipboard)
{
    const ClipboardSnapshot earlier{{{"image/png", "pixels"}}};
    for (const bool withText : {true, false}) {
        SCOPED_TRACE(withText ? "white space copied" : "no text copied");
        clipboard.setContents(earlier);
        copyKeystroke.onSend = [this, withText] {
            clipboard.setContents(withText ? ClipboardSnapshot{{{FakeClipboard::plainTextType, " \n "}}}
                                           : ClipboardSnapshot{{{"image/png", "other pixels"}}});
        };
        EXPECT_EQ(capture(), Outcome(AppError::Kind::missingSelection));
        EXPECT_EQ(clipboard.contents(), earlier);
    }
}

// Without keystrokes (Wayland) the source's answer stands: nothing highlighted is the missing
// selection; a selection it could not reach is the failure to capture it.
TEST_F(SelectionCaptureTest, KeystrokesUnavailableHereLeaveTheSourcesAnswer)
{
    const std::pair<SelectionSource::Reading, AppError::Kind> cases[] = {
        {Missing::unsupported, AppError::Kind::clipboardAccess},
        {Missing::noAnswer, AppError::Kind::clipboardAccess},
        {Missing::nothingSelected, AppError::Kind::missingSelection},
        {Missing::stale, AppError::Kind::missingSelection},
        {std::string(" \n "), AppError::Kind::missingSelection},
    };
    copyKeystroke.result = CopyKeystroke::Result::unavailable;
    clipboard.setContents({{{FakeClipboard::plainTextType, "earlier"}}});
    const auto changeCount = clipboard.changeCount();
    for (const auto& [reading, failure] : cases) {
        selection.reading = reading;
        EXPECT_EQ(capture(), Outcome(failure));
    }
    EXPECT_EQ(clipboard.changeCount(), changeCount);
    EXPECT_EQ(clipboard.restoreCount(), 0);
}

TEST_F(SelectionCaptureTest, KeystrokeNotSentToThisApplicationEndsWithMissingSelection)
{
    copyKeystroke.result = CopyKeystroke::Result::notSentHere;
    applicationCopies(copiedMarker);

    EXPECT_EQ(capture(), Outcome(AppError::Kind::missingSelection));
    EXPECT_EQ(copyKeystroke.sendCount(), 1);
    EXPECT_FALSE(clipboard.text().has_value());
}

TEST_F(SelectionCaptureTest, WaitsSuspendWithoutBlockingTheEventLoop)
{
    applicationCopies(copiedMarker);
    bool otherWorkRan = false;
    bool keystrokeSentBeforeOtherWork = false;
    QTimer::singleShot(0, [&] {
        otherWorkRan = true;
        keystrokeSentBeforeOtherWork = copyKeystroke.sendCount() != 0;
    });

    auto task = selectionCapture.captureSelectedText();
    EXPECT_EQ(copyKeystroke.sendCount(), 0);
    EXPECT_EQ(testing::runTask(std::move(task)), copiedMarker);
    EXPECT_TRUE(otherWorkRan);
    EXPECT_FALSE(keystrokeSentBeforeOtherWork);
}

TEST_F(SelectionCaptureTest, CaptureOutlivedByItsTaskSendsNoKeystroke)
{
    auto owned = std::make_unique<SelectionCapture>(selection, clipboard, copyKeystroke);
    auto task = owned->captureSelectedText();
    owned.reset();
    EXPECT_THROW(testing::runTask(std::move(task)), PlatformFailure);
    EXPECT_EQ(copyKeystroke.sendCount(), 0);
}

TEST_F(SelectionCaptureTest, AccessFollowsTheSource)
{
    selection.available = true;
    EXPECT_TRUE(selectionCapture.selectionAccessAllowed());
    selection.available = false;
    EXPECT_FALSE(selectionCapture.selectionAccessAllowed());
}

}  // namespace
}  // namespace plumcrest
