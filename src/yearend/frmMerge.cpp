/*
 * Lets the user name an existing and a replacing entry and hands both to MergeCodes. The global
 * MergeKind, which must be set before the form loads, decides the title, the lookup list, the
 * checks and whether codes are text or numbers. Each pick comes back through TakePick, which puts
 * it on the side kept in MergeSide; the change of a name then enables Merge once both names are
 * there. Clicking Merge validates, asks and calls MergeCodes, and a failed validation disables the
 * button until a name changes. Beams go by their number alone, so for them the name boxes carry
 * everything.
 */
#include "yearend/frmMerge.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/ui/MsgBox.h"
#include "shell/forms/RecordEntryForm.h"
#include "shell/globals/Connections.h"
#include "shell/globals/Results.h"
#include "shell/globals/Selectors.h"
#include "shell/helpers/NameBox.h"
#include "shell/lookup/LookupCallback.h"
#include "shell/mainwindow/FormDirectory.h"
#include "yearend/MergeCodes.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Kind is compared with MergeKind, Title goes to the caption and heading, ListKey into
// HelpListKey. A ListKey also needs its entry in mergeHandBacks, or a pick from that list would
// not reach this form.
struct KindText
{
    const char* Kind;
    const char* Title;
    const char* ListKey;
};

const KindText kMergeKinds[] = {
    {"Accounts", "Merge Accounts", "MergeAccounts"},
    {"ItemsGroups", "Merge Items Groups", "MergeItemsGroups"},
    {"Items", "Merge Items", "MergeItems"},
    {"LoomsBeamNo", "Merge Beam No.", "MergeLoomsBeamNo"},
    {"Groups", "Merge Groups", "MergeGroups"},
    {"SalePurchaseTax", "Merge Sale / Purchase Tax", "MergeSalePurchaseTax"},
};

// The match is exact, case included. An unknown kind gives null, which the callers test: Form_Load
// then sets no title and GetCodeAndName opens no list.
const KindText* KindOf(const QString& kind)
{
    for (const KindText& k : kMergeKinds)
        if (kind == QString::fromLatin1(k.Kind))
            return &k;
    return nullptr;
}

// The lists show the name first and the code second; the beam list the beam number alone.
LookupHandBack MergePick()
{
    // One hand-back serves both sides, since the pick does not tell which button opened the list;
    // TakePick learns that from MergeSide.
    return {.Target = LoadedForm<frmMerge>(),
            .Pick =
                [](QWidget& form, const LookupPick& pick) {
                    static_cast<frmMerge&>(form).TakePick(pick.Cell(1), pick.Cell(0));
                },
            .Skip = {},
            .ListParameters = {}};
}

} // namespace

static const LookupHandBackTable mergeHandBacks{
    {"MergeAccounts", MergePick()}, {"MergeItemsGroups", MergePick()},
    {"MergeItems", MergePick()},    {"MergeLoomsBeamNo", MergePick()},
    {"MergeGroups", MergePick()},   {"MergeSalePurchaseTax", MergePick()},
};

frmMerge::frmMerge()
{
    auto* outer = new QVBoxLayout(this);
    lblTitle = new QLabel(this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    outer->addWidget(lblTitle);
    auto* names = new QGroupBox(QStringLiteral("Select Name"), this);
    auto* rows = new QFormLayout(names);
    const auto box = [names](const char* name) {
        auto* edit = new QLineEdit(names);
        edit->setObjectName(QString::fromLatin1(name));
        edit->setReadOnly(true);
        return edit;
    };
    const auto withButton = [names](QLineEdit* edit, QPushButton*& button, const char* name) {
        auto* row = new QWidget(names);
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(0, 0, 0, 0);
        button = new QPushButton(QStringLiteral("..."), row);
        button->setObjectName(QString::fromLatin1(name));
        line->addWidget(edit, 1);
        line->addWidget(button);
        return row;
    };
    txtExistingCode = box("txtExistingCode");
    txtExistingName = box("txtExistingName");
    txtReplaceCode = box("txtReplaceCode");
    txtReplaceName = box("txtReplaceName");
    ShowWholeNames(txtExistingName);
    ShowWholeNames(txtReplaceName);
    rows->addRow(QStringLiteral("Existing Code :"), txtExistingCode);
    rows->addRow(QStringLiteral("Existing Name :"),
                 withButton(txtExistingName, cmdGetExisting, "cmdGetExisting"));
    rows->addRow(QStringLiteral("Replace Code :"), txtReplaceCode);
    rows->addRow(QStringLiteral("Replace Name :"),
                 withButton(txtReplaceName, cmdGetReplace, "cmdGetReplace"));
    outer->addWidget(names);

    auto* buttons = new QHBoxLayout;
    const auto framed = [this, buttons](const char* frame, const char* name, const char* caption) {
        auto* group = new QGroupBox(QString::fromLatin1(frame), this);
        auto* line = new QHBoxLayout(group);
        auto* button = new QPushButton(QString::fromLatin1(caption), group);
        button->setObjectName(QString::fromLatin1(name));
        line->addWidget(button);
        buttons->addWidget(group);
        return button;
    };
    cmdMerge = framed("Merge", "cmdMerge", "&Merge");
    cmdExit = framed("Exit", "cmdExit", "E&xit");
    outer->addLayout(buttons);

    // The side is noted before the list opens, so that it stands when the pick comes back.
    On(cmdGetExisting).Click([this] {
        MergeSide = QStringLiteral("Existing");
        GetCodeAndName();
    });
    On(cmdGetReplace).Click([this] {
        MergeSide = QStringLiteral("Replace");
        GetCodeAndName();
    });
    On(txtExistingName).Change([this] { NamesChanged(); });
    On(txtReplaceName).Change([this] { NamesChanged(); });
    On(cmdMerge).Click([this] { cmdMerge_Click(); });
    ClosesOnClick(*cmdExit);
}

void frmMerge::Form_Load()
{
    if (const KindText* kind = KindOf(MergeKind)) {
        SetCaption(QString::fromLatin1(kind->Title));
        lblTitle->setText(QString::fromLatin1(kind->Title));
    }
    if (MergeKind == QStringLiteral("LoomsBeamNo")) {
        // The new beam number is typed.
        txtReplaceName->setReadOnly(false);
        txtReplaceName->setStyleSheet(QStringLiteral("background-color: white;"));
        cmdGetReplace->hide();
    }
    cmdMerge->setEnabled(false);
    MsgLineBreak = QStringLiteral("\r\n\n");
}

void frmMerge::GetCodeAndName()
{
    const KindText* kind = KindOf(MergeKind);
    if (!kind)
        return;
    HelpListKey = QString::fromLatin1(kind->ListKey);
    if (RecordEntryForm::ShowHelp())
        RecordEntryForm::ShowHelp()();
}

void frmMerge::TakePick(const QString& code, const QString& name)
{
    // A beam's number arrives as the name, so its code box is emptied; ValidateRecord and
    // cmdMerge_Click read the name boxes instead. For other kinds the code is filled before the
    // name, whose change may enable Merge.
    const bool beam = MergeKind == QStringLiteral("LoomsBeamNo");
    const bool existing = MergeSide == QStringLiteral("Existing");
    (existing ? txtExistingCode : txtReplaceCode)->setText(beam ? QString() : code);
    (existing ? txtExistingName : txtReplaceName)->setText(name);
}

// Only enables. Emptying a box leaves the button as it is, so code that clears or refuses the
// names has to disable it.
void frmMerge::NamesChanged()
{
    if (!txtExistingName->text().isEmpty() && !txtReplaceName->text().isEmpty())
        cmdMerge->setEnabled(true);
}

// blankExisting is for an entry that may not be merged away at all, which is therefore taken out
// of its boxes. An unfit pair stays, as changing either name is enough to go on.
void frmMerge::Refuse(const QString& message, bool blankExisting)
{
    ValidationMessage = message + MsgLineBreak;
    if (blankExisting) {
        txtExistingCode->clear();
        txtExistingName->clear();
    }
    cmdMerge->setEnabled(false);
}

bool frmMerge::ValidateRecord()
{
    ValidationMessage.clear();
    const QString existing = txtExistingCode->text().trimmed();
    const QString replace = txtReplaceCode->text().trimmed();
    const QString existingName = txtExistingName->text();
    if (MergeKind == QStringLiteral("Accounts")) {
        // Codes up to and including 100 cannot be merged away: 100 is refused, 101 passes. An
        // empty code reads as 0 and is refused by the same test.
        if (existing.toDouble() <= 100) {
            Refuse(QStringLiteral("Cannot select this Account...  ") + existingName, true);
            return false;
        }
        if (replace == existing) {
            Refuse(QStringLiteral("Existing Account cannot be same as the Replace Account..."),
                   false);
            return false;
        }
    } else if (MergeKind == QStringLiteral("Groups")) {
        // These groups cannot be the existing side, in upper or lower case: "cash" is refused like
        // "CASH".
        static const QStringList fixed{"SALE", "PURC", "CLST", "OPST", "CASH"};
        if (fixed.contains(existing, Qt::CaseInsensitive)) {
            Refuse(QStringLiteral("Cannot select this Group...  ") + existingName, true);
            return false;
        }
        if (replace == existing) {
            Refuse(QStringLiteral("Existing Group cannot be same as the Replace Group..."), false);
            return false;
        }
    } else if (MergeKind == QStringLiteral("ItemsGroups") && replace == existing) {
        Refuse(QStringLiteral("Existing Item Group cannot be same as the Replace Item Group..."),
               false);
        return false;
    } else if (MergeKind == QStringLiteral("Items") && replace == existing) {
        Refuse(QStringLiteral("Existing Item cannot be same as the Replace Item..."), false);
        return false;
    } else if (MergeKind == QStringLiteral("LoomsBeamNo")) {
        // For beams the messages are gathered instead of stopping at the first. Two blank numbers
        // are equal as well as blank and bring two messages.
        const QString oldNo = txtExistingName->text().trimmed();
        const QString newNo = txtReplaceName->text().trimmed();
        if (newNo == oldNo)
            ValidationMessage +=
                QStringLiteral("Existing Item cannot be same as the Replace Item...") +
                MsgLineBreak;
        if (oldNo.isEmpty() || newNo.isEmpty())
            ValidationMessage +=
                QStringLiteral("Existing / Replace Name cannot be Blank...") + MsgLineBreak;
        // The typed number must be new, so a beam is renumbered and not joined to another. The
        // table is looked for first, as a query on a missing one would fail.
        if (!newNo.isEmpty() &&
            CompanyConnection->TableExists(QStringLiteral("tbl_LoomsBeamEntry")) &&
            CompanyConnection->HasRow(
                QStringLiteral("SELECT BeamNo FROM tbl_LoomsBeamEntry WHERE BeamNo = ?"), {newNo}))
            ValidationMessage +=
                QStringLiteral("This Beam No. Already Exists In Beam Entry...") + MsgLineBreak;
        if (!ValidationMessage.isEmpty()) {
            cmdMerge->setEnabled(false);
            return false;
        }
    }
    return true;
}

void frmMerge::cmdMerge_Click()
{
    if (!ValidateRecord()) {
        MsgBox(ValidationMessage, vbCritical, QStringLiteral("Merge"));
        return;
    }
    const QString existingName = txtExistingName->text();
    const QString replaceName = txtReplaceName->text();
    // No is the default button, so Enter alone merges nothing.
    if (MsgBox(QStringLiteral("Please note that all the DATAS of ") + existingName +
                   QStringLiteral(" will be MERGED into ") + replaceName + u'.' + MsgLineBreak +
                   QStringLiteral("Are you sure..?"),
               vbYesNo + vbQuestion + vbDefaultButton2, QStringLiteral("Merge")) != vbYes)
        return;
    const bool beam = MergeKind == QStringLiteral("LoomsBeamNo");
    const bool textCodes = beam || MergeKind == QStringLiteral("Groups");
    // Group codes and beam numbers go as text, the other kinds as whole numbers: " 215 " becomes
    // 215, while "SALE" read as a number would become 0 and name no group.
    const auto code = [textCodes](const QString& text) -> QVariant {
        return textCodes ? QVariant(text.trimmed()) : QVariant(text.trimmed().toLongLong());
    };
    try {
        // The existing entry goes first and the replacing one second; changing them round would
        // merge the wrong way. On an error the boxes and the button stay, so the same merge can be
        // tried again.
        MergeCodes(*CompanyConnection, MergeKind,
                   code(beam ? existingName : txtExistingCode->text()),
                   code(beam ? replaceName : txtReplaceCode->text()));
    } catch (const DbError& error) {
        MsgBox(error.Text(), vbCritical, QStringLiteral("Merge"));
        return;
    }
    // A finished merge must not be started again with an entry that was merged away. Clearing the
    // boxes cannot bring the button back, because NamesChanged needs both names filled.
    cmdMerge->setEnabled(false);
    for (QLineEdit* box : {txtExistingCode, txtExistingName, txtReplaceCode, txtReplaceName})
        box->clear();
}

// Static, so the form is known by its class name from the program's start.
static const FormRegistration registration{"frmMerge", HooksOf<frmMerge>()};
