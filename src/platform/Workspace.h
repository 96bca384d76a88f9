#pragma once

#include "platform/SavedEvent.h"

#include <string>

namespace plumcrest {

// Opens addresses with the desktop's default handlers: web pages in the browser, local folders
// and files (file: addresses) with their application.
class Workspace {
public:
    virtual ~Workspace() = default;
    // Whether something opened it.
    virtual bool open(const std::string& address) = 0;
    // Shows a saved event's day (yyyy-MM-dd): in the desktop's calendar application for the
    // calendar service where one is known, the calendar file's folder for the file. Whether
    // something opened.
    virtual bool showCalendarDay(const std::string& isoDate, const SavedEvent& saved) = 0;
};

}  // namespace plumcrest
