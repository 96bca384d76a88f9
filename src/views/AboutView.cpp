#include "views/AboutView.h"

#include <QFont>
#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

namespace plumcrest::views {

namespace {

QLabel* wrappedLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse
                                   | Qt::LinksAccessibleByKeyboard);
    return label;
}

QTreeWidget* libraryList(const std::vector<AboutView::Library>& libraries, QWidget* parent)
{
    auto* list = new QTreeWidget(parent);
    list->setObjectName(QStringLiteral("AboutLibraries"));
    list->setHeaderLabels({AboutView::tr("Library"), AboutView::tr("Licence")});
    list->setRootIsDecorated(false);
    list->setSelectionMode(QAbstractItemView::NoSelection);
    list->setFocusPolicy(Qt::TabFocus);
    for (const auto& library : libraries) {
        list->addTopLevelItem(new QTreeWidgetItem({library.name, library.license}));
    }
    list->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    list->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    list->header()->setStretchLastSection(false);
    return list;
}

}  // namespace

AboutView::AboutView(Facts facts, std::function<void()> openSite, QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 20, 20, 20);
    layout->setSpacing(8);

    auto* name = new QLabel(tr("Plumcrest"), this);
    QFont nameFont = name->font();
    nameFont.setPointSizeF(nameFont.pointSizeF() * 1.5);
    nameFont.setBold(true);
    name->setFont(nameFont);
    layout->addWidget(name);
    layout->addWidget(wrappedLabel(tr("Version %1").arg(facts.version), this));
    layout->addWidget(wrappedLabel(tr("Turns highlighted text into calendar events."), this));
    layout->addWidget(wrappedLabel(tr("Licensed under the Apache License, Version 2.0."), this));

    auto* site = wrappedLabel(QStringLiteral("<a href=\"%1\">%2</a>")
                                  .arg(facts.siteAddress.toHtmlEscaped(),
                                       QUrl(facts.siteAddress).host().toHtmlEscaped()),
                              this);
    site->setObjectName(QStringLiteral("AboutSite"));
    connect(site, &QLabel::linkActivated, this, [openSite = std::move(openSite)] {
        if (openSite) {
            openSite();
        }
    });
    layout->addWidget(site);

    layout->addSpacing(8);
    layout->addWidget(wrappedLabel(tr("Plumcrest uses these libraries, each under its own licence:"), this));
    layout->addWidget(libraryList(facts.libraries, this), 1);
}

}  // namespace plumcrest::views
