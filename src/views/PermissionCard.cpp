#include "views/PermissionCard.h"

#include "views/StyledLabel.h"
#include "views/TextStyle.h"
#include "views/ViewColors.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace plumcrest::views {

PermissionCard::PermissionCard(const QString& title, const QString& reason, QWidget* parent)
    : RoundedSurface([] { return ViewColors::shade(0.04); }, 14, parent)
    , m_title(new StyledLabel(title, textFont(TextStyle::subheading, QFont::DemiBold), ViewColors::primary))
    , m_status(new StyledLabel(QString(), textFont(TextStyle::caption, QFont::DemiBold), ViewColors::primary))
    , m_content(new QVBoxLayout)
    , m_actions(new QHBoxLayout)
{
    auto* badge = new RoundedSurface([] { return ViewColors::shade(0.06); }, RoundedSurface::capsule);
    auto* badgeLayout = new QHBoxLayout(badge);
    badgeLayout->setContentsMargins(10, 5, 10, 5);
    badgeLayout->addWidget(m_status);

    auto* heading = new QHBoxLayout;
    heading->addWidget(m_title, 0, Qt::AlignVCenter);
    heading->addStretch(1);
    heading->addWidget(badge, 0, Qt::AlignVCenter);

    m_actions->setSpacing(10);
    m_actions->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(14, 14, 14, 14);
    layout->setSpacing(10);
    layout->addLayout(heading);
    layout->addWidget(
        new StyledLabel(reason, textFont(TextStyle::caption), ViewColors::secondary, StyledLabel::Wrap::words));
    m_content->setSpacing(10);
    layout->addLayout(m_content);
    layout->addLayout(m_actions);
}

QString PermissionCard::title() const
{
    return m_title->text();
}

QString PermissionCard::status() const
{
    return m_status->text();
}

void PermissionCard::addContent(QWidget* content)
{
    m_content->addWidget(content);
}

void PermissionCard::showStatus(const QString& status)
{
    m_status->showText(status);
}

void PermissionCard::addAction(QWidget* action)
{
    // Before the trailing stretch, so the buttons stay at the leading edge in order.
    m_actions->insertWidget(m_actions->count() - 1, action);
}

}  // namespace plumcrest::views
