#pragma once

#include "model/CalendarDestinationLink.h"
#include "views/PlainButton.h"
#include "views/ViewColors.h"

#include <string>

namespace plumcrest::views {

// One destination button: a tinted symbol over a short title, on a light card. The
// destinations share their row equally.
class CompactCalendarButton : public PlainButton {
    Q_OBJECT
public:
    struct Appearance {
        std::string iconName;
        ViewColors::Source iconTint;
        QString shortTitle;
    };

    explicit CompactCalendarButton(CalendarDestinationLink link, QWidget* parent = nullptr);

    // Chosen by the link's id, compared exactly; an unknown id shows its own title.
    static Appearance appearanceFor(const CalendarDestinationLink& link);

    const CalendarDestinationLink& link() const { return m_link; }
    void setLink(CalendarDestinationLink link);
    const Appearance& appearance() const { return m_appearance; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    QPainterPath facePath() const override;
    void paintFace(QPainter& painter) override;

private:
    CalendarDestinationLink m_link;
    Appearance m_appearance;
};

}  // namespace plumcrest::views
