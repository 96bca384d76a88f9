#pragma once

#include "views/ViewColors.h"

#include <QApplication>
#include <QPalette>
#include <QTranslator>

namespace plumcrest::testing {

// The desktop's colour scheme and language for pictures of the views.
class DesktopLook {
public:
    // Switches to the scheme and, unless `language` is empty, to the language; false when the
    // language's translation is missing.
    bool apply(views::ViewColors::Scheme scheme, const char* language)
    {
        m_palette = QApplication::palette();
        QApplication::setPalette(views::ViewColors::paletteFor(scheme));
        if (!*language) {
            return true;
        }
        if (!m_translator.load(QStringLiteral(":/i18n/plumcrest_%1.qm").arg(QLatin1String(language)))) {
            return false;
        }
        QCoreApplication::installTranslator(&m_translator);
        return true;
    }

    // Back to the palette and the language from before apply().
    void restore()
    {
        QCoreApplication::removeTranslator(&m_translator);
        QApplication::setPalette(m_palette);
    }

private:
    QPalette m_palette;
    QTranslator m_translator;
};

}  // namespace plumcrest::testing
