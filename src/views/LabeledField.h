#pragma once

#include <QLineEdit>
#include <QWidget>

namespace plumcrest::views {

class StyledLabel;

// A caption above a one-line text field; the caption is also the placeholder and the field's
// accessible name.
class LabeledField : public QWidget {
    Q_OBJECT
public:
    explicit LabeledField(const QString& title, QWidget* parent = nullptr);

    QString title() const;
    QString text() const { return m_field->text(); }
    QLineEdit* field() const { return m_field; }

    // Shows the bound value. A field that already holds it is left alone, so the caret and the
    // selection of the field being typed in stay where they are.
    void showText(const QString& text);

signals:
    // Every change the user makes, keystroke by keystroke.
    void textEdited(const QString& text);

private:
    StyledLabel* m_title;
    QLineEdit* m_field;
};

}  // namespace plumcrest::views
