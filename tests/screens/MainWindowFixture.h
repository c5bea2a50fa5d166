// The program as a user starts it: the main window at 1024 x 768 (less its title bar, as a window
// manager leaves it), the company list, and with LogIn a weaving company opened through it. Forms
// open as their first menu leaf opens them.
#pragma once

#include "support/BoxScript.h"
#include "support/ProgramFolderFixture.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class Form;
class RecordEntryForm;
class ReportPreview;

class MainWindowFixture : public ProgramFolderFixture
{
protected:
    void SetUp() override;
    void TearDown() override;

    // The company's year begins on `from`; the year that holds today when it is not given.
    void LogIn(const QDate& from = {});

    // Lets the window settle: layouts run, and a sliding pad stops moving.
    static void Settle(Form* form);

    // Opens the form the way its first menu leaf does, or shows it as its opener does.
    static Form* OpenAsAUserDoes(const QString& name);
    // The form the menu leaf of that name opens, settled and active; null when it opened none.
    static Form* OpenByLeaf(const QString& leafName);

    // The form opened in a company of the type `companyType` (a form of another type, or one the
    // type shows otherwise) as the menu leaf named `leaf` opens it there, or as OpenAsAUserDoes
    // opens it when `leaf` is null; settled and active. Null when it did not open. The company's
    // own type is back for TearDown.
    Form* OpenInACompanyOf(const char* companyType, const char* form, const char* leaf);

    // One credit bill "A-1" of the year's first day, 1000.00 to the party RAMA TEXTILES (101),
    // saved as the sale form saves it.
    static void SaveASaleBill();
    // The sale form opened as its leaf opens it over that bill, which it shows.
    static Form* OpenSaleOverASavedBill();

    // "Company Setting" chosen from its menu and the one company picked from its list, as the
    // keys do it; the settings form, or null when it did not open.
    static Form* OpenCompanySetting();

    // One cash receipt of 500.00 from that party on the year's first day, "R-1", "ON ACCOUNT",
    // posted and stored as the cash receipt form posts and stores it (the party's row first).
    static void SaveACashReceipt();

    // On the profit and loss statement: the party picked as the one partner, 100 % typed into
    // the share box and "Accept Share" pressed, so that its report runs.
    static void ShareTheProfitWithTheParty(Form& form);

    // Every report form of the directory, opened as a user opens it, its "&Reports" pressed by
    // the space bar (questions before a report take their first button, input boxes what they
    // offer; the profit and loss gets its share first); `shown` is called with each preview that
    // opens, which is closed after it if still open. The names of the forms whose preview opened.
    static QStringList
    RunEveryReport(const std::function<void(const QString& name, ReportPreview& preview)>& shown);

    // The same walk with more than one press of "&Reports" on each form: each entry of `presses`
    // acts on the form (a date typed, an option chosen) and "&Reports" is pressed after it;
    // `box` gets each box a press shows, with the index of its press.
    struct ReportPresses
    {
        std::vector<std::function<void(const QString& name, Form& form)>> presses;
        std::function<void(const QString& name, int press, const ShownBox& box)> box;
        std::function<void(const QString& name, ReportPreview& preview)> shown;
    };
    static QStringList RunEveryReport(const ReportPresses& walk);

    // Every layout the report forms offer, each form opened as a user opens it: "&Reports" is
    // pressed as the form opens, then once for each other option of each group of option buttons
    // (the other groups as the form opened them), and all of that again under each option of
    // the form's report type ("&Detailed", "&Summary"). Questions and input boxes are answered as
    // RunEveryReport answers them. `shown` gets each preview that opens with the options chosen
    // ("optSummary optPartyWise"; empty as the form opened); the preview is closed after it.
    // The number of previews that opened.
    using LayoutShown =
        std::function<void(const QString& name, const QString& options, ReportPreview& preview)>;
    static int RunEveryLayout(const QStringList& forms, const LayoutShown& shown);

    // The form opened as a user opens it and settled; null when it did not open or closed itself
    // once shown (the text invoice prints what its opener hands it and goes).
    static Form* OpenAndSettle(const QString& name);

    // The child windows shown over the form's window where they overlap it, top first.
    static QStringList WindowsOver(const Form* form);

    // Every form of the directory that a logged-in user can open on its own.
    static QStringList FormsToWalk();
    // Part `part` of `parts` of FormsToWalk: every parts-th form from the part-th, so that a long
    // walk runs as several tests.
    static QStringList PartOfTheForms(int part, int parts);

    // The report preview shown in the main window, null when none is.
    static ReportPreview* ShownPreview();

    static std::string Lines(const QStringList& faults);

    // Questions before a report take their first button, input boxes what they offer; `seen` gets
    // each box first. The handler it replaced.
    static BoxHandler AnswerEveryBoxAsOffered(std::function<void(const ShownBox&)> seen = {});
    // "&Reports" of the form pressed by the space bar.
    static void PressReports(Form& form);
    // Closes the previews as their Close button does; they go as the main window's event loop
    // takes them away before the next key.
    static void ClosePreviews();
    // The form's report button, when a user can press it.
    static bool CanRunReport(const Form& form);
    // Unloads a form the walk opened (the main window's own Form1 stays).
    static void CloseForm(Form* form, const QString& name);

    // `count` records of the record form's own, so that every move lands on another one: the keys
    // its key rule gives (9001 on where the user types them), its scope, the columns its filter
    // asks for, and a value of the column's kind in each other column that must hold one.
    static void SeedRecords(const RecordEntryForm& record, int count);

    // The windows a key opened over the form (a preview, a list) closed again; the shortcut pad
    // stays.
    static void CloseOthers(Form* form);
    // The pages of the form's shown tab controls (the most any of them has; 0 without tabs), and
    // a page shown on each that has it.
    static int PageCount(Form& form);
    static void ShowPage(Form& form, int page);

    // ---- A typist at the keyboard ---------------------------------------------------------------
    // A control a user types into: a box that is not only shown, a date, the remarks.
    static bool TypedInto(const QWidget* control);
    // A record button of the form's frames, or its Exit.
    static bool IsRecordButton(const QWidget* control);
    // The shown pick list takes its first row, or is skipped by Enter on its empty search box
    // when it has none.
    static void AnswerPickList(Form& form);
    // One move of Enter: from the control Enter was pressed in to the one that took the focus.
    struct EnterMove
    {
        QWidget* from;
        QWidget* to;
    };
    // Enter pressed from the control that has the focus until the record buttons are reached, the
    // focus stays or goes round: "1" typed into each empty box a user types into, the first row
    // of each pick list taken. Each move is added to `moves`.
    static void EnterWalk(Form& form, std::vector<EnterMove>& moves);

    std::unique_ptr<BoxScript> boxes;

private:
    // The company's type before OpenInACompanyOf first changed it.
    std::optional<QString> ownCompanyType_;
};
