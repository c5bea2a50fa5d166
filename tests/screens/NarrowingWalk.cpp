/*
 * Runs report forms the way a user does and reads back what they print, so that a report narrowed
 * to one name can be compared with one that is not. The set-up logs in and writes rows for two
 * sides, each known by a word its names carry. On an open form the walk finds the boxes that take
 * a name, the options beside and around them, and the names each box offers for a side. A report
 * run then opens the form afresh, sets options and name, presses the report button, reads the
 * preview and closes the form again.
 */
#include "NarrowingWalk.h"

#include "platform/report/ReportLayout.h"
#include "platform/report/ReportPreview.h"
#include "platform/ui/DataCombo.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/Modal.h"
#include "shell/globals/Connections.h"
#include "shell/lookup/frmHelp.h"
#include "support/FormDriver.h"
#include "support/PickList.h"
#include "support/ReportFiles.h"
#include "support/TwoSides.h"

#include <QDialog>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

// Kinds not listed in the switch count as records. Headers, footers and captions are left out, so
// a side's word printed only there does not pass for a record of that side.
QString PrintedRecords(const LaidOutReport& report)
{
    QStringList texts;
    for (const LaidOutPage& page : report.pages)
        for (const LaidOutLine& line : page.lines)
            switch (line.kind) {
            case ReportLineKind::PageHeader:
            case ReportLineKind::PageFooter:
            case ReportLineKind::ColumnCaptions:
            case ReportLineKind::ReportHeader:
            case ReportLineKind::ReportFooter:
                break;
            default:
                texts << line.Text();
            }
    return texts.join(u'\n');
}

bool HoldsASide(const QString& records)
{
    return std::any_of(TwoSides().begin(), TwoSides().end(),
                       [&](const Side& side) { return records.contains(side.Word); });
}

void NarrowingWalk::SetUp()
{
    MainWindowFixture::SetUp();
    InstallReportFiles(Home());
    LogIn();
    // Needs the company connection, so it comes after the login. Today's date lies in the
    // company's year because LogIn was given no other start.
    WriteTwoSides(*CompanyConnection, QDate::currentDate());
}

NarrowingWalk::Run NarrowingWalk::PressAndRead(Form& form)
{
    Run run;
    // The handler writes into the local `run`, so the earlier one has to be back before this
    // method returns.
    const BoxHandler before =
        AnswerEveryBoxAsOffered([&](const ShownBox& box) { run.Prompts << box.prompt; });
    PressReports(form);
    SetBoxHandler(before);
    if (ReportPreview* preview = ShownPreview()) {
        run.Printed = true;
        // Read before the previews are closed, as the report belongs to the preview.
        run.Records = PrintedRecords(preview->Report());
    }
    ClosePreviews();
    return run;
}

// The form's own needs come first and the options under test last, so these have the final say in
// a shared group. The caller closes the form.
Form* NarrowingWalk::Open(const QString& name, const FormNeeds& needs, const QStringList& options)
{
    Form* form = OpenAsAUserDoes(name);
    ProcessEvents();
    if (!form)
        return nullptr;
    for (const QString& option : needs.Chosen)
        Click(*form, option);
    for (const auto& [box, text] : needs.Typed)
        Retype(*form, box, text);
    for (const QString& option : options)
        if (!option.isEmpty())
            Click(*form, option);
    return form;
}

std::vector<NameBox> NarrowingWalk::NameBoxes(Form& form)
{
    std::vector<NameBox> boxes;
    for (DataCombo* combo : form.findChildren<DataCombo*>()) {
        if (!combo->isVisible() || !combo->isEnabled())
            continue;
        QStringList options;
        for (QRadioButton* option : combo->parentWidget()->findChildren<QRadioButton*>(
                 QString(), Qt::FindDirectChildrenOnly))
            if (option->isVisible())
                options << option->objectName();
        // One empty entry keeps a combo without option buttons in the list. A combo beside two
        // visible options gives two boxes, one without any gives a single box with an empty
        // option.
        if (options.isEmpty())
            options << QString();
        for (const QString& option : options)
            boxes.push_back({combo->objectName(), option, BoxKind::Combo});
    }
    for (QPushButton* button : form.findChildren<QPushButton*>()) {
        const QString name = button->objectName();
        if (!button->isVisible())
            continue;
        // Tested before the shorter "cmdSelect", which also begins this name.
        if (name.startsWith(QLatin1String("cmdSelective")))
            boxes.push_back({name, {}, BoxKind::Selection});
        else if (name.startsWith(QLatin1String("cmdSelect")) && button->text() == "...")
            boxes.push_back({name, {}, BoxKind::PickList});
    }
    return boxes;
}

QStringList NarrowingWalk::OtherOptions(Form& form, const NameBox& box)
{
    const QWidget* own = Control(form, box.Name).parentWidget();
    QStringList options;
    // The box's own group is left out because its option is part of the box; a checked option is
    // already in force.
    for (QRadioButton* option : form.findChildren<QRadioButton*>())
        if (option->parentWidget() != own && option->isVisible() && option->isEnabled() &&
            !option->isChecked())
            options << option->objectName();
    return options;
}

QStringList NarrowingWalk::NamesOfSide(Form& form, const NameBox& box, const QString& word)
{
    QStringList names;
    if (box.Kind == BoxKind::Combo) {
        // The names the list shows when the user opens it.
        for (const QString& name : OpenedList(Control<DataCombo>(form, box.Name)))
            if (name.contains(word))
                names << name;
    } else if (box.Kind == BoxKind::Selection) {
        // Set before the click, since the dialog is answered from inside it. Rejecting the dialog
        // lets the click return with nothing chosen.
        const ModalHandler before = SetModalHandler([&](QDialog& dialog) {
            auto& list = Control<QListWidget>(dialog, QStringLiteral("List1"));
            for (int i = 0; i < list.count(); ++i)
                if (list.item(i)->text().contains(word))
                    names << list.item(i)->text();
            dialog.reject();
        });
        Click(form, box.Name);
        SetModalHandler(before);
    } else {
        Click(form, box.Name);
        ProcessEvents();
        if (frmHelp::IsLoaded()) {
            auto& grid = Control<FlexGrid>(frmHelp::Get(), QStringLiteral("MSHFlexGrid1"));
            // Starts below the fixed heading rows; the names stand in column 0.
            for (int row = grid.FixedRows(); row < grid.Rows(); ++row)
                if (grid.TextMatrix(row, 0).contains(word))
                    names << grid.TextMatrix(row, 0);
            frmHelp::Get().UnloadWithoutAsking();
            ProcessEvents();
        }
    }
    return names;
}

void NarrowingWalk::GiveName(Form& form, const NameBox& box, const QString& name)
{
    if (box.Kind == BoxKind::Combo) {
        Retype(form, box.Name, name);
    } else if (box.Kind == BoxKind::Selection) {
        const ModalHandler before = SetModalHandler([&](QDialog& dialog) {
            auto& list = Control<QListWidget>(dialog, QStringLiteral("List1"));
            // Only an exact match is selected, so a longer name containing this one stays out.
            for (QListWidgetItem* item : list.findItems(name, Qt::MatchExactly))
                item->setSelected(true);
            Click(dialog, QStringLiteral("cmdExit"));
        });
        Click(form, box.Name);
        SetModalHandler(before);
    } else {
        Click(form, box.Name);
        ProcessEvents();
        PickFromHelp(name);
    }
}

NarrowingWalk::Run NarrowingWalk::Report(const QString& formName, const FormNeeds& needs,
                                         const NameBox& box, const QString& option,
                                         const QString& name, const QString& word)
{
    Form* form = Open(formName, needs, {box.Option, option});
    if (!form)
        return {};
    if (!name.isEmpty()) {
        // The options just clicked can hide or disable the box. That is reported as BoxShut, apart
        // from the empty Run of a form that did not open.
        const QWidget& control = Control(*form, box.Name);
        if (!control.isVisible() || !control.isEnabled()) {
            CloseForm(form, formName);
            Run none;
            none.BoxShut = true;
            return none;
        }
        GiveName(*form, box, name);
    }
    Run run = PressAndRead(*form);
    // A form that printed nothing but showed a box may want another name too. Each other empty
    // combo gets its first name with the same word, and the report is pressed once more; with no
    // such name the first result stands.
    if (!run.Printed && !run.Prompts.isEmpty() && !word.isEmpty()) {
        bool given = false;
        for (DataCombo* other : form->findChildren<DataCombo*>()) {
            if (other->objectName() == box.Name || !other->isVisible() || !other->isEnabled() ||
                !other->Text().isEmpty())
                continue;
            for (const QString& name : OpenedList(*other))
                if (name.contains(word)) {
                    Retype(*form, other->objectName(), name);
                    given = true;
                    // Leaves only the list of names, so the next empty combo is filled as well.
                    break;
                }
        }
        if (given)
            run = PressAndRead(*form);
    }
    CloseForm(form, formName);
    return run;
}
