#include "views/FieldEditors.h"

#include "ViewTesting.h"

#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

namespace plumcrest {
namespace {

using views::FieldShape;
using views::formField;

// A member of every type a form edits, and both text shapes.
struct Sample {
    std::string name;
    std::string notes;
    bool flag = false;
    std::optional<std::int64_t> count;
    std::string unit;
};

constexpr std::tuple kSampleFields{
    formField(&Sample::name, "Name"),
    formField(&Sample::notes, "Notes", FieldShape::paragraph),
    formField(&Sample::flag, "Flag"),
    formField(&Sample::count, "Count", FieldShape::besidePrevious),
    formField(&Sample::unit, "Unit", FieldShape::besidePrevious),
};

class FieldEditorsTest : public ::testing::Test {
protected:
    FieldEditorsTest()
    {
        auto* layout = new QVBoxLayout(&form);
        editors = views::addFieldEditors<Sample>(
            layout, kSampleFields, [](const char* caption) { return QString("~") + caption; },
            [this](const std::function<void(Sample&)>& change) {
                change(record);
                ++edits;
            });
        form.show();
        testing::settle();
    }

    void showRecord()
    {
        for (const auto& editor : editors) {
            editor.show(record);
        }
    }

    QWidget form;
    std::vector<views::FieldEditor<Sample>> editors;
    Sample record;
    int edits = 0;
};

TEST_F(FieldEditorsTest, EditorsFollowTheTableInOrderRowsAndCaptions)
{
    ASSERT_EQ(editors.size(), 5u);
    const char* const names[] = {"~Name", "~Notes", "~Flag", "~Count", "~Unit"};
    std::vector<QRect> places;
    for (std::size_t index = 0; index < editors.size(); ++index) {
        EXPECT_EQ(editors[index].focus->accessibleName(), names[index]);
        const QWidget* widget = editors[index].widget;
        places.emplace_back(widget->mapTo(&form, QPoint()), widget->size());
    }
    EXPECT_LT(places[0].bottom(), places[1].top());
    EXPECT_LT(places[1].bottom(), places[2].top());
    // Flag, Count and Unit share one row, left to right.
    for (std::size_t index : {3u, 4u}) {
        EXPECT_LT(places[index - 1].right(), places[index].left()) << index;
        EXPECT_LT(places[index].top(), places[2].bottom()) << index;
        EXPECT_GT(places[index].bottom(), places[2].top()) << index;
    }
    EXPECT_NE(dynamic_cast<QPlainTextEdit*>(editors[1].focus), nullptr);
}

TEST_F(FieldEditorsTest, EachEditorShowsItsMember)
{
    record = {"n", "first\nsecond", true, 42, "kg"};
    showRecord();
    EXPECT_EQ(static_cast<QLineEdit*>(editors[0].focus)->text(), "n");
    EXPECT_EQ(static_cast<QPlainTextEdit*>(editors[1].focus)->toPlainText(), "first\nsecond");
    EXPECT_TRUE(static_cast<QAbstractButton*>(editors[2].focus)->isChecked());
    EXPECT_EQ(static_cast<QLineEdit*>(editors[3].focus)->text(), "42");
    EXPECT_EQ(static_cast<QLineEdit*>(editors[4].focus)->text(), "kg");

    record = {};
    showRecord();
    EXPECT_FALSE(static_cast<QAbstractButton*>(editors[2].focus)->isChecked());
    EXPECT_EQ(static_cast<QLineEdit*>(editors[3].focus)->text(), "") << "no number shows as an empty field";
    EXPECT_EQ(edits, 0) << "showing a value is not an edit";
}

TEST_F(FieldEditorsTest, EachEditorWritesOnlyItsMember)
{
    QTest::keyClicks(editors[0].focus, "ab");
    QTest::keyClicks(editors[1].focus, "c");
    QTest::mouseClick(editors[2].focus, Qt::LeftButton);
    QTest::keyClicks(editors[4].focus, "m");
    EXPECT_EQ(record.name, "ab");
    EXPECT_EQ(record.notes, "c");
    EXPECT_TRUE(record.flag);
    EXPECT_EQ(record.count, std::nullopt);
    EXPECT_EQ(record.unit, "m");
}

TEST_F(FieldEditorsTest, TheNumberFieldTakesWholeNumbersAndEmptyMeansNone)
{
    auto* count = static_cast<QLineEdit*>(editors[3].focus);
    const struct {
        const char* keys;
        std::optional<std::int64_t> expected;
    } cases[] = {
        {"15", 15},
        {"-3", 3},
        {"x7", 7},
        {"1.5", 15},
        {"123456789012345678", 123456789012345678},
        {"1234567890123456789", 123456789012345678},
    };
    for (const auto& c : cases) {
        count->clear();
        record.count = std::nullopt;
        QTest::keyClicks(count, c.keys);
        EXPECT_EQ(record.count, c.expected) << c.keys;
    }
    QTest::keyClick(count, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(count, Qt::Key_Backspace);
    EXPECT_EQ(record.count, std::nullopt);
}

}  // namespace
}  // namespace plumcrest
