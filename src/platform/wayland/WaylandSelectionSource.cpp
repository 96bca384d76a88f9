#include "platform/wayland/WaylandSelectionSource.h"

#include <QGuiApplication>

namespace plumcrest::wayland {
namespace {

SelectionSource::Reading readingOf(DataControlReader::Result result)
{
    using Missing = SelectionSource::Missing;
    switch (result.outcome) {
    case DataControlReader::Outcome::text:
        return std::move(result.text);
    case DataControlReader::Outcome::nothingSelected:
        return Missing::nothingSelected;
    case DataControlReader::Outcome::unanswered:
        return Missing::noAnswer;
    case DataControlReader::Outcome::unsupported:
        break;
    }
    return Missing::unsupported;
}

}  // namespace

WaylandSelectionSource::WaylandSelectionSource(bool ignoreDataControl)
    : m_way(!ignoreDataControl && m_dataControl.isOffered() ? Way::dataControl
            : qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? Way::focusedRead
                                                                           : Way::none)
{
}

SelectionSource::Reach WaylandSelectionSource::reach()
{
    switch (m_way) {
    case Way::dataControl:
        return Reach::everyApplication;
    case Way::focusedRead:
        return Reach::whenPanelOpens;
    case Way::none:
        break;
    }
    return Reach::none;
}

SelectionSource::Reading WaylandSelectionSource::highlightedText()
{
    switch (m_way) {
    case Way::dataControl:
        return readingOf(m_dataControl.readPrimarySelection());
    case Way::focusedRead:
        if (auto text = m_focused.read()) {
            return text->empty() ? Reading(Missing::nothingSelected) : Reading(std::move(*text));
        }
        return Missing::noAnswer;
    case Way::none:
        break;
    }
    return Missing::unsupported;
}

}  // namespace plumcrest::wayland
