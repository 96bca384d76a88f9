#include "views/Symbols.h"

#include "views/CapsuleLabelButton.h"
#include "views/LabeledEditor.h"
#include "views/LabeledField.h"
#include "views/MessageCard.h"
#include "views/PaddedButton.h"
#include "views/TextStyle.h"
#include "ViewTesting.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QFontInfo>
#include <QImage>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace plumcrest {
namespace {

using views::TextStyle;

int opaquePixels(const QPixmap& pixmap, QRgb* colour = nullptr)
{
    const QImage image = pixmap.toImage();
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) == 255) {
                ++count;
                if (colour) {
                    *colour = image.pixel(x, y);
                }
            }
        }
    }
    return count;
}

TEST(Symbols, EveryNameTheViewsUseHasATintedDrawing)
{
    for (const char* name : {"window-close", "calendar-saved", "globe", "mail-unread", "calendar", "appointment-new",
                             "preferences-system"}) {
        EXPECT_FALSE(views::Symbols::resourcePath(name).isEmpty()) << name;
        QRgb colour = 0;
        const QPixmap pixmap = views::Symbols::pixmap(name, 16, QColor(10, 200, 30), 2);
        EXPECT_EQ(pixmap.size(), QSize(32, 32));
        EXPECT_GT(opaquePixels(pixmap, &colour), 20) << name;
        EXPECT_EQ(QColor(colour), QColor(10, 200, 30)) << name;
    }
}

TEST(Symbols, AnUnknownNameDrawsNothing)
{
    EXPECT_TRUE(views::Symbols::resourcePath("no-such-icon").isEmpty());
    EXPECT_EQ(opaquePixels(views::Symbols::pixmap("no-such-icon", 16, Qt::black, 1)), 0);
}

TEST(TextStyles, FollowTheApplicationFont)
{
    const QFont original = QApplication::font();
    for (const int pixels : {13, 20}) {
        QFont font = original;
        font.setPixelSize(pixels);
        QApplication::setFont(font);
        const auto size = [](TextStyle style) { return QFontInfo(views::textFont(style)).pixelSize(); };
        EXPECT_EQ(size(TextStyle::body), pixels);
        EXPECT_EQ(size(TextStyle::heading), pixels);
        EXPECT_LT(size(TextStyle::subheading), pixels);
        EXPECT_LT(size(TextStyle::caption), size(TextStyle::subheading));
        EXPECT_EQ(views::textFont(TextStyle::heading).weight(), QFont::Bold);
        EXPECT_EQ(views::textFont(TextStyle::caption, QFont::DemiBold).weight(), QFont::DemiBold);
        EXPECT_EQ(views::textFont(TextStyle::caption).family(), original.family());
    }
    QApplication::setFont(original);
}

TEST(LabeledField, TheTitleIsCaptionPlaceholderAndName)
{
    views::LabeledField field("Start Date");
    EXPECT_EQ(field.field()->placeholderText(), "Start Date");
    EXPECT_EQ(field.field()->accessibleName(), "Start Date");
    QSignalSpy edits(&field, &views::LabeledField::textEdited);
    field.showText("2025-03-14");
    EXPECT_EQ(edits.count(), 0);
    QTest::keyClicks(field.field(), "x");
    EXPECT_EQ(edits.count(), 1);
}

TEST(LabeledField, ALongTextShowsItsStartWhileTheUsersTypingStaysWhereItIs)
{
    views::LabeledField field("Title");
    field.resize(120, field.sizeHint().height());
    const QString title = QStringLiteral("Quarterly planning meeting with the whole product team and guests");
    field.showText(title);
    EXPECT_EQ(field.field()->cursorPosition(), 0);

    field.field()->end(false);
    QTest::keyClicks(field.field(), "!");
    // The form echoes the edit back; the user's cursor stays after what was typed.
    field.showText(title + QStringLiteral("!"));
    EXPECT_EQ(field.field()->cursorPosition(), title.size() + 1);
}

// The help window's "Ask Again" in each language, and a label short enough for the style's
// minimum width: each keeps its room on both sides, also where a layout squeezes it.
TEST(PaddedButton, TheLabelKeepsItsPaddingInEveryLanguage)
{
    for (const char* label : {"Ask Again", "Erneut fragen", "Demander \u00e0 nouveau", "Preguntar de nuevo", "OK"}) {
        SCOPED_TRACE(label);
        views::PaddedButton button(QString::fromUtf8(label));
        const int textWidth = button.fontMetrics().horizontalAdvance(button.text());
        EXPECT_GE(button.sizeHint().width() - textWidth, 2 * views::PaddedButton::kPadding);
        EXPECT_EQ(button.minimumSizeHint(), button.sizeHint());
    }
}

TEST(LabeledEditor, ShowingAValueIsNotAnEdit)
{
    views::LabeledEditor editor("Description");
    QSignalSpy edits(&editor, &views::LabeledEditor::textEdited);
    editor.showText("Agenda");
    editor.showText("Agenda");
    EXPECT_EQ(edits.count(), 0);
    EXPECT_TRUE(editor.editor()->tabChangesFocus());
    QTest::keyClicks(editor.editor(), "!");
    ASSERT_EQ(edits.count(), 1);
    EXPECT_EQ(edits.at(0).at(0).toString(), "!Agenda");
}

TEST(CapsuleLabelButton, KeepsItsLabelOnOneLineInANarrowRow)
{
    QWidget row;
    auto* layout = new QHBoxLayout(&row);
    auto* button = new views::CapsuleLabelButton("preferences-system", "Answer the calendar question again");
    layout->addWidget(button);
    layout->addStretch(1);
    row.resize(60, 80);
    row.show();
    QApplication::processEvents();
    EXPECT_EQ(button->size(), button->sizeHint());
    EXPECT_EQ(button->sizeHint().height(), QFontMetrics(views::textFont(TextStyle::caption, QFont::DemiBold)).height() + 18);
}

}  // namespace
}  // namespace plumcrest
