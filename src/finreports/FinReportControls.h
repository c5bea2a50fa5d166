// Frames the account-analysis and final-accounts report forms are built of: the date frame, the
// frame of an "all" option beside its Select button, and a row of option buttons.
#pragma once

#include "finreports/ReportControls.h" // ClearOption

#include <QString>
#include <initializer_list>
#include <utility>

struct ReportFormOptions;
class DTPicker;
class Form;
class QGroupBox;
class QPushButton;
class QRadioButton;
class QWidget;

// Frame "Select Date" with dtFrom ("From :") and dtTo ("To :"); either may be left out by
// passing nullptr for its slot.
QGroupBox* DateFrame(QWidget* parent, const QString& caption, DTPicker** from, DTPicker** to,
                     const QString& toLabel = QStringLiteral("To :"));

// A frame of an option and a button side by side ("All Parties" and "&Selective Parties").
QGroupBox* OptionAndButtonFrame(QWidget* parent, const QString& frameName, const QString& caption,
                                QRadioButton** option, const QString& optionName,
                                const QString& optionCaption, QPushButton** button,
                                const QString& buttonName, const QString& buttonCaption);

// A frame of option buttons laid out in a row, named and captioned in pairs.
QGroupBox* OptionsFrame(QWidget* parent, const QString& caption,
                        std::initializer_list<std::pair<QRadioButton**, const char*>> options,
                        std::initializer_list<const char*> captions);

// The report-form options of a report over a period of the year (dtFrom to dtTo), as the analysis
// reports word a To date before the From date; `workTableFlag` "" for a report without one.
ReportFormOptions PeriodReportOptions(DTPicker* from, DTPicker* to, const QString& workTableFlag);

// The Select button of a frame of all or picked parties: taking the focus clears "All", a click
// shows the multiple-selection dialog.
void SelectivePartyButton(Form& form, QRadioButton* allParties, QPushButton* select);
