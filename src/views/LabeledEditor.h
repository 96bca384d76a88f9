#pragma once

#include <QPlainTextEdit>
#include <QWidget>

namespace plumcrest::views {

class StyledLabel;

// A caption above a multi-line text editor on a light rounded card.
class LabeledEditor : public QWidget {
    Q_OBJECT
public:
    explicit LabeledEditor(const QString& title, QWidget* parent = nullptr);

    QString title() const;
    QString text() const { return m_editor->toPlainText(); }
    QPlainTextEdit* editor() const { return m_editor; }

    // Shows the bound value; an editor that already holds it keeps its caret and selection.
    void showText(const QString& text);

signals:
    // Every change the user makes; showing a value does not emit it.
    void textEdited(const QString& text);

private:
    StyledLabel* m_title;
    QPlainTextEdit* m_editor;
    bool m_showing = false;
};

}  // namespace plumcrest::views
