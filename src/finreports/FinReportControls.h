// Controls and selections the account-analysis and final-accounts report forms share: the date
// frame, the frame of all or picked parties, the multiple-selection dialog's picks, and those picks
// as a condition of a work-table fill (names bound as parameters, never spliced into SQL).
#pragma once

#include "finreports/ReportControls.h" // ClearOption

#include <QString>
#include <QStringList>
#include <QVariantList>

class DTPicker;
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

// The names picked in the multiple-selection dialog: SelectedNames(1..SelectedCount), or the second
// set (SelectedNames2, SelectedCount2).
QStringList PickedNames(bool secondSet = false);
// True when the dialog's mode was "Selected" (the picks are wanted), false for "NotSelected".
bool PicksSelected(bool secondSet = false);

// The picks as a condition on a name column of a fill's query: "column IN (?, ?)" when the picks
// are wanted, "column NOT IN (?, ?)" otherwise, with the names as the parameters.
struct NameCondition
{
    QString Sql;
    QVariantList Params;
};
NameCondition PickedNamesCondition(const QString& column);
