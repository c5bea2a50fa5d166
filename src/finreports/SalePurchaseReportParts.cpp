#include "finreports/SalePurchaseReportParts.h"

#include "platform/system/RegionalFormats.h"
#include "platform/ui/DTPicker.h"
#include "shell/globals/Company.h"
#include "shell/globals/Results.h"

#include <QBoxLayout>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

QGroupBox* AddFrame(QWidget* parent, QBoxLayout* into, const QString& caption)
{
    auto* frame = new QGroupBox(caption, parent);
    new QVBoxLayout(frame);
    into->addWidget(frame);
    return frame;
}

QRadioButton* AddOption(QGroupBox* frame, const QString& name, const QString& caption)
{
    auto* option = new QRadioButton(caption, frame);
    option->setObjectName(name);
    frame->layout()->addWidget(option);
    return option;
}

DTPicker* AddDate(QGroupBox* frame, const QString& name, const QString& caption)
{
    auto* row = new QWidget(frame);
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->addWidget(new QLabel(caption, row));
    auto* picker = new DTPicker(row);
    picker->setObjectName(name);
    line->addWidget(picker, 1);
    frame->layout()->addWidget(row);
    return picker;
}

QLabel* AddTitle(QWidget* parent, QBoxLayout* into, const QString& text)
{
    auto* title = new QLabel(text, parent);
    title->setObjectName(QStringLiteral("lblTitle"));
    into->addWidget(title);
    return title;
}

void ClearOption(QRadioButton* option)
{
    const bool exclusive = option->autoExclusive();
    option->setAutoExclusive(false);
    option->setChecked(false);
    option->setAutoExclusive(exclusive);
}

void CheckDatesInYear(QString& message, const QDate& from, const QDate& to)
{
    const auto outside = [](const QDate& d) { return d < YearStartDate || d > YearEndDate; };
    if (outside(from))
        message += QStringLiteral("Date (From) Out Of Range...") + MsgLineBreak;
    if (outside(to))
        message += QStringLiteral("Date (To) Out Of Range...") + MsgLineBreak;
}

void CheckDateOrder(QString& message, const QDate& from, const QDate& to, bool lineBreak)
{
    if (to < from)
        message += QStringLiteral("(To Date) cannot be Lesser than (From Date)...") +
                   (lineBreak ? MsgLineBreak : QString());
}

QString PeriodText(const QDate& from, const QDate& to)
{
    return QStringLiteral("From %1 to %2").arg(FormatDate(from), FormatDate(to));
}
