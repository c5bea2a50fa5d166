// Pieces the sale and purchase report forms share: their frames, options and date pickers made by
// name, the date checks of their validations, and the dates as their sub-headers print them.
#pragma once

#include "finreports/ReportControls.h" // ClearOption

#include <QDate>
#include <QString>

class DTPicker;
class QBoxLayout;
class QGroupBox;
class QLabel;
class QRadioButton;
class QWidget;

// A titled frame with a vertical layout, added to `into`.
QGroupBox* AddFrame(QWidget* parent, QBoxLayout* into, const QString& caption);
// An option button of a frame.
QRadioButton* AddOption(QGroupBox* frame, const QString& name, const QString& caption);
// A date picker with its caption ("From :") in a frame.
DTPicker* AddDate(QGroupBox* frame, const QString& name, const QString& caption);
// The form's title label.
QLabel* AddTitle(QWidget* parent, QBoxLayout* into, const QString& text);

// The frame "Purchase / General Purchase" of the tax reports and the type test of its choice.
struct PurchaseChoice
{
    QGroupBox* Frame;
    QRadioButton* OnlyPurchase;
    QRadioButton* OnlyGenPurchase;
    QRadioButton* Both;

    // "<column> = 'PUR' AND ", "<column> = 'GPR' AND " or, for both, "<column> IN ('PUR', 'GPR')
    // AND ": returns are no purchases.
    QString TypeTerm(const QString& column) const;
};
PurchaseChoice AddPurchaseChoice(QWidget* parent, QBoxLayout* into);

// "Date (From) Out Of Range..." and "Date (To) Out Of Range...", each followed by MsgLineBreak,
// for dates outside the open year.
void CheckDatesInYear(QString& message, const QDate& from, const QDate& to);
// "(To Date) cannot be Lesser than (From Date)...", followed by MsgLineBreak when lineBreak.
void CheckDateOrder(QString& message, const QDate& from, const QDate& to, bool lineBreak);

// "(From 01-Apr-10 to 30-Apr-10)" and "From 01-Apr-10 to 30-Apr-10" in the short date format.
QString PeriodText(const QDate& from, const QDate& to);
