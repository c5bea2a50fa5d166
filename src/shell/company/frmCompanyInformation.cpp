/*
 * Shows and edits the company details held in tbl_CompanyInformationMaster of the open company.
 * Form_Load fills six text boxes through LoadRecord and leaves Update as the one enabled command
 * button. A click on it reaches cmd_Click, which runs UpdateRecord; that asks, writes the boxes
 * back inside a transaction and reloads them. CompanyConnection must already be open, because
 * loading and updating both dereference it without a check.
 */
#include "shell/company/frmCompanyInformation.h"
#include "shell/mainwindow/FormDirectory.h"

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "platform/ui/MsgBox.h"
#include "shell/globals/Connections.h"
#include "shell/globals/Results.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Column names in the same order as the boxes arrays in LoadRecord and UpdateRecord, which pair
// them by position: index 2 is City and txtCity. A column added or moved here has to be added or
// moved in both arrays, and in their loop limit of 6.
const char* const kColumns[] = {"Add1", "Add2", "City", "Phone", "BusinessType", "Terms"};

} // namespace

frmCompanyInformation::frmCompanyInformation()
{
    setObjectName(QStringLiteral("frmCompanyInformation"));
    SetCaption(QStringLiteral("Company Details Master"));
    auto* layout = new QVBoxLayout(this);
    auto* title = new QLabel(QStringLiteral("Company Details Master"), this);
    QFont big = title->font();
    big.setBold(true);
    big.setPointSize(big.pointSize() + 4);
    title->setFont(big);
    layout->addWidget(title);

    auto box = [this](const char* name) {
        auto* b = new QLineEdit(this);
        b->setObjectName(QString::fromLatin1(name));
        return b;
    };
    txtAdd1 = box("txtAdd1");
    txtAdd2 = box("txtAdd2");
    txtCity = box("txtCity");
    txtPhone = box("txtPhone");
    txtBusinessType = box("txtBusinessType");
    txtTerms = box("txtTerms");
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Address :"), txtAdd1);
    form->addRow(QString(), txtAdd2);
    form->addRow(QStringLiteral("City :"), txtCity);
    form->addRow(QStringLiteral("Phones :"), txtPhone);
    form->addRow(QStringLiteral("Business Type :"), txtBusinessType);
    form->addRow(QStringLiteral("Terms :"), txtTerms);
    layout->addLayout(form);

    static const char* const captions[11] = {"&New",  "&Save",    "&Update",  "&Previous",
                                             "&Next", "&Delete",  "Re&fresh", "&First",
                                             "&Last", "&Reports", "&Search"};
    // The position in captions becomes the button's index, its object name and the number
    // cmd_Click receives, so "&Update" at position 2 is cmd(2). Reordering the captions would
    // change which button updates.
    for (int i = 0; i < 11; ++i) {
        cmd[i] = new QPushButton(QString::fromLatin1(captions[i]), this);
        cmd[i]->setObjectName(QStringLiteral("cmd(%1)").arg(i));
        cmd[i]->setAutoDefault(false);
    }
    // Groups existing cmd buttons under a caption in the order listed, so {3, 4, 7, 8} gives
    // Previous, Next, First, Last. The buttons must exist before this runs, which is why the loop
    // above comes first.
    auto frame = [this](const QString& caption, std::initializer_list<int> buttons) {
        auto* g = new QGroupBox(caption, this);
        auto* row = new QHBoxLayout(g);
        for (const int i : buttons)
            row->addWidget(cmd[i]);
        return g;
    };
    cmdExit = new QPushButton(QStringLiteral("E&xit"), this);
    cmdExit->setObjectName(QStringLiteral("cmdExit"));
    cmdExit->setAutoDefault(false);
    auto* exitFrame = new QGroupBox(QStringLiteral("Exit"), this);
    (new QHBoxLayout(exitFrame))->addWidget(cmdExit);
    auto* frames = new QGridLayout;
    frames->addWidget(frame(QStringLiteral("Preview"), {3, 4, 7, 8}), 0, 0);
    frames->addWidget(frame(QStringLiteral("Search"), {10}), 0, 1);
    frames->addWidget(frame(QStringLiteral("Entries"), {0, 1, 2, 5, 6}), 1, 0);
    frames->addWidget(frame(QStringLiteral("Reports"), {9}), 1, 1);
    frames->addWidget(exitFrame, 1, 2);
    layout->addLayout(frames);

    OnArray(QStringLiteral("cmd")).Click([this](int Index) { cmd_Click(Index); });
    ClosesOnClick(*cmdExit);
}

void frmCompanyInformation::Form_Load()
{
    LoadRecord();
    for (QPushButton* b : cmd)
        b->setEnabled(false);
    // With one row to edit there is nothing to browse, add or delete, so every button is disabled
    // first and Update alone is enabled again.
    cmd[2]->setEnabled(true);
    MsgLineBreak = QStringLiteral("\r\n\n");
}

void frmCompanyInformation::AddRecord()
{
    for (QLineEdit* b : {txtAdd1, txtAdd2, txtCity, txtPhone, txtBusinessType, txtTerms})
        b->clear();
}

// Reads the first row the query gives. A table without rows leaves the boxes empty and is not an
// error; UpdateRecord then adds the row.
void frmCompanyInformation::LoadRecord()
{
    Recordset rs;
    rs.Open(QStringLiteral("SELECT * from tbl_CompanyInformationMaster"), *CompanyConnection);
    if (rs.Eof()) {
        AddRecord();
        return;
    }
    QLineEdit* const boxes[] = {txtAdd1, txtAdd2, txtCity, txtPhone, txtBusinessType, txtTerms};
    for (int i = 0; i < 6; ++i)
        boxes[i]->setText(rs.Fields(QString::fromLatin1(kColumns[i])).toString());
}

void frmCompanyInformation::UpdateRecord()
{
    // No is the default button, so a stray Enter writes nothing. Refusing leaves the typed text in
    // the boxes, unsaved.
    if (MsgBox(QStringLiteral("Are you sure..?"), vbYesNo + vbQuestion + vbDefaultButton2,
               QStringLiteral("Update Current Record")) != vbYes)
        return;
    Connection& company = *CompanyConnection;
    Transaction transaction(company);
    Recordset rs;
    rs.Open(QStringLiteral("SELECT * from tbl_CompanyInformationMaster"), company);
    // The first update of a company without a details row creates that row; later ones overwrite
    // it.
    if (rs.Eof())
        rs.AddNew();
    const QLineEdit* const boxes[] = {txtAdd1,  txtAdd2,         txtCity,
                                      txtPhone, txtBusinessType, txtTerms};
    for (int i = 0; i < 6; ++i)
        rs.Fields(QString::fromLatin1(kColumns[i])) = boxes[i]->text().trimmed();
    rs.Update();
    transaction.Commit();
    // Reloading after the commit shows what the table now holds, including the trimming done
    // above.
    LoadRecord();
}

void frmCompanyInformation::cmd_Click(int Index)
{
    if (Index == 2)
        UpdateRecord();
}

static const FormRegistration registration{"frmCompanyInformation",
                                           HooksOf<frmCompanyInformation>()};
