/*
 * Assembles the controls of report forms and turns their choices and dates into SQL text,
 * validation messages and sub-header text. AddFrame gives a frame the layout that AddOption and
 * AddDate then fill, so those two need a frame that already has one. The date checks append to a
 * message string, which lets a form run them in turn and gather the results. The year's bounds are
 * shared globals and must be set before CheckDatesInYear runs.
 */
#include "finreports/SalePurchaseReportParts.h"

#include "platform/system/RegionalFormats.h"
#include "platform/ui/DTPicker.h"
#include "shell/globals/Company.h"
#include "shell/globals/Results.h"

#include <QBoxLayout>
#include <QButtonGroup>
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
    // The frame's own layout is vertical, so label and picker share a row widget. Zero margins
    // line the row up with the options, and the stretch of 1 gives the picker the spare width.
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

PurchaseChoice AddPurchaseChoice(QWidget* parent, QBoxLayout* into)
{
    // The struct only points at widgets that belong to their Qt parents, so it must not be used
    // after they are gone. No option is checked here.
    PurchaseChoice choice;
    choice.Frame = AddFrame(parent, into, QStringLiteral("Purchase / General Purchase"));
    choice.Frame->setObjectName(QStringLiteral("FramePurGenPur"));
    choice.OnlyPurchase = AddOption(choice.Frame, QStringLiteral("optOnlyPurchase"),
                                    QStringLiteral("&Only Purhcase"));
    choice.OnlyGenPurchase = AddOption(choice.Frame, QStringLiteral("optOnlyGenPurchase"),
                                       QStringLiteral("&General Purchase"));
    choice.Both =
        AddOption(choice.Frame, QStringLiteral("optPurGenPurBoth"), QStringLiteral("&Both"));
    return choice;
}

QString PurchaseChoice::TypeTerm(const QString& column) const
{
    if (OnlyPurchase->isChecked())
        return column + QStringLiteral(" = 'PUR' AND ");
    if (OnlyGenPurchase->isChecked())
        return column + QStringLiteral(" = 'GPR' AND ");
    // Also reached when no option is checked. The trailing AND means that the caller must add
    // another condition after the term.
    return column + QStringLiteral(" IN ('PUR', 'GPR') AND ");
}

void CheckDatesInYear(QString& message, const QDate& from, const QDate& to)
{
    // The first and last day of the year both count as inside.
    const auto outside = [](const QDate& d) { return d < YearStartDate || d > YearEndDate; };
    if (outside(from))
        message += QStringLiteral("Date (From) Out Of Range...") + MsgLineBreak;
    if (outside(to))
        message += QStringLiteral("Date (To) Out Of Range...") + MsgLineBreak;
}

void CheckDateOrder(QString& message, const QDate& from, const QDate& to, bool lineBreak)
{
    // Equal dates pass, so a period of one day is allowed.
    if (to < from)
        message += QStringLiteral("(To Date) cannot be Lesser than (From Date)...") +
                   (lineBreak ? MsgLineBreak : QString());
}

QString PeriodText(const QDate& from, const QDate& to)
{
    return QStringLiteral("From %1 to %2").arg(FormatDate(from), FormatDate(to));
}
