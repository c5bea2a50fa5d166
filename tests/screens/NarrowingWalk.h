// The program with a company of two sides (support/TwoSides.h), for walks that give each name box
// and option of a report form a name or a choice and read what its report prints: the boxes are
// found on the forms (each data combo under each option of its frame, each "&Selective ..."
// button with its multiple-selection dialog, each "..." button with its pick list), and every
// name is given as a user gives it, every report run by its "&Reports" button.
#pragma once

#include "MainWindowFixture.h"

#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

struct LaidOutReport;

// How a box takes a name.
enum class BoxKind
{
    Combo,     // typed into a data combo
    Selection, // ticked in the multiple-selection dialog its button opens
    PickList,  // picked in the pick list its "..." button opens
};

// A name box of a form, with the option that chooses its list ("" for its only list).
struct NameBox
{
    QString Name;
    QString Option;
    BoxKind Kind;

    QString Describe() const { return Option.isEmpty() ? Name : Name + u'/' + Option; }
};

// What a form needs before its report runs at all, besides a name in its boxes: options chosen
// and texts typed into its boxes, in that order.
struct FormNeeds
{
    std::vector<std::pair<QString, QString>> Typed;
    QStringList Chosen;
};

// The texts a report prints of its records: every line but the page's header and footer, the
// column captions and the report's own header and footer.
QString PrintedRecords(const LaidOutReport& report);
// Whether the texts hold a line of either side.
bool HoldsASide(const QString& records);

class NarrowingWalk : public MainWindowFixture
{
protected:
    void SetUp() override;

    // The outcome of one press of "&Reports".
    struct Run
    {
        bool Printed = false; // a preview was shown
        QString Records;      // PrintedRecords of the report shown
        QStringList Prompts;  // the boxes shown meanwhile
        bool BoxShut = false; // the options chosen hid or disabled the box: no run
    };

    // "&Reports" pressed and the preview read and closed; questions take their first button.
    static Run PressAndRead(Form& form);

    // The form opened afresh as a user opens it, given what it needs, then the options clicked in
    // turn (empty ones left out). Null when it did not open.
    static Form* Open(const QString& name, const FormNeeds& needs, const QStringList& options);

    // The form's name boxes as it shows them.
    static std::vector<NameBox> NameBoxes(Form& form);
    // The options a user may choose besides the box's own (those of its frame) and those chosen
    // already.
    static QStringList OtherOptions(Form& form, const NameBox& box);

    // The names the box offers that hold the side's word, as the form shows them (a combo's
    // items, the rows of the dialog or of the pick list); the box's option is chosen already.
    static QStringList NamesOfSide(Form& form, const NameBox& box, const QString& word);
    // The name given to the box as a user gives it.
    static void GiveName(Form& form, const NameBox& box, const QString& name);

    // The report of the form opened afresh with its needs, the box's option and `option` chosen
    // and `name` in the box (none: the box as the form opened); no run when the options shut the
    // box. A report refused for a box left empty runs again with each other empty combo given
    // the first name of the side `word`.
    static Run Report(const QString& formName, const FormNeeds& needs, const NameBox& box,
                      const QString& option, const QString& name, const QString& word);
};
