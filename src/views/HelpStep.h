#pragma once

#include <QWidget>

namespace plumcrest::views {

// One numbered step of the instructions: a white digit on an accent disc, then the text.
class HelpStep : public QWidget {
    Q_OBJECT
public:
    HelpStep(const QString& number, const QString& text, QWidget* parent = nullptr);

    QString number() const { return m_number; }
    QString text() const { return m_text; }

private:
    QString m_number;
    QString m_text;
};

}  // namespace plumcrest::views
