#pragma once

#include "views/LabeledEditor.h"
#include "views/LabeledField.h"
#include "views/ToggleSwitch.h"

#include <QBoxLayout>
#include <QRegularExpressionValidator>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace plumcrest::views {

// How a form field sits: a one-line field, a multi-line text (texts only), or either beside the
// field before it, sharing its row.
enum class FieldShape { line, paragraph, besidePrevious };

// One field of a record's form: the member it edits, its caption in English (translated by the
// form) and its shape. The member's type chooses the editor: a text field or editor for a text,
// a switch for a boolean, a number field for an optional integer.
template <class Record, class Value>
struct FormField {
    Value Record::*member;
    const char* caption;
    FieldShape shape = FieldShape::line;
};

template <class Record, class Value>
constexpr FormField<Record, Value> formField(Value Record::*member, const char* caption,
                                             FieldShape shape = FieldShape::line)
{
    return {member, caption, shape};
}

// Applies one change to the record the form edits.
template <class Record>
using RecordEdit = std::function<void(const std::function<void(Record&)>& change)>;

// An editor of one member: its widget, the widget that takes the focus, and how it shows the
// member of a record.
template <class Record>
struct FieldEditor {
    QWidget* widget;
    QWidget* focus;
    std::function<void(const Record&)> show;
};

namespace detail {

template <class Record>
FieldEditor<Record> makeEditor(const FormField<Record, std::string>& field, const QString& caption,
                               const RecordEdit<Record>& edit)
{
    const auto member = field.member;
    const auto write = [edit, member](const QString& value) {
        edit([&](Record& record) { record.*member = value.toStdString(); });
    };
    if (field.shape == FieldShape::paragraph) {
        auto* editor = new LabeledEditor(caption);
        QObject::connect(editor, &LabeledEditor::textEdited, editor, write);
        return {editor, editor->editor(),
                [editor, member](const Record& record) { editor->showText(QString::fromStdString(record.*member)); }};
    }
    auto* line = new LabeledField(caption);
    QObject::connect(line, &LabeledField::textEdited, line, write);
    return {line, line->field(),
            [line, member](const Record& record) { line->showText(QString::fromStdString(record.*member)); }};
}

template <class Record>
FieldEditor<Record> makeEditor(const FormField<Record, bool>& field, const QString& caption,
                               const RecordEdit<Record>& edit)
{
    const auto member = field.member;
    auto* toggle = new ToggleSwitch(caption);
    QObject::connect(toggle, &ToggleSwitch::flipRequested, toggle, [edit, member](bool wished) {
        edit([&](Record& record) { record.*member = wished; });
    });
    return {toggle, toggle, [toggle, member](const Record& record) { toggle->showValue(record.*member); }};
}

// A whole number of zero or more; an empty field is no number.
template <class Record>
FieldEditor<Record> makeEditor(const FormField<Record, std::optional<std::int64_t>>& field, const QString& caption,
                               const RecordEdit<Record>& edit)
{
    const auto member = field.member;
    auto* line = new LabeledField(caption);
    // Eighteen digits always fit the member.
    line->field()->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]{0,18}"), line));
    QObject::connect(line, &LabeledField::textEdited, line, [edit, member](const QString& value) {
        edit([&](Record& record) {
            record.*member = value.isEmpty() ? std::nullopt : std::optional<std::int64_t>(value.toLongLong());
        });
    });
    return {line, line->field(), [line, member](const Record& record) {
                const auto& value = record.*member;
                line->showText(value ? QString::number(*value) : QString());
            }};
}

}  // namespace detail

// Adds an editor for each field of `table` to `layout`, in the table's order, which is also the
// tab order; `translate` turns a caption into the user's language.
template <class Record, class Table, class Translate>
std::vector<FieldEditor<Record>> addFieldEditors(QBoxLayout* layout, const Table& table, Translate translate,
                                                 const RecordEdit<Record>& edit)
{
    std::vector<FieldEditor<Record>> editors;
    QBoxLayout* row = nullptr;
    std::apply(
        [&](const auto&... field) {
            const auto add = [&](const auto& one) {
                FieldEditor<Record> editor = detail::makeEditor(one, translate(one.caption), edit);
                if (one.shape == FieldShape::besidePrevious && !editors.empty()) {
                    if (!row) {
                        QWidget* previous = editors.back().widget;
                        layout->removeWidget(previous);
                        row = new QHBoxLayout;
                        row->setSpacing(layout->spacing());
                        row->addWidget(previous, 1);
                        layout->addLayout(row);
                    }
                    row->addWidget(editor.widget, 1);
                } else {
                    row = nullptr;
                    layout->addWidget(editor.widget);
                }
                editors.push_back(std::move(editor));
            };
            (add(field), ...);
        },
        table);
    return editors;
}

}  // namespace plumcrest::views
