/*
 * Builds the surroundings the look-up tests run in: a temporary company database, a caller form
 * that records what is handed back to it, and temporary swaps in the shared hand-back and form
 * registries. SetUp opens the database and sets the globals; a test then adds tables or rows,
 * swaps registrations and opens a list by key. Each swap first notes the entry it displaces.
 * TearDown destroys the forms, puts the noted entries back newest first, and drops the connections
 * last. A derived fixture has to run this SetUp before it touches CompanyConnection.
 */
#include "LookupFixture.h"

#include "shell/lookup/frmHelp.h"

// The object names are part of the contract: a hand-back such as FillBoxes refers to the boxes by
// these names, not by the members. Passing this as parent leaves their deletion to the form.
frmLookupCaller::frmLookupCaller()
{
    setObjectName("frmLookupCaller");
    txtCode = new QLineEdit(this);
    txtCode->setObjectName("txtCode");
    txtName = new QLineEdit(this);
    txtName->setObjectName("txtName");
    txtName->move(0, 30);
    txtNext = new QLineEdit(this);
    txtNext->setObjectName("txtNext");
    txtNext->move(0, 60);
    cmdGetName = new QPushButton("...", this);
    cmdGetName->setObjectName("cmdGetName");
    cmdGetName->move(0, 90);
}

// Takes no argument: the pick is read from the dialog's Tag, which therefore has to be set before
// this is called. Appending keeps successive picks in order.
void frmLookupCaller::FindRecord()
{
    TagsReceived << frmHelp::Get().Tag;
}

void frmLookupCaller::JumpToNextField()
{
    ++Skips;
    txtNext->setFocus();
}

void LookupFixture::SetUp()
{
    ASSERT_TRUE(dir_.isValid());
    CompanyConnection = std::make_shared<Connection>();
    CompanyConnection->OpenFile(dir_.filePath("DATA.Ruvo"), true);
    CompanyConnection->Execute(
        "create table if not exists tbl_AccountMaster (Code integer, Name text, GrpCode text);"
        "create table if not exists tbl_GroupMaster (Code text, Name text);"
        "create table if not exists tbl_ItemMaster (Code integer, Name text, EmptyRollWt double);"
        "create table if not exists tbl_ItemGroupMaster (Code integer, Name text)");
    // These globals outlive a test, and tests do change them, so they are set afresh here.
    UserRights = "Administrator";
    CompanyType = "ACCOUNT";
    HelpListKey.clear();
}

void LookupFixture::TearDown()
{
    // Forms go first, and their pending events are run, while the connections and registrations
    // they may use still stand.
    FormHost::DestroyAll();
    ProcessEvents();
    // Newest first matters when one key was replaced twice. If A was replaced by B and then by C,
    // the list holds A, B; restoring B and then A ends with A, while the other order would leave
    // B. An empty optional means nothing was registered before, so the key is removed.
    for (auto it = replaced_.crbegin(); it != replaced_.crend(); ++it) {
        if (it->second)
            LookupCallback::Register(it->first, *it->second);
        else
            LookupCallback::Unregister(it->first);
    }
    for (auto it = replacedMasters_.crbegin(); it != replacedMasters_.crend(); ++it) {
        if (it->second)
            RegisterForm(it->first, *it->second);
        else
            UnregisterForm(it->first);
    }
    CompanyConnection.reset();
    CompanyListConnection.reset();
}

void LookupFixture::ReplaceMaster(const QString& form, std::optional<FormHooks> hooks)
{
    // The hooks are copied before the registry changes, so the saved entry does not depend on what
    // the pointer leads to afterwards.
    const FormHooks* previous = FindForm(form);
    replacedMasters_.append({form, previous ? std::optional(*previous) : std::nullopt});
    if (hooks)
        RegisterForm(form, std::move(*hooks));
    else
        UnregisterForm(form);
}

// The qry_ names are made as plain tables too, so a test can insert the rows of a stored query
// directly.
void LookupFixture::CreateListedTables()
{
    const char* tables[] = {
        "tbl_SalePurchaseTaxMaster (Code integer, Name text)",
        "tbl_NarrationMaster (Code integer, Name text)",
        "tbl_InvoiceDocumentTypeMaster (Code integer, Name text)",
        "tbl_InvoiceSupplierTypeMaster (Code integer, Name text)",
        "qry_AccountItemRateMasterReport (AccCode integer, AccName text, ItemCode integer, "
        "ItemName text, SaleRate double, PurchaseRate double, SrNo integer)",
        "tbl_OrderBook (OrderNo text, Rate double, PartyCode integer, OrderComplet text)",
        "tbl_LoomsEmployeeMaster (Code integer, Name text, LeavingDate text)",
        "tbl_EmployeeTypeMaster (Code integer, Name text)",
        "tbl_DeptMaster (Code integer, Name text)",
        "tbl_LoomsFirmMaster (Code integer, Name text)",
        "tbl_LoomsGradeMaster (Code integer, Name text)",
        "tbl_LoomsShadeGroupMaster (Code integer, Name text)",
        "tbl_LoomsShadeMaster (ShadeCode integer, ShadeName text)",
        "tbl_LoomsJbwkLoomsMaster (Code integer, Name text)",
        "qry_LoomsJbwkPartyOpStkInKgsReport (PartyName text, SrNo integer)",
        "qry_LoomsProductionLastEntryWorkers (WorkerName text, WorkerCode integer, SrNo integer)",
        "qry_LoomsYarnCartonWiseBal (CartonNo text, ItemCode integer, ItemName text, LotNo text, "
        "Denier text, SOrZ text, Cheese integer, GrossWt double, TareWt double, NetWt double, "
        "RetOrIssueDate text)",
        "tbl_LoomsBeamEntry (BeamNo text)",
        "qry_LoomsMaster (LoomNo text, LoomsMasterCode integer, FirmCode integer, FirmName text)",
        "qry_LoomsTwistingMcMaster (TwistingMcNo text, TwistingMcCode integer, FirmCode integer, "
        "FirmName text)",
        "qry_LoomsJbwkLoomsMaster (LoomName text, LoomCode integer, PartyCode integer, "
        "PartyName text)",
        "qry_LoomsShadeMasterReport (ShadeName text, ShadeCode integer, ShadeGroupName text)",
        "qry_LoomsOverallInTakas (TakaNo text, ItemCode integer, ItemName text, Mtrs double, "
        "Wt double)",
        "qry_LoomsTakaStockReport (TakaNo text, ItemCode integer, ItemName text, Mtrs double, "
        "Wt double, GreySaleRate double, GradeCode integer, GradeName text, DesignNo text, "
        "ShadeCode integer, ShadeName text, DespatchedSrNo integer)",
        "qry_LoomsBeamRegister (BeamNo text, YarnName text, LotNo text, Ends integer, "
        "Takas integer, Length double, NetWt double, GreyName text, BeamPosition text, "
        "JbwkBeamIssuePartyCode integer, BeamDespPartyCode integer)",
        "qry_LoomsJbwkBeamIssueEntryReport (BeamNo text, ChallanDate text, PartyName text, "
        "YarnName text, LotNo text, Ends integer, Takas integer, Mtrs double, NetWt double, "
        "LoomCode integer, LoomName text, BeamLoadedDate text, BeamPosition text, "
        "BeamCompleted text)",
    };
    for (const char* table : tables)
        CompanyConnection->Execute(QString("create table if not exists ") + table);
    // A second call in the same test keeps the open company list and its rows.
    if (!CompanyListConnection) {
        CompanyListConnection = std::make_shared<Connection>();
        CompanyListConnection->OpenFile(dir_.filePath("dlf.Ruvo"), true);
    }
    CompanyListConnection->Execute(
        "create table if not exists CompanyMaster (FolderName text, CompanyName text, "
        "FromDate text, ToDate text, FolderExists text)");
}

void LookupFixture::AddAccounts(const QList<std::tuple<int, QString, QString>>& accounts)
{
    // One transaction covers the whole batch, so several hundred rows do not cost a commit each.
    // Bound values let names with quotes, such as O'NEIL & SONS, go in unescaped.
    CompanyConnection->BeginTrans();
    for (const auto& [code, name, group] : accounts)
        CompanyConnection->Execute(
            "insert into tbl_AccountMaster (Code, Name, GrpCode) values (?, ?, ?)",
            QVariantList{code, name, group});
    CompanyConnection->CommitTrans();
}

frmHelp& LookupFixture::OpenList(const QString& key)
{
    // The key travels through this global, so it is set before the dialog is fetched or shown.
    HelpListKey = key;
    frmHelp& help = frmHelp::Get();
    help.Show();
    return help;
}

void LookupFixture::RegisterHandBack(const QString& key, LookupHandBack handBack)
{
    const LookupHandBack* previous = LookupCallback::Find(key);
    replaced_.append({key, previous ? std::optional(*previous) : std::nullopt});
    LookupCallback::Register(key, std::move(handBack));
}
