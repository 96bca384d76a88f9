#pragma once

#include <QLocale>

class QCoreApplication;

namespace plumcrest {

// Installs the texts of the user's language: Qt's own (its dialogs and context menus) and the
// app's. Without a translation for the language the texts stay English.
void installTranslations(QCoreApplication& app, const QLocale& locale = QLocale());

}  // namespace plumcrest
