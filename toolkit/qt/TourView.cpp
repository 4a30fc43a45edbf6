// The tour's panel in the core's columns (Tour.h). At the summary its text
// takes the first two.
#include "qt/TourView.h"

#include "TextLayout.h"
#include "qt/Convert.h"
#include "qt/Fonts.h"

#include <QAccessible>
#include <QApplication>
#include <QButtonGroup>
#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>
#include <initializer_list>
#include <string_view>

namespace {

QLabel* wrappedLabel(QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setTextFormat(Qt::PlainText);
    return label;
}

// A radio button's text does not wrap by itself: its lines are broken as a
// wrapped label's, to fit `width`.
QString wrapped(const std::string& text, const FontSpec& face, int pixelSize, int width)
{
    QStringList lines;
    for (const std::string_view line : wrapLines(text, width, face, pixelSize, qtTextMeasure()))
        lines << QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size()));
    return lines.join(QLatin1Char('\n'));
}

} // namespace

TourView::TourView(Lesson& lesson, QWidget* parent)
    : QWidget(parent)
    , m_lesson(lesson)
    , m_heading(new QLabel(this))
    , m_text(wrappedLabel(this))
    , m_questionText(wrappedLabel(this))
    , m_question(new QGroupBox(this))
    , m_answerRows(new QVBoxLayout(m_question))
    , m_answers(new QButtonGroup(this))
    , m_feedback(wrappedLabel(this))
    , m_next(new QPushButton(this))
    , m_leave(new QPushButton(this))
{
    setAutoFillBackground(false);  // the form's own colour shows through
    setObjectName(QStringLiteral("tour"));
    m_heading->setObjectName(QStringLiteral("heading"));
    m_text->setObjectName(QStringLiteral("text"));
    m_questionText->setObjectName(QStringLiteral("question"));
    m_feedback->setObjectName(QStringLiteral("feedback"));
    m_next->setObjectName(QStringLiteral("next"));
    m_leave->setObjectName(QStringLiteral("leave"));
    m_heading->setTextFormat(Qt::PlainText);
    m_question->setFlat(true);
    m_question->setStyleSheet(QStringLiteral("QGroupBox { border: none; }"));
    m_answers->setExclusive(true);
    connect(m_answers, &QButtonGroup::idClicked, this,
            [this](int answer) { m_lesson.chooseTourAnswer(static_cast<std::size_t>(answer)); });
    connect(m_next, &QPushButton::clicked, this, [this] { m_lesson.nextTourStop(); });
    connect(m_leave, &QPushButton::clicked, this, [this] { m_lesson.perform(Command::Tour); });
    hide();
}

void TourView::setZoom(int zoom)
{
    m_zoom = zoom;
    if (!m_lesson.tour().shown())
        return;
    place();
    showContent(m_lesson.tourPanel());  // laid out again at the new size, with the same buttons
}

void TourView::follow()
{
    if (!m_lesson.tour().shown()) {
        hide();
        m_shown = {};
        return;
    }
    place();
    const TourPanelContent content = m_lesson.tourPanel();
    if (content != m_shown)
        showContent(content);
    show();
}

void TourView::focusFirst()
{
    if (!m_radios.empty() && m_radios.front()->isVisible())
        m_radios.front()->setFocus(Qt::TabFocusReason);
    else
        m_leave->setFocus(Qt::TabFocusReason);
}

void TourView::place()
{
    setGeometry(toQRect(m_lesson.tourBounds().scaled(m_zoom)));
}

// Each widget at its place in the band, in the lesson's lettering at the
// zoom; the texts as the lesson says them now.
void TourView::showContent(const TourPanelContent& content)
{
    // New buttons only for a new stop (or language): the focus stays on its
    // answer, and where it was in the panel it goes to the new first answer.
    const bool newStop = content.asksAnew(m_shown);
    const bool focusInside = isAncestorOf(QApplication::focusWidget());
    m_shown = content;
    const FontSpec& face = m_lesson.TourFont;
    QFont plain = fontOf(face, face.pixelSize * m_zoom);
    QFont bold = plain;
    bold.setBold(true);
    for (QWidget* widget : std::initializer_list<QWidget*>{m_text, m_feedback, m_question, m_next, m_leave})
        widget->setFont(plain);
    m_heading->setFont(bold);
    m_questionText->setFont(bold);

    const int margin = TourPanelMargin * m_zoom;
    const int gap = TourPanelGap * m_zoom;
    const int column = (width() - 2 * margin - (TourPanelColumns - 1) * gap) / TourPanelColumns;
    const int lineHeight = QFontMetrics(plain).lineSpacing();
    const bool summary = content.answers.empty();

    m_heading->setText(QString::fromStdString(content.heading));
    m_heading->setGeometry(margin, margin, width() - 2 * margin, lineHeight + 2 * m_zoom);
    const int top = m_heading->geometry().bottom() + 1 + 4 * m_zoom;
    const int bottom = height() - margin;

    // What to look at, then the question in bold; at the summary, its text.
    const QString text = QString::fromStdString(content.text);
    const QString question = QString::fromStdString(content.question);
    const int textWidth = summary ? 2 * column + gap : column;
    m_text->setText(text);
    const int textHeight = m_text->heightForWidth(textWidth);
    m_text->setGeometry(margin, top, textWidth, textHeight);
    m_questionText->setText(question);
    m_questionText->setGeometry(margin, top + textHeight + 6 * m_zoom, column,
                                m_questionText->heightForWidth(column));
    m_questionText->setVisible(!summary);
    m_question->setVisible(!summary);
    if (!summary) {
        if (newStop) {
            m_question->setAccessibleName(question);
            setAnswers(content.answers);
        }
        m_question->setGeometry(margin + column + gap, top, column, bottom - top);
        layOutAnswers();
    }

    // The feedback, and the buttons at the foot of the last column.
    const int third = margin + 2 * (column + gap);
    m_feedback->setText(QString::fromStdString(content.feedback));
    QPalette colours = m_feedback->palette();
    colours.setColor(QPalette::WindowText,
                     summary ? Qt::black : toQColor(content.right ? TourRightColour : TourHintColour));
    m_feedback->setPalette(colours);
    m_next->setText(QString::fromStdString(content.next));
    m_next->setVisible(!content.next.empty());
    m_next->setEnabled(content.nextEnabled);
    m_leave->setText(QString::fromStdString(content.leave));
    const int buttonHeight = m_leave->sizeHint().height();
    const int buttonsTop = bottom - buttonHeight;
    int right = width() - margin;
    for (QPushButton* button : {m_leave, m_next}) {
        if (button->isHidden())
            continue;
        const int buttonWidth = button->sizeHint().width();
        button->setGeometry(right - buttonWidth, buttonsTop, buttonWidth, buttonHeight);
        right -= buttonWidth + 4 * m_zoom;
    }
    m_feedback->setGeometry(third, top, column, buttonsTop - 4 * m_zoom - top);
    if (newStop && focusInside)
        focusFirst();
}

// One radio button an answer, in a new group: a new stop starts unanswered.
void TourView::setAnswers(const std::vector<std::string>& answers)
{
    for (QRadioButton* radio : m_radios) {
        m_answers->removeButton(radio);
        delete radio;
    }
    m_radios.clear();
    while (QLayoutItem* item = m_answerRows->takeAt(0))
        delete item;
    for (std::size_t i = 0; i < answers.size(); ++i) {
        auto* radio = new QRadioButton(m_question);
        m_answers->addButton(radio, static_cast<int>(i));
        m_answerRows->addWidget(radio);
        radio->installEventFilter(this);
        radio->show();  // at once: the keyboard may go to it before the next event
        m_radios.push_back(radio);
    }
    m_answerRows->addStretch();
    // Tab goes from the answers to Next, then to End the tour.
    if (!m_radios.empty())
        setTabOrder(m_radios.back(), m_next);
    setTabOrder(m_next, m_leave);
}

// The arrows choose, as in any group of radio buttons, also where none is
// chosen yet (Qt's own only move the focus then), and go round at the ends.
bool TourView::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    const int step = key == Qt::Key_Down || key == Qt::Key_Right ? 1 : key == Qt::Key_Up || key == Qt::Key_Left ? -1 : 0;
    const auto at = std::find(m_radios.begin(), m_radios.end(), watched);
    if (step == 0 || at == m_radios.end())
        return false;
    const auto count = static_cast<std::ptrdiff_t>(m_radios.size());
    QRadioButton* target = m_radios[static_cast<std::size_t>(((at - m_radios.begin()) + step + count) % count)];
    target->setFocus(step > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    target->click();
    return true;
}

// Each answer broken into lines that fit the column, the one chosen
// checked; a screen reader hears the feedback as the chosen answer's new
// name, where the focus is.
void TourView::layOutAnswers()
{
    m_answerRows->setContentsMargins(0, 0, 0, 0);
    m_answerRows->setSpacing(4 * m_zoom);
    const QStyle* style = m_question->style();
    const int indicator = style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth)
        + style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing) + 4 * m_zoom;
    const FontSpec& face = m_lesson.TourFont;
    for (std::size_t i = 0; i < m_radios.size(); ++i) {
        QRadioButton* radio = m_radios[i];
        const QString answer = QString::fromStdString(m_shown.answers[i]);
        radio->setFont(m_question->font());
        radio->setText(wrapped(m_shown.answers[i], face, face.pixelSize * m_zoom, m_question->width() - indicator));
        const bool chosen = m_shown.chosen == i;
        const QString name = chosen ? answer + QStringLiteral(" ") + QString::fromStdString(m_shown.feedback) : answer;
        if (radio->accessibleName() != name) {
            radio->setAccessibleName(name);
            QAccessibleEvent event(radio, QAccessible::NameChanged);
            QAccessible::updateAccessibility(&event);
        }
        // A new stop has new buttons, none checked; an answer once chosen
        // stays chosen until another is.
        if (chosen && !radio->isChecked()) {
            const QSignalBlocker quiet(m_answers);
            radio->setChecked(true);
        }
    }
}
