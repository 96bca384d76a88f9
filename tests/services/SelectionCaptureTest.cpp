#include "services/SelectionCapture.h"

#include "model/AppError.h"
#include "model/PlatformFailure.h"
#include "platform/fake/FakeAccessibility.h"
#include "platform/fake/FakeKeyEvents.h"
#include "platform/fake/FakePasteboard.h"
#include "support/RunTask.h"

#include <gtest/gtest.h>

#include <QTimer>

#include <optional>
#include <string>
#include <variant>

namespace plumcrest {
namespace {



constexpr AXUIElement focusedField{2};
const std::string copiedMarker = "copied by the application";

// Either the captured text or the failure's kind.
using Outcome = std::variant<std::string, AppError::Kind>;

class SelectionCaptureTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        accessibility.setAttribute(FakeAccessibility::systemWide, "AXFocusedUIElement", focusedField);
    }

    Outcome capture()
    {
        try {
            return testing::runTask(selectionCapture.captureSelectedText());
        } catch (const AppError& error) {
            return error.kind();
        }
    }

    // The frontmost application copies this text when it receives the keystroke.
    void applicationCopies(std::string text)
    {
        keys.onPost = [this, text](const KeyboardEvent& event) {
            if (event.keyDown) {
                pasteboard.setContents({{{FakePasteboard::plainTextType, text}}});
            }
        };
    }

    FakeAccessibility accessibility;
    FakePasteboard pasteboard;
    FakeKeyEvents keys;
    SelectionCapture selectionCapture{accessibility, pasteboard, keys};
};

TEST_F(SelectionCaptureTest, SelectedWordIsTrimmedAndNothingElseIsTouched)
{
    accessibility.setAttribute(focusedField, "AXSelectedText", std::string(" \t meeting\n "));
    pasteboard.setContents({{{FakePasteboard::plainTextType, "earlier"}}});
    const auto changeCount = pasteboard.changeCount();

    EXPECT_EQ(capture(), Outcome(std::string("meeting")));
    EXPECT_TRUE(keys.sourceStates().empty());
    EXPECT_TRUE(keys.posted().empty());
    EXPECT_EQ(pasteboard.changeCount(), changeCount);
}

TEST_F(SelectionCaptureTest, AttributedSelectedTextYieldsItsCharacters)
{
    accessibility.setAttribute(focusedField, "AXSelectedText", AXAttributedText{"Dinner at 8"});
    EXPECT_EQ(capture(), Outcome(std::string("Dinner at 8")));
}

struct RangeCase {
    const char* name;
    std::optional<AXAttributeValue> selectedText;
    AXAttributeValue range;
    AXAttributeValue value;
    std::string expected;  // copiedMarker: Accessibility gave nothing and the copy fallback ran
};

class SelectedRangeTest : public SelectionCaptureTest, public ::testing::WithParamInterface<RangeCase> {
};

TEST_P(SelectedRangeTest, RangeIsClampedInUtf16Units)
{
    const RangeCase& c = GetParam();
    if (c.selectedText) {
        accessibility.setAttribute(focusedField, "AXSelectedText", *c.selectedText);
    }
    accessibility.setAttribute(focusedField, "AXSelectedTextRange", c.range);
    accessibility.setAttribute(focusedField, "AXValue", c.value);
    applicationCopies(copiedMarker);

    EXPECT_EQ(capture(), Outcome(c.expected));
    EXPECT_EQ(keys.posted().empty(), c.expected != copiedMarker);
}

const std::string lunch = "Lunch with Ana on Friday";

INSTANTIATE_TEST_SUITE_P(
    Cases, SelectedRangeTest,
    ::testing::Values(
        RangeCase{"BlankSelectionFallsThroughToRange", std::string(" \n\t "), AXValue{AXValueType::cfRange, 0, 5},
                  lunch, "Lunch"},
        RangeCase{"SelectedTextErrorFallsThroughToRange", std::nullopt, AXValue{AXValueType::cfRange, 11, 3}, lunch,
                  "Ana"},
        RangeCase{"RangePastTheEndStopsAtTheEnd", std::nullopt, AXValue{AXValueType::cfRange, 18, 100}, lunch,
                  "Friday"},
        RangeCase{"NegativeStartCountsFromZero", std::nullopt, AXValue{AXValueType::cfRange, -4, 5}, lunch, "Lunch"},
        RangeCase{"EmojiCountsAsTwoUnits", std::nullopt, AXValue{AXValueType::cfRange, 3, 4},
                  std::string("\xF0\x9F\x98\x80 Tea at 5"), "Tea"},
        RangeCase{"AttributedValueYieldsItsCharacters", std::nullopt, AXValue{AXValueType::cfRange, 0, 5},
                  AXAttributedText{lunch}, "Lunch"},
        RangeCase{"CaretWithoutSelectionFallsBackToCopy", std::string(""), AXValue{AXValueType::cfRange, 4, 0}, lunch,
                  copiedMarker},
        RangeCase{"NegativeLengthFallsBackToCopy", std::nullopt, AXValue{AXValueType::cfRange, 4, -2}, lunch,
                  copiedMarker},
        RangeCase{"StartBeyondTheEndFallsBackToCopy", std::nullopt, AXValue{AXValueType::cfRange, 40, 3}, lunch,
                  copiedMarker},
        RangeCase{"RangeOfBlanksFallsBackToCopy", std::nullopt, AXValue{AXValueType::cfRange, 5, 1}, lunch,
                  copiedMarker},
        RangeCase{"NonRangeValueFallsBackToCopy", std::nullopt, AXValue{AXValueType::cgPoint, 0, 5}, lunch,
                  copiedMarker},
        RangeCase{"NonTextValueFallsBackToCopy", std::nullopt, AXValue{AXValueType::cfRange, 0, 5},
                  AXOtherValue{}, copiedMarker}),
    [](const ::testing::TestParamInfo<RangeCase>& caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(SelectionCaptureTest, FocusedValueThatIsNoElementFallsBackToCopy)
{
    accessibility.setAttribute(FakeAccessibility::systemWide, "AXFocusedUIElement", std::string("not an element"));
    accessibility.setAttribute(focusedField, "AXSelectedText", std::string("unreachable"));
    applicationCopies(copiedMarker);
    EXPECT_EQ(capture(), Outcome(copiedMarker));
}

TEST_F(SelectionCaptureTest, FocusedElementErrorFallsBackToCopy)
{
    accessibility.setAttributeError(FakeAccessibility::systemWide, "AXFocusedUIElement", AXError::apiDisabled);
    applicationCopies(copiedMarker);
    EXPECT_EQ(capture(), Outcome(copiedMarker));
}

TEST_F(SelectionCaptureTest, KeystrokeIsCommandCOnlyFromAHidSourceToTheHidTap)
{
    applicationCopies(copiedMarker);
    ASSERT_EQ(capture(), Outcome(copiedMarker));

    EXPECT_EQ(keys.sourceStates(), std::vector{EventSourceStateID::hidSystemState});
    ASSERT_EQ(keys.posted().size(), 2u);
    EXPECT_TRUE(keys.posted()[0].event.keyDown);
    EXPECT_FALSE(keys.posted()[1].event.keyDown);
    for (const auto& posted : keys.posted()) {
        EXPECT_EQ(posted.tap, EventTapLocation::hidEventTap);
        EXPECT_EQ(posted.event.keyCode, 8);
        EXPECT_EQ(posted.event.flags, 0x100000u);
    }
    EXPECT_EQ(keys.liveSources(), 0);
}

TEST_F(SelectionCaptureTest, NoCopyFailsWithMissingSelectionAndLeavesTheClipboardUntouched)
{
    const PasteboardSnapshot earlier{{{FakePasteboard::plainTextType, "earlier"}, {"text/html", "<b>earlier</b>"}}};
    pasteboard.setContents(earlier);
    const auto changeCount = pasteboard.changeCount();

    EXPECT_EQ(capture(), Outcome(AppError::Kind::missingSelection));
    EXPECT_EQ(keys.posted().size(), 2u);
    EXPECT_EQ(pasteboard.changeCount(), changeCount);
    EXPECT_EQ(pasteboard.restoreCount(), 0);
    EXPECT_EQ(pasteboard.contents(), earlier);
}

TEST_F(SelectionCaptureTest, SuccessfulCopyRestoresEveryEarlierFormat)
{
    const PasteboardSnapshot earlier{
        {{"image/png", std::string("\x89PNG\r\n\x1a\n\0\0", 10)}, {"text/html", "<i>kept</i>"}, {FakePasteboard::plainTextType, "P"}}};
    pasteboard.setContents(earlier);
    applicationCopies("  Standup 9:30 \n");

    EXPECT_EQ(capture(), Outcome(std::string("Standup 9:30")));
    EXPECT_EQ(pasteboard.contents(), earlier);
}

TEST_F(SelectionCaptureTest, SuccessfulCopyOverAnEmptyClipboardLeavesItEmpty)
{
    applicationCopies("Standup");
    EXPECT_EQ(capture(), Outcome(std::string("Standup")));
    EXPECT_TRUE(pasteboard.contents().items.empty());
}

TEST_F(SelectionCaptureTest, UnusableCopyFailsButStillRestoresTheClipboard)
{
    const PasteboardSnapshot earlier{{{"image/png", "pixels"}}};
    for (const bool withText : {true, false}) {
        SCOPED_TRACE(withText ? "white space copied" : "no text copied");
        pasteboard.setContents(earlier);
        keys.onPost = [this, withText](const KeyboardEvent& event) {
            if (event.keyDown) {
                pasteboard.setContents(withText ? PasteboardSnapshot{{{FakePasteboard::plainTextType, " \n "}}}
                                                : PasteboardSnapshot{{{"image/png", "other pixels"}}});
            }
        };
        EXPECT_EQ(capture(), Outcome(AppError::Kind::missingSelection));
        EXPECT_EQ(pasteboard.contents(), earlier);
    }
}

TEST_F(SelectionCaptureTest, SourceThatCannotBeMadeFailsWithClipboardAccess)
{
    keys.failSource = true;
    pasteboard.setContents({{{FakePasteboard::plainTextType, "earlier"}}});
    const auto changeCount = pasteboard.changeCount();

    EXPECT_EQ(capture(), Outcome(AppError::Kind::clipboardAccess));
    EXPECT_TRUE(keys.posted().empty());
    EXPECT_EQ(pasteboard.changeCount(), changeCount);
}

TEST_F(SelectionCaptureTest, EventThatCannotBeMadeIsSkipped)
{
    keys.failKeyDown = true;
    applicationCopies(copiedMarker);

    EXPECT_EQ(capture(), Outcome(AppError::Kind::missingSelection));
    ASSERT_EQ(keys.posted().size(), 1u);
    EXPECT_FALSE(keys.posted()[0].event.keyDown);
}

TEST_F(SelectionCaptureTest, WaitsSuspendWithoutBlockingTheEventLoop)
{
    applicationCopies(copiedMarker);
    bool otherWorkRan = false;
    bool keystrokeSentBeforeOtherWork = false;
    QTimer::singleShot(0, [&] {
        otherWorkRan = true;
        keystrokeSentBeforeOtherWork = !keys.posted().empty();
    });

    auto task = selectionCapture.captureSelectedText();
    EXPECT_TRUE(keys.posted().empty());
    EXPECT_EQ(testing::runTask(std::move(task)), copiedMarker);
    EXPECT_TRUE(otherWorkRan);
    EXPECT_FALSE(keystrokeSentBeforeOtherWork);
}

TEST_F(SelectionCaptureTest, CaptureOutlivedByItsTaskSendsNoKeystroke)
{
    auto owned = std::make_unique<SelectionCapture>(accessibility, pasteboard, keys);
    auto task = owned->captureSelectedText();
    owned.reset();
    EXPECT_THROW(testing::runTask(std::move(task)), PlatformFailure);
    EXPECT_TRUE(keys.posted().empty());
}

TEST_F(SelectionCaptureTest, PermissionReflectsTrustAndPromptsOnlyWhenUntrusted)
{
    accessibility.setTrusted(true);
    EXPECT_TRUE(selectionCapture.accessibilityPermissionEnabled());
    selectionCapture.promptForAccessibilityPermission();
    EXPECT_EQ(accessibility.promptCount(), 0);

    accessibility.setTrusted(false);
    EXPECT_FALSE(selectionCapture.accessibilityPermissionEnabled());
    selectionCapture.promptForAccessibilityPermission();
    EXPECT_EQ(accessibility.promptCount(), 1);
}

}  // namespace
}  // namespace plumcrest
