#pragma once

#include <QWidget>

namespace plumcrest::views {

class StyledLabel;

// A diagnostic fact: its label above a selectable, fixed-pitch value the user can copy.
class DebugRow : public QWidget {
    Q_OBJECT
public:
    DebugRow(const QString& label, QWidget* parent = nullptr);

    QString label() const;
    QString value() const;
    void showValue(const QString& value);
    StyledLabel* valueLabel() const { return m_value; }

private:
    StyledLabel* m_label;
    StyledLabel* m_value;
};

}  // namespace plumcrest::views
