/*
 * Runs a modal dialog over one list of names, keeps the user's picks in a set and writes them to
 * the shared selection globals the caller reads afterwards. A refill first folds the visible
 * selection into picks_, then clears the list, reads the matching names and selects the picked
 * ones again. The Exit button writes the names and the mode, closes, and then runs the caller's
 * Pick; Enter on the empty search box of the taka list closes and runs Skip instead. The key is
 * copied from ReportKey at construction, so a later change of that global does not touch an open
 * dialog.
 */
#include "shell/lookup/frmMultipleSelection.h"

#include "platform/db/Connection.h"
#include "platform/system/PlainNumber.h"
#include "platform/ui/Events.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Modal.h"
#include "shell/globals/Connections.h"
#include "shell/globals/Results.h"
#include "shell/globals/Selectors.h"
#include "shell/helpers/NameBox.h"
#include "shell/lookup/HelpListQuery.h"
#include "shell/lookup/HelpListRows.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The one key that shows the metres controls and lets Enter on an empty search box skip the
// selection.
const QString kSelectTakas = QStringLiteral("LoomsChallanEntrySelectTakas");

template <class W> W* Named(W* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

} // namespace

frmMultipleSelection::frmMultipleSelection(QWidget* parent)
    : QDialog(parent), key_(ReportKey), list_(FindSelectionList(ReportKey))
{
    setObjectName(QStringLiteral("frmMultipleSelection"));
    setWindowTitle(QStringLiteral("Multiple Selection"));
    lblTitle = Named(new QLabel(QStringLiteral("0"), this), "lblTitle");
    txt1 = Named(new QLineEdit(this), "txt1");
    Frame3 = Named(new QGroupBox(QStringLiteral("Select List"), this), "Frame3");
    List1 = Named(new QListWidget(Frame3), "List1");
    List1->setSelectionMode(QAbstractItemView::MultiSelection);
    ShowWholeNames(List1);
    Frame1 = Named(new QGroupBox(QStringLiteral("Report On"), this), "Frame1");
    optSelected = Named(new QRadioButton(QStringLiteral("&Selected"), Frame1), "optSelected");
    optNotSelected =
        Named(new QRadioButton(QStringLiteral("&Not Selected"), Frame1), "optNotSelected");
    Check1 = Named(new QCheckBox(QStringLiteral("&Display Selected Items Only"), this), "Check1");
    Check2 = Named(new QCheckBox(QStringLiteral("&Display Taka Mtrs"), this), "Check2");
    Label1 = Named(new QLabel(QStringLiteral("Taka Mtrs :"), this), "Label1");
    lblMtrs = Named(new QLabel(QStringLiteral(" "), this), "lblMtrs");
    cmdExit = Named(new QPushButton(QStringLiteral("E&xit"), this), "cmdExit");
    // Push buttons in a QDialog are auto-default, so Enter in the search box could otherwise press
    // Exit and hand the picks back.
    cmdExit->setAutoDefault(false);

    auto* listLayout = new QVBoxLayout(Frame3);
    listLayout->addWidget(List1);
    auto* modeLayout = new QHBoxLayout(Frame1);
    modeLayout->addWidget(optSelected);
    modeLayout->addWidget(optNotSelected);
    auto* mtrsLayout = new QHBoxLayout;
    mtrsLayout->addWidget(Check2);
    mtrsLayout->addWidget(Label1);
    mtrsLayout->addWidget(lblMtrs, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblTitle);
    layout->addWidget(txt1);
    layout->addWidget(Frame3, 1);
    layout->addWidget(Frame1);
    layout->addWidget(Check1);
    layout->addLayout(mtrsLayout);
    layout->addWidget(cmdExit, 0, Qt::AlignRight);
    resize(420, 520);

    events_ = new EventHub(this);
    events_->On(txt1)
        .Change([this] { FillList(); })
        .KeyDown([this](int& KeyCode, int) {
            if (KeyCode == vbKeyReturn) {
                KeyCode = 0;
                EnterOnEmptySearch();
            }
        })
        .KeyUp([this](int& KeyCode, int) {
            if (KeyCode == vbKeyDown)
                List1->setFocus(Qt::OtherFocusReason);
            else if (KeyCode == vbKeyEscape)
                reject();
        });
    events_->On(Check1).Click([this] { DisplaySelectedOnlyClicked(); });
    events_->On(cmdExit).Click([this] { Exit(); });
    // A taka's metres show for the line the user stands on, reached by a click or by the keys.
    connect(List1, &QListWidget::itemClicked, this, &frmMultipleSelection::ListClicked);
    // The signal also passes the previous item, which the slot leaves out. Clearing the list can
    // report a null current item, so ListClicked has to accept one.
    connect(List1, &QListWidget::currentItemChanged, this, &frmMultipleSelection::ListClicked);

    // Loading: the whole list, "Selected", the key's title.
    const bool takas = key_ == kSelectTakas;
    // For other lists Check2 stays hidden and unticked, which also keeps ListClicked from querying
    // metres.
    Check2->setVisible(takas);
    Label1->setVisible(takas);
    lblMtrs->setVisible(takas);
    FillList();
    optSelected->setChecked(true);
    lblTitle->setText(list_.List->Title);
}

int frmMultipleSelection::ShowDialog()
{
    frmMultipleSelection dialog(QApplication::activeWindow());
    return ShowModal(dialog);
}

// accept() and reject() both end here, so SelectTakasMode is emptied on either way out, and before
// Pick or Skip runs.
void frmMultipleSelection::done(int result)
{
    SelectTakasMode.clear();
    QDialog::done(result);
}

// Takes the first column of each row as the name; without a company connection the list is simply
// empty.
QStringList frmMultipleSelection::ListNames(const QString& search) const
{
    if (!CompanyConnection)
        return {};
    const HelpListRows rows =
        ReadHelpListRows(*CompanyConnection, HelpFilterQuery(list_.List->List, search, {}));
    QStringList names;
    names.reserve(rows.Records.size());
    for (const QVariantList& record : rows.Records)
        names << PlainText(record.value(0));
    return names;
}

// Only the rows now in the list are judged: a selected one is added, an unselected one removed,
// and a pick filtered out of view stays. It must therefore run before the list is cleared.
void frmMultipleSelection::RememberPicks()
{
    for (int i = 0; i < List1->count(); ++i) {
        const QListWidgetItem* item = List1->item(i);
        if (item->isSelected())
            picks_.insert(item->text());
        else
            picks_.remove(item->text());
    }
}

void frmMultipleSelection::SelectPicked()
{
    for (int i = 0; i < List1->count(); ++i)
        List1->item(i)->setSelected(picks_.contains(List1->item(i)->text()));
}

// Example: with "12" picked, typing "3" stores "12" and lists the names for "3"; emptying the box
// lists "12" again, selected.
void frmMultipleSelection::FillList()
{
    RememberPicks();
    List1->clear();
    // The metres shown were of a taka of the list before; none is stood on in the new one.
    lblMtrs->clear();
    List1->addItems(ListNames(txt1->text()));
    SelectPicked();
}

// The result set counts from 1. With A, B, C in the list and C and A picked, names[1] is A,
// names[2] is C and the count is 2.
void frmMultipleSelection::ReturnSelectedItems()
{
    RememberPicks();
    // The picks in the order of the whole list; a pick gone from the list meanwhile comes last.
    QStringList ordered;
    // A name that the list holds twice is written once.
    QSet<QString> placed;
    for (const QString& name : ListNames(QString()))
        if (picks_.contains(name) && !placed.contains(name)) {
            ordered << name;
            placed.insert(name);
        }
    QStringList gone;
    for (const QString& name : picks_)
        if (!placed.contains(name))
            gone << name;
    // QSet has no fixed order, so these are sorted to give the same result each time. Without a
    // connection all picks take this path.
    gone.sort();
    ordered << gone;

    std::vector<QString>& names = list_.SecondSet ? SelectedNames2 : SelectedNames;
    int& count = list_.SecondSet ? SelectedCount2 : SelectedCount;
    names[0].clear();
    count = 0;
    for (const QString& name : ordered) {
        // Slot 0 is kept empty, so an array of 5 takes at most 4 names and further picks are
        // dropped. Slots past the count keep old text; readers must stop at the count.
        if (count + 1 >= static_cast<int>(names.size()))
            break;
        names[++count] = name;
    }
}

void frmMultipleSelection::DisplaySelectedOnlyClicked()
{
    ReturnSelectedItems();
    if (Check1->isChecked()) {
        const std::vector<QString>& names = list_.SecondSet ? SelectedNames2 : SelectedNames;
        const int count = list_.SecondSet ? SelectedCount2 : SelectedCount;
        List1->clear();
        for (int i = 1; i <= count; ++i)
            List1->addItem(names[i]);
        // An unselected row would be taken out of picks_ by the next RememberPicks, so the rows
        // shown here must start selected. Unselecting one drops that pick.
        List1->selectAll();
    } else {
        List1->clear();
        FillList();
    }
}

void frmMultipleSelection::ListClicked(QListWidgetItem* item)
{
    if (!Check2->isChecked()) {
        lblMtrs->clear();
        return;
    }
    if (!item || !CompanyConnection)
        return;
    const QVariant mtrs = CompanyConnection->Scalar(
        QStringLiteral("select Mtrs from qry_LoomsTakaStockReport where TakaNo = :TakaNo"),
        QVariantMap{{QStringLiteral(":TakaNo"), item->text()}});
    // A taka without metres shows none, not those of the taka stood on before.
    lblMtrs->setText(PlainText(mtrs));
}

// The results and the mode are written before the dialog closes, and Pick runs after it, so the
// caller finds them ready. Without a target widget Pick is not run.
void frmMultipleSelection::Exit()
{
    ReturnSelectedItems();
    (list_.SecondSet ? SelectionMode2 : SelectionMode) =
        optSelected->isChecked() ? QStringLiteral("Selected") : QStringLiteral("NotSelected");
    QWidget* target = CallbackTarget();
    const LookupHandBack* callback = SelectionCallback::Find(key_);
    accept();
    if (target && callback && callback->Pick)
        callback->Pick(*target, {});
}

// Closes without writing the picks. With text in the box, or for another key, Enter does nothing
// here.
void frmMultipleSelection::EnterOnEmptySearch()
{
    if (!txt1->text().isEmpty() || key_ != kSelectTakas)
        return;
    QWidget* target = CallbackTarget();
    const LookupHandBack* callback = SelectionCallback::Find(key_);
    reject();
    if (target && callback && callback->Skip)
        callback->Skip(*target);
}

QWidget* frmMultipleSelection::CallbackTarget() const
{
    const LookupHandBack* callback = SelectionCallback::Find(key_);
    return callback && callback->Target ? callback->Target() : nullptr;
}
