#include "views/HelpStep.h"

#include "views/StyledLabel.h"
#include "views/TextStyle.h"
#include "views/ViewColors.h"

#include <QHBoxLayout>
#include <QPainter>

namespace plumcrest::views {

namespace {

class NumberDisc : public QWidget {
public:
    static constexpr int diameter = 24;

    explicit NumberDisc(QString number)
        : m_number(std::move(number))
    {
        setFixedSize(diameter, diameter);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(ViewColors::accent());
        painter.drawEllipse(QRectF(rect()));
        painter.setPen(ViewColors::white());
        painter.setFont(textFont(TextStyle::caption, QFont::Bold));
        painter.drawText(rect(), Qt::AlignCenter, m_number);
    }

private:
    QString m_number;
};

}  // namespace

HelpStep::HelpStep(const QString& number, const QString& text, QWidget* parent)
    : QWidget(parent)
    , m_number(number)
    , m_text(text)
{
    auto* label = new StyledLabel(text, textFont(TextStyle::body), ViewColors::primary, StyledLabel::Wrap::words);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    layout->addWidget(new NumberDisc(number), 0, Qt::AlignTop);
    layout->addWidget(label, 1);
    setAccessibleName(number + QStringLiteral(". ") + text);
}

}  // namespace plumcrest::views
