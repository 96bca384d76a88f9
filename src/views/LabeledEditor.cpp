#include "views/LabeledEditor.h"

#include "views/RoundedSurface.h"
#include "views/StyledLabel.h"
#include "views/TextStyle.h"
#include "views/ViewColors.h"

#include <QVBoxLayout>

namespace plumcrest::views {

namespace {

constexpr int editorHeight = 84;

}  // namespace

LabeledEditor::LabeledEditor(const QString& title, QWidget* parent)
    : QWidget(parent)
    , m_title(new StyledLabel(title, textFont(TextStyle::caption, QFont::DemiBold), ViewColors::secondary))
    , m_editor(new QPlainTextEdit)
{
    m_editor->setAccessibleName(title);
    m_editor->setFrameShape(QFrame::NoFrame);
    // Tab moves on through the form instead of typing a tab character.
    m_editor->setTabChangesFocus(true);
    // Long words and addresses wrap too: the editor never scrolls sideways.
    m_editor->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    m_editor->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_editor->viewport()->setAutoFillBackground(false);
    m_editor->setAutoFillBackground(false);
    // The card shows through. A palette role rather than a style sheet, which would keep the text
    // in the colour it first had when the desktop switches between light and dark.
    QPalette seeThrough = m_editor->palette();
    seeThrough.setColor(QPalette::Base, Qt::transparent);
    m_editor->setPalette(seeThrough);
    m_editor->document()->setDocumentMargin(0);
    m_title->setBuddy(m_editor);

    auto* card = new RoundedSurface(ViewColors::controlFill, 12);
    auto* cardLayout = new QVBoxLayout(card);
    cardLayout->setContentsMargins(10, 10, 10, 10);
    cardLayout->addWidget(m_editor);
    card->setFixedHeight(editorHeight);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    layout->addWidget(m_title);
    layout->addWidget(card);
    setFocusProxy(m_editor);

    connect(m_editor, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_showing) {
            emit textEdited(m_editor->toPlainText());
        }
    });
}

QString LabeledEditor::title() const
{
    return m_title->text();
}

void LabeledEditor::showText(const QString& text)
{
    if (m_editor->toPlainText() == text) {
        return;
    }
    m_showing = true;
    m_editor->setPlainText(text);
    m_showing = false;
}

}  // namespace plumcrest::views
