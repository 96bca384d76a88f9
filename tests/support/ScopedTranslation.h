#pragma once

#include <QCoreApplication>
#include <QString>
#include <QTranslator>

namespace plumcrest::testing {

// The app's texts in one language (de, fr, es) for as long as it lives.
class ScopedTranslation {
public:
    explicit ScopedTranslation(const QString& language)
    {
        m_loaded = m_translator.load(QStringLiteral(":/i18n/plumcrest_%1.qm").arg(language));
        QCoreApplication::installTranslator(&m_translator);
    }
    ScopedTranslation(const ScopedTranslation&) = delete;
    ScopedTranslation& operator=(const ScopedTranslation&) = delete;
    ~ScopedTranslation() { QCoreApplication::removeTranslator(&m_translator); }

    bool loaded() const { return m_loaded; }

private:
    QTranslator m_translator;
    bool m_loaded = false;
};

}  // namespace plumcrest::testing
