// Renders each view offscreen into PNG files in the build folder, for a person to look at: in the
// light and the dark scheme, at scale 1 and 2, and in German. Every picture is also measured: each
// visible text must stand out from the background it is drawn on by at least 4.5:1.

#include "model/AppError.h"
#include "model/CalendarEventDetails.h"
#include "platform/fake/FakeAppIdentity.h"
#include "views/ContentView.h"
#include "views/HelpView.h"
#include "views/SettingsView.h"
#include "views/ViewColors.h"
#include "DesktopLook.h"
#include "StaticHelpServices.h"
#include "ViewModelFixture.h"
#include "ViewTesting.h"
#include "state/EventLoop.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <utility>

namespace plumcrest {
namespace {

using testing::settle;
using views::ViewColors::Scheme;

// One way the views can look.
struct Look {
    const char* suffix;
    Scheme scheme;
    int scale;
    const char* language;  // empty: English
};

constexpr Look kLooks[] = {
    {"light", Scheme::light, 1, ""}, {"light@2x", Scheme::light, 2, ""}, {"dark", Scheme::dark, 1, ""},
    {"dark@2x", Scheme::dark, 2, ""}, {"de", Scheme::light, 1, "de"},   {"de-dark", Scheme::dark, 2, "de"},
};

double luminance(QColor colour)
{
    const auto channel = [](float value) {
        return value <= 0.03928f ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) + 0.0722 * channel(colour.blueF());
}

double contrast(QColor a, QColor b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor over(QColor top, QColor bottom)
{
    const float alpha = top.alphaF();
    return QColor::fromRgbF(top.redF() * alpha + bottom.redF() * (1 - alpha),
                            top.greenF() * alpha + bottom.greenF() * (1 - alpha),
                            top.blueF() * alpha + bottom.blueF() * (1 - alpha));
}

// The most common colour inside `area` of an opaque image, colours a shade apart counted as one.
QColor mostCommonColour(const QImage& image, QRect area)
{
    std::map<QRgb, std::pair<int, QRgb>> buckets;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            auto& [count, sample] = buckets[pixel & 0xf8f8f8];
            ++count;
            sample = pixel;
        }
    }
    const auto best = std::max_element(buckets.begin(), buckets.end(),
                                       [](const auto& a, const auto& b) { return a.second.first < b.second.first; });
    return QColor(best->second.second);
}

// A text drawn by `widget` in `colour`: checks it against the background under it in `image`,
// which shows `top` at `scale`.
void expectReadable(const QWidget& top, const QWidget& widget, QColor colour, const QImage& image, int scale,
                    const QString& picture, const QString& what)
{
    const QRect visible = widget.visibleRegion().boundingRect();
    if (visible.isEmpty()) {
        return;
    }
    const QRect inTop(widget.mapTo(&top, visible.topLeft()), visible.size());
    const QRect area = QRect(inTop.topLeft() * scale, inTop.size() * scale).intersected(image.rect());
    if (area.isEmpty()) {
        return;
    }
    const QColor background = mostCommonColour(image, area);
    const QColor text = over(colour, background);
    EXPECT_GE(contrast(text, background), 4.5)
        << picture.toStdString() << ": \"" << what.toStdString() << "\" in " << text.name().toStdString() << " on "
        << background.name().toStdString();
}

// Every visible label, field text and placeholder of `top` as rendered in `image`.
void expectEveryTextReadable(const QWidget& top, const QImage& image, int scale, const QString& picture)
{
    int measured = 0;
    for (const QLabel* label : top.findChildren<QLabel*>()) {
        if (label->isVisibleTo(&top) && label->isEnabled() && !label->text().isEmpty()) {
            expectReadable(top, *label, label->palette().color(QPalette::WindowText), image, scale, picture,
                           label->text());
            ++measured;
        }
    }
    for (const QLineEdit* field : top.findChildren<QLineEdit*>()) {
        if (field->isVisibleTo(&top) && field->isEnabled()) {
            const bool placeholder = field->text().isEmpty();
            const QColor colour = field->palette().color(placeholder ? QPalette::PlaceholderText : QPalette::Text);
            expectReadable(top, *field, colour, image, scale, picture,
                           placeholder ? field->placeholderText() : field->text());
        }
    }
    for (const QPlainTextEdit* editor : top.findChildren<QPlainTextEdit*>()) {
        if (editor->isVisibleTo(&top) && !editor->toPlainText().isEmpty()) {
            expectReadable(top, *editor->viewport(), editor->palette().color(QPalette::Text), image, scale, picture,
                           editor->toPlainText());
        }
    }
    EXPECT_GT(measured, 0) << picture.toStdString();
}

// The widget over an opaque backdrop of its window's colour, as a screen shows it.
QImage render(QWidget& widget, int scale, QColor backdrop)
{
    QImage image(widget.size() * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(backdrop);
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image.convertToFormat(QImage::Format_RGB32);
}

void save(const QImage& image, const QString& name)
{
    QDir().mkpath(PLUMCREST_SCREENSHOT_DIR);
    const QString path = QStringLiteral(PLUMCREST_SCREENSHOT_DIR "/") + name + QStringLiteral(".png");
    ASSERT_TRUE(image.save(path)) << path.toStdString();
}

class Screenshots : public testing::ViewModelFixture, public ::testing::WithParamInterface<Look> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_look.apply(GetParam().scheme, GetParam().language));
        ViewModelFixture::SetUp();
    }

    void TearDown() override { m_look.restore(); }

    // Renders, saves and measures one picture of `view`.
    void shoot(QWidget& view, const QString& name, QColor backdrop = views::ViewColors::windowBackground())
    {
        settle();
        const int scale = GetParam().scale;
        const QString picture = name + QLatin1Char('-') + QLatin1String(GetParam().suffix);
        const QImage image = render(view, scale, backdrop);
        save(image, picture);
        expectEveryTextReadable(view, image, scale, picture);
    }

    QColor desktop() const { return GetParam().scheme == Scheme::dark ? QColor(0x1a, 0x1d, 0x21) : QColor(0x4a, 0x55, 0x68); }

private:
    testing::DesktopLook m_look;
};

TEST_P(Screenshots, Panel)
{
    settings->setShortcutKey(ShortcutKey::fromRawValue("k").value());
    views::ContentView view(*viewModel, panelRequests);
    view.show();
    shoot(view, "panel-welcome", desktop());

    viewModel->phase = ParserPhase::parsing;
    viewModel->isLoading = true;
    shoot(view, "panel-loading", desktop());

    viewModel->phase = ParserPhase::ready;
    viewModel->isLoading = false;
    viewModel->eventDetails = CalendarEventDetails{"Lunch with Ana", "Bring the contract draft.", "Cafe Rosa, Main St 4",
                                                   "2025-03-14", "", "12:30", "13:30", "Europe/Berlin"};
    viewModel->calendarLinks = testing::FakeViewModelServices::fourDestinations(viewModel->eventDetails);
    viewModel->userMessage = "This date is in the past.";
    shoot(view, "panel-ready", desktop());
    auto* scrollBar = view.findChild<QScrollArea*>()->verticalScrollBar();
    scrollBar->setValue(scrollBar->maximum());
    shoot(view, "panel-ready-scrolled", desktop());
    scrollBar->setValue(0);

    viewModel->successMessage = AppViewModel::savedText({SavedEvent::Place::calendarService, "Personal", {}, std::nullopt});
    viewModel->showSavedEventAction = true;
    viewModel->userMessage = "";
    settle();
    scrollBar->setValue(scrollBar->maximum());
    shoot(view, "panel-saved", desktop());
    scrollBar->setValue(0);
    viewModel->successMessage = std::nullopt;
    viewModel->showSavedEventAction = false;

    viewModel->phase = ParserPhase::failed;
    viewModel->errorMessage = AppViewModel::errorText(std::make_exception_ptr(AppError::calendarPermissionDenied()));
    viewModel->showCalendarSettingsAction = true;
    viewModel->userMessage = "";
    shoot(view, "panel-error", desktop());
}

TEST_P(Screenshots, Settings)
{
    calendarChoices = {{"system-calendar", "Personal", "On This Computer", true},
                       {"work", "Work", "ana@example.org", false}};
    views::SettingsView view(*viewModel);
    view.resize(420, 480);
    view.show();
    ASSERT_TRUE(testing::waitUntil([&] {
        settle();
        return !settings->calendarChoices()->empty();
    }));
    shoot(view, "settings");

    autostart->failure = "no autostart folder";
    settings->setLaunchAtLogin(true);
    viewModel->updateShortcutKey(ShortcutKey::fromRawValue("k").value());
    shoot(view, "settings-refused");
}

TEST_P(Screenshots, Help)
{
    HelpDiagnosticsModel diagnostics(std::make_shared<testing::StaticHelpServices>());
    FakeAppIdentity identity;
    views::HelpView view(diagnostics, *settings, identity);
    view.resize(440, 320);
    view.show();
    shoot(view, "help");

    view.setShowDebugStatus(true);
    view.resize(440, 980);
    shoot(view, "help-expanded");
}

// An open window follows the desktop from one scheme to the other: once switched it looks exactly
// as if it had been opened in the new scheme, and every text stays readable.
class LiveSchemeChange : public testing::ViewModelFixture {
protected:
    void TearDown() override { QApplication::setPalette(m_palette); }

    // Renders a view opened in `from` and switched to `to`, and one opened in `to`.
    template <class MakeView>
    void expectSwitchedLikeOpened(const MakeView& makeView, const QString& name)
    {
        for (const auto& [from, to] : {std::pair{Scheme::light, Scheme::dark}, std::pair{Scheme::dark, Scheme::light}}) {
            QApplication::setPalette(views::ViewColors::paletteFor(from));
            const std::unique_ptr<QWidget> switched = makeView();
            switched->show();
            settle();
            QApplication::setPalette(views::ViewColors::paletteFor(to));
            settle();
            const std::unique_ptr<QWidget> opened = makeView();
            opened->show();
            settle();
            // Only the window shown last is active and draws its focus.
            if (QWidget* focused = QApplication::focusWidget()) {
                focused->clearFocus();
            }
            const QString picture = name + (to == Scheme::dark ? QStringLiteral("-to-dark") : QStringLiteral("-to-light"));
            const QImage image = render(*switched, 1, views::ViewColors::windowBackground());
            save(image, picture);
            EXPECT_EQ(views::ViewColors::scheme(), to);
            EXPECT_TRUE(image == render(*opened, 1, views::ViewColors::windowBackground())) << picture.toStdString();
            expectEveryTextReadable(*switched, image, 1, picture);
        }
    }

private:
    QPalette m_palette = QApplication::palette();
};

TEST_F(LiveSchemeChange, ThePanelSettingsAndHelpRedrawInTheNewScheme)
{
    viewModel->phase = ParserPhase::ready;
    viewModel->eventDetails = CalendarEventDetails{"Lunch with Ana", "Bring the contract draft.", "Cafe Rosa",
                                                   "2025-03-14", "", "12:30", "", "Europe/Berlin"};
    viewModel->calendarLinks = testing::FakeViewModelServices::fourDestinations(viewModel->eventDetails);
    viewModel->successMessage = AppViewModel::savedText({SavedEvent::Place::calendarService, "Personal", {}, std::nullopt});
    viewModel->userMessage = "This date is in the past.";
    expectSwitchedLikeOpened([this] { return std::make_unique<views::ContentView>(*viewModel, panelRequests); },
                             QStringLiteral("panel-ready"));

    expectSwitchedLikeOpened(
        [this] {
            auto view = std::make_unique<views::SettingsView>(*viewModel);
            view->resize(420, 480);
            return view;
        },
        QStringLiteral("settings"));

    HelpDiagnosticsModel diagnostics(std::make_shared<testing::StaticHelpServices>());
    FakeAppIdentity identity;
    expectSwitchedLikeOpened(
        [&] {
            auto view = std::make_unique<views::HelpView>(diagnostics, *settings, identity);
            view->setShowDebugStatus(true);
            view->resize(440, 980);
            return view;
        },
        QStringLiteral("help"));
}

std::string lookName(const ::testing::TestParamInfo<Look>& look)
{
    QString name = QString::fromLatin1(look.param.suffix);
    return name.replace(QLatin1Char('@'), QLatin1Char('_')).replace(QLatin1Char('-'), QLatin1Char('_')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Looks, Screenshots, ::testing::ValuesIn(kLooks), lookName);

}  // namespace
}  // namespace plumcrest
