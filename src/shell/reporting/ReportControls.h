// The controls a report form is made of, one builder each: its title, frames of options (one
// under another or in a row), an option, a frame of From and To dates, a captioned date, an "all"
// option beside its Select button; with the option that clears without choosing another, the
// period options and date checks of a report over part of the year, and the period as a
// sub-header prints it. Every builder names what it makes (the name tests and event hookups find
// it by) and adds it to `into` when one is given; a form passes nullptr to place it itself.
#pragma once

#include <QString>
#include <initializer_list>

struct ReportFormOptions;
enum class PeriodCheck;
class DTPicker;
class Form;
class QDate;
class QGroupBox;
class QLabel;
class QLayout;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

// The form's title label, lblTitle.
QLabel* TitleLabel(QWidget* form, QLayout* into, const QString& text = {});

// A frame whose controls stand one under another; `name` "" leaves it unnamed.
QGroupBox* Frame(QWidget* parent, QLayout* into, const QString& caption, const QString& name = {});
// A frame whose controls stand in a row.
QGroupBox* RowFrame(QWidget* parent, QLayout* into, const QString& caption,
                    const QString& name = {});

// An option button named `name`, added to the frame's layout; pressed again it stays selected,
// also alone in its frame (OptionButton).
QRadioButton* Option(QGroupBox* frame, const QString& name, const QString& caption);

// One option of an options frame: where the form keeps it, its name and caption.
struct OptionItem
{
    QRadioButton** Slot;
    const char* Name;
    const char* Caption;
};
// A frame of option buttons in a row ("Yes" / "No").
QGroupBox* OptionsFrame(QWidget* parent, QLayout* into, const QString& caption,
                        std::initializer_list<OptionItem> options, const QString& name = {});

// Frame of dtFrom ("From :") and dtTo (`toLabel`), a row each; either may be left out by passing
// nullptr for its slot.
QGroupBox* DateFrame(QWidget* parent, QLayout* into, const QString& caption, DTPicker** from,
                     DTPicker** to, const QString& toLabel = QStringLiteral("To :"));
// A frame whose controls stand in captioned rows ("Code :", "Name :").
QGroupBox* RowsFrame(QWidget* parent, QLayout* into, const QString& caption,
                     const QString& name = {});
// The code and name of a pick in a rows frame: rows "Code :" and "Name :", both boxes filled by the
// pick list only (read-only), the "..." button that opens the list beside the name, and a "Clear"
// button after it when the form has one (Clear nullptr: none).
struct PickRowBoxes
{
    QLineEdit** Code;
    const char* CodeName;
    QLineEdit** Name;
    const char* NameName;
    QPushButton** Select;
    const char* SelectName;
    QPushButton** Clear = nullptr;
    const char* ClearName = nullptr;
};
void PickRows(QGroupBox* frame, const PickRowBoxes& boxes);

// A date of a date frame out of sight with its caption (a report as on one date keeps dtFrom).
void HideDate(DTPicker* date);
// A date picker beside its caption ("From :") on a row of its own in a frame.
DTPicker* DatePicker(QGroupBox* frame, const QString& name, const QString& caption);

// An "all" option beside its Select button in a frame ("All Parties" and "&Selective Parties").
struct OptionAndSelect
{
    QRadioButton** Option;
    const char* OptionName;
    const char* OptionCaption;
    QPushButton** Select;
    const char* SelectName;
    const char* SelectCaption;
};
QGroupBox* OptionAndSelectFrame(QWidget* parent, QLayout* into, const QString& name,
                                const QString& caption, const OptionAndSelect& controls);
// The Select button beside an "all" option: a click (the choice of picked names in place of
// "all") clears "all" and shows the multiple-selection dialog; the focus passing over the button,
// as Tab does on its way to the options after it, clears nothing. A choice is cleared by choosing
// its alternative, never by passing it.
void SelectButton(Form& form, QRadioButton* all, QPushButton* select);

// An option button without its value: the frame's other options (or its button group's) stay as
// they are.
void ClearOption(QRadioButton* option);
void DisableAndClear(QRadioButton* option);

// The report-form options of a report over a period (dtFrom to dtTo, checked as `check` says),
// as the analysis reports word a To date before the From date; `workTableFlag` "" for a report
// without one.
ReportFormOptions PeriodReportOptions(DTPicker* from, DTPicker* to, PeriodCheck check,
                                      const QString& workTableFlag);

// Today, as a report whose period runs from the year's first day to today opens its To date:
// the year's first day while the year has not begun (the next year's company, made at the year
// end), so that the period never opens ending before it begins.
QDate TodayNotBeforeTheYear();

// "Date (From) Out Of Range..." and "Date (To) Out Of Range...", each followed by MsgLineBreak,
// for dates outside the open year.
void CheckDatesInYear(QString& message, const QDate& from, const QDate& to);
// "(To Date) cannot be Lesser than (From Date)...", followed by MsgLineBreak when lineBreak.
void CheckDateOrder(QString& message, const QDate& from, const QDate& to, bool lineBreak);

// "From 01-Apr-10 to 30-Apr-10" in the short date format.
QString PeriodText(const QDate& from, const QDate& to);
