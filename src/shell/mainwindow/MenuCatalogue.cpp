/*
 * Builds the main menu as one flat list of entries, each naming its parent and, for a leaf, what
 * choosing it does. Opens or Does starts a leaf definition, and the chained methods add company
 * types, globals to set, focus and placement. Top, Sub and Item wrap the result in an entry, and
 * Build adds the entries in menu order with a parent ahead of its children. The list is built
 * once, on first use, and is constant from then on. FormFor and ActsFor answer which form a leaf
 * has for a company type and whether it acts at all.
 */
#include "shell/mainwindow/MenuCatalogue.h"

#include "shell/globals/Selectors.h"

// Restricts the first form only, even when it is called after Or. It needs a definition begun by
// Opens, since Does leaves targets empty and front() would have nothing to return. A second call
// replaces the list.
LeafDefinition& LeafDefinition::Types(QStringList types)
{
    targets.front().types = std::move(types);
    return *this;
}

// The opposite test: with no Types given, the first form serves all company types but these. Like
// Types, it needs the target that Opens makes.
LeafDefinition& LeafDefinition::ExceptTypes(QStringList types)
{
    targets.front().exceptTypes = std::move(types);
    return *this;
}

// Stores the address of the global and the value meant for it; nothing is assigned yet. The
// catalogue lives until the program ends, so the string passed in must live as long: a global,
// never a local. Repeated calls keep their order.
LeafDefinition& LeafDefinition::Set(QString& global, const QString& value)
{
    selectors.emplace_back(&global, value);
    return *this;
}

// Only a flag for the code that runs the leaf. In the tables below it goes with leaves that also
// set a global, mostly where one form serves several entries and could still be loaded from
// another of them.
LeafDefinition& LeafDefinition::UnloadFirst()
{
    unloadFirst = true;
    return *this;
}

// focusRule records that a rule was given at all, so a leaf without this call can be told from one
// that names a control. The name is a plain string, and a misspelt one is not noticed here.
LeafDefinition& LeafDefinition::Focus(const QString& control)
{
    focusRule = true;
    focus = control;
    return *this;
}

// The last call wins, so a helper's leaf can still be given another placement by its caller.
LeafDefinition& LeafDefinition::Place(Placement p)
{
    placement = p;
    return *this;
}

// Adds a form to try after the ones already there. An empty type list here would accept any
// company type, so the types should be given.
LeafDefinition& LeafDefinition::Or(QStringList types, const QString& form)
{
    targets.push_back({std::move(types), form, {}});
    return *this;
}

// Example with the credit purchase leaf: "ACCOUNT" gives frmPurchaseEntry, "LOOMSJOBWORK" fails
// the first target and gives frmPurchaseEntryLooms, and "General" matches neither and gives an
// empty string. The comparison is case-sensitive, so "Looms" is not "LOOMS".
QString LeafDefinition::FormFor(const QString& companyType) const
{
    // The first match wins, and an empty type list accepts any type. An excluded type moves on to
    // the next target instead of ending the search.
    for (const auto& t : targets)
        if ((t.types.isEmpty() || t.types.contains(companyType)) &&
            !t.exceptTypes.contains(companyType))
            return t.form;
    return {};
}

// A leaf that runs a command does not depend on the company type, so it counts as acting even when
// the command is Nothing. A form leaf acts only if some target accepts the type.
bool LeafDefinition::ActsFor(const QString& companyType) const
{
    if (command != LeafCommand::OpenForm)
        return true;
    return !FormFor(companyType).isEmpty();
}

// The single target starts with no types and no exceptions, which means any company type until
// Types or ExceptTypes narrows it.
LeafDefinition Opens(const QString& form)
{
    LeafDefinition s;
    s.targets.push_back({{}, form, {}});
    return s;
}

// No target is added, so FormFor returns an empty string for such a leaf. The placement is None
// because there is no form to place. The file matters to the graph reports and external programs,
// which name one.
LeafDefinition Does(LeafCommand command, const QString& file)
{
    LeafDefinition s;
    s.command = command;
    s.file = file;
    s.placement = Placement::None;
    return s;
}

namespace {

// An empty parent puts the entry on the menu bar itself.
MenuEntry Top(const char* name, const char* caption)
{
    return {MenuKind::TopMenu, name, {}, caption, {}, true, {}};
}

// The parent is given by name, and nothing here checks that it exists, so a misspelt parent goes
// unnoticed while the list is built.
MenuEntry Sub(const char* name, const char* parent, const char* caption)
{
    return {MenuKind::Submenu, name, parent, caption, {}, true, {}};
}

// The leaf is taken by value and moved into the entry, so a definition returned by a chain of
// calls is copied once, while its temporary is still alive. An empty parent makes a leaf directly
// on the menu bar, as About does.
MenuEntry Item(const char* name, const char* parent, const char* caption, LeafDefinition leaf,
               const char* shortcut = "")
{
    return {MenuKind::Leaf, name, parent, caption, shortcut, true, std::move(leaf)};
}

// Works on its own copy and returns it, so the result has to be added or assigned. Only this entry
// is marked; the children of a marked submenu keep their own flag.
MenuEntry NeverShown(MenuEntry e)
{
    e.designVisible = false;
    return e;
}

// Type lists the leaves test.
const QStringList kSaleCashTypes = {"General", "ACCOUNT",   "Billing",
                                    "LOOMS",   "ONLYLOOMS", "LOOMSJOBWORK"};
// The cash list without "Billing": such a company has a cash sales form but none for sales
// returns.
const QStringList kSaleReturnTypes = {"General", "ACCOUNT", "LOOMS", "ONLYLOOMS", "LOOMSJOBWORK"};
// This list and the next share no type, so the order in which a leaf tries them does not change
// the form it gets. A type in neither, such as "Billing", gets no form.
const QStringList kGeneralPurchaseFormTypes = {"General", "ACCOUNT", "DygAcc"};
const QStringList kLoomsPurchaseFormTypes = {"LOOMS", "ONLYLOOMS", "LOOMSJOBWORK"};

std::vector<MenuEntry> Build()
{
    std::vector<MenuEntry> m;
    // The order of the calls is the order of the list, so a new entry goes where it should appear
    // among the children of its parent.
    const auto add = [&m](MenuEntry e) { m.push_back(std::move(e)); };

    // ---- Companys
    add(Top("mnucompany", "&Companys"));
    // Company change and exit are commands of the program, not forms, so they act whatever the
    // company type.
    add(Item("mnuSelectCompany", "mnucompany", "&Change Companys",
             Does(LeafCommand::ChangeCompanys)));
    add(Item("mnuExit", "mnucompany", "E&xit", Does(LeafCommand::Exit)));

    // ---- Transactions
    const char* T = "mnuDataEntries";
    // The same constant serves as the name here and as the parent of the children below, so the
    // two cannot drift apart.
    add(Top(T, "&Transactions"));
    // Four entries share one form and differ in the book. OnAccountView is emptied because "YES"
    // makes frmHelp close its list through the on-account opener. The lambda returns a copy: auto
    // drops the reference that the chain ends in, which would otherwise point to a temporary
    // already gone.
    const auto cashBank = [](const char* book) {
        return Opens("frmCashBankEntry")
            .Set(CashBankBook, book)
            .Set(OnAccountView, "")
            .UnloadFirst()
            .Focus("DTPicker1");
    };
    add(Sub("mnuCashEntryMain", T, "&Cash Entry"));
    add(Item("mnuCashReceipts", "mnuCashEntryMain", "Cash &Receipts", cashBank("CashReceipts")));
    add(Item("mnuCashPayments", "mnuCashEntryMain", "Cash &Payments", cashBank("CashPayments")));
    add(Sub("mnuChequeEntryMain", T, "Cheque Entry"));
    add(Item("mnuSlipBook", "mnuChequeEntryMain", "S&lip Book", cashBank("SlipBook")));
    add(Item("mnuChequeBook", "mnuChequeEntryMain", "&Cheque Book", cashBank("ChequeBook")));
    add(Sub("mnuSalesEntry", T, "&Sales Bills Entry"));
    // Only these two company types get the form; for any other, FormFor is empty and the leaf does
    // not act. Form1's Sales Entry button sets the same global, focus and placement.
    add(Item("mnuCreditSalesEntry", "mnuSalesEntry", "C&redit Sales Entry",
             Opens("frmSaleEntry")
                 .Types({"ACCOUNT", "LOOMSJOBWORK"})
                 .Set(SaleKind, "Credit")
                 .Focus("txtBillNo")
                 .Place(Placement::CentredUpLeft150),
             "F3"));
    add(Item("mnuCashSalesEntry", "mnuSalesEntry", "&Cash Sales Entry",
             Opens("frmSaleEntry").Types(kSaleCashTypes).Set(SaleKind, "Cash").Focus("txtBillNo")));
    // The third use of frmSaleEntry, told apart by SaleKind alone. It gives no focus rule, unlike
    // the credit and cash entries.
    add(Item("mnuReturnSalesEntry", "mnuSalesEntry", "&Return Sales Entry",
             Opens("frmSaleEntry").Types(kSaleReturnTypes).Set(SaleKind, "ReturnSales")));
    add(Sub("mnuPurchaseEntryMain", T, "&Purchase Bills Entry"));
    // One entry with two forms: the type picks the form, while the globals, the focus and the
    // placement hold for either. Both forms must therefore have a control named txtBillNo.
    add(Item("mnuCreditPurchaseEntry", "mnuPurchaseEntryMain", "C&redit Purchase Entry",
             Opens("frmPurchaseEntry")
                 .Types({"ACCOUNT"})
                 .Or({"LOOMSJOBWORK"}, "frmPurchaseEntryLooms")
                 .Set(PurchaseKind, "Pur")
                 .Set(PurchasePayMode, "Credit")
                 .Focus("txtBillNo")
                 .Place(Placement::CentredUpLeft150),
             "F4"));
    // Six company types are covered, three by each form, against two for the credit entry above.
    // PurchasePayMode is what tells this entry from the credit one inside the same form.
    add(Item("mnuCashPurchaseEntry", "mnuPurchaseEntryMain", "&Cash Purchase Entry",
             Opens("frmPurchaseEntry")
                 .Types(kGeneralPurchaseFormTypes)
                 .Or(kLoomsPurchaseFormTypes, "frmPurchaseEntryLooms")
                 .Set(PurchaseKind, "Pur")
                 .Set(PurchasePayMode, "Cash")
                 .Focus("txtBillNo")));
    // A return has no pay mode, so PurchasePayMode is emptied; otherwise the "Cash" or "Credit"
    // set by an earlier purchase entry would still stand.
    add(Item("mnuReturnPurchaseEntry", "mnuPurchaseEntryMain", "&Return Purchase Entry",
             Opens("frmPurchaseEntry")
                 .Types(kGeneralPurchaseFormTypes)
                 .Or(kLoomsPurchaseFormTypes, "frmPurchaseEntryLooms")
                 .Set(PurchaseKind, "ReturnPurchase")
                 .Set(PurchasePayMode, "")
                 .Focus("txtBillNo")));
    // Here "LOOMSJOBWORK" gets frmPurchaseEntry, not the looms form that the other purchase
    // entries give it.
    add(Item("mnuGeneralPurchaseEntry", "mnuPurchaseEntryMain", "&General Purchase Entry",
             Opens("frmPurchaseEntry")
                 .Types({"ACCOUNT", "LOOMSJOBWORK"})
                 .Set(PurchaseKind, "GenPur")
                 .Focus("txtBillNo")));
    add(Item("mnuJournalEntry", T, "&Journal Entry", Opens("frmJournalEntry").Focus("DTPicker1")));
    add(Item("mnuAttendanceEntry", T, "&Attendance Entry", Opens("frmAttenEntryNew")));
    add(Item("mnuUparEntry", T, "&Upar Entry", Opens("frmEmployeeUparEntry").Focus("dtUparDt")));
    const char* LE = "mnuLoomsDataEntries";
    add(Sub(LE, T, "&Looms Entries"));
    // The same form, global and focus as Form1's Beam Entry button; a change belongs in both
    // places.
    add(Item("mnuLoomsEntries(100)", LE, "&Beam Entry",
             Opens("frmLoomsBeamEntry").Set(BeamEntryMode, "Pur").Focus("txtBeamNo"), "Ctrl+B"));
    // Form1's Taka Entry button repeats these settings, placement included.
    add(Item("mnuLoomsEntries(150)", LE, "Takas Entry",
             Opens("frmLoomsProductionEntry")
                 .Set(TakaEntryGridStyle, "Columns")
                 .Focus("txtLoomName")
                 .Place(Placement::CentredUpLeft150),
             "Ctrl+T"));
    add(Item("mnuLoomsEntries(200)", LE, "T. P. Entry",
             Opens("frmLoomsTPEntry").Focus("cmdGetTakaNo")));
    add(Item("mnuLoomsEntries(250)", LE, "Taka Received Entry",
             Opens("frmLoomsTakaReturnEntry").Focus("txtChallanNo")));
    // A submenu whose name has the same numbered shape as the leaves beside it. The number is just
    // part of the string, and children must give it in full as their parent.
    add(Sub("mnuLoomsEntries(300)", LE, "&Challan Entry"));
    add(Item(
        "mnuLoomsEntriesChallan(50)", "mnuLoomsEntries(300)", "&Challan Entry",
        Opens("frmLoomsChallanEntry").Set(ChallanStockMode, "WithStock").Focus("txtChallanNo")));
    add(Item("mnuLoomsEntriesChallan(100)", "mnuLoomsEntries(300)",
             "Challan T&ransfer Utility (Copy)", Opens("frmLoomsChallanTransferUtilityCopy")));
    add(Item("mnuReturnTakaUtility(100)", "mnuLoomsEntries(300)", "Return Taka Utility",
             Opens("frmLoomsReturnTakaUtility")));
    add(Item("mnuLoomsEntriesChallan(200)", "mnuLoomsEntries(300)", "&Yarn Despatch Challan",
             Opens("frmLoomsYarnDespatchChallanEntry").Focus("txtChallanNo")));
    add(Item("mnuLoomsEntriesChallan(250)", "mnuLoomsEntries(300)", "&Beam Despatch Challan",
             Opens("frmLoomsBeamDespatchChallanEntry").Focus("txtChallanNo")));
    add(Item("mnuLoomsEntriesChallan(300)", "mnuLoomsEntries(300)", "R&olls Despatch Challan",
             Opens("frmLoomsRollsDespatchChallanEntry").Focus("txtChallanNo")));
    add(Item("mnuLoomsEntries(350)", LE, "&Yarn Issue Entry",
             Opens("frmLoomsYarnIssueEntry").Focus("dtIssueDt")));
    add(Item("mnuLoomsEntries(400)", LE, "&T.F.O Production Entry",
             Opens("frmLoomsTwistingDoffEntry").Focus("dtDoffDt")));
    add(Item("mnuoderbook(450)", LE, "&Order Book", Opens("frmOrderBook")));
    const char* JE = "mnuLoomsArrayDataEntries(700)";
    add(Sub(JE, LE, "&Jobwork Entries"));
    // For the jobwork forms that start at the challan number. A form starting elsewhere calls
    // Opens itself, as the beam loaded entry does with cmdGetBeamNo.
    const auto jobwork = [](const char* form) { return Opens(form).Focus("txtChallanNo"); };
    add(Item("mnuLoomsEntriesJobwork(50)", JE, "&Yarn Send To Jobwork Entry",
             jobwork("frmLoomsJobworkYarnIssueEntry")));
    add(Item("mnuLoomsEntriesJobwork(100)", JE, "&Yarn Received from Jobwork Entry",
             jobwork("frmLoomsJobworkTwistedYarnRecdEntry")));
    add(Item("mnuLoomsEntriesJobwork(150)", JE, "&Beam Send To Jobwork Entry",
             jobwork("frmLoomsJobworkBeamIssueEntry")));
    add(Item("mnuLoomsEntriesJobwork(200)", JE, "&Beam Loaded Entry-Jobwork",
             Opens("frmLoomsJobworkBeamLoadedEntry").Focus("cmdGetBeamNo")));
    // The helper returns a definition that can be chained further, so this one entry adds its own
    // placement.
    add(Item("mnuLoomsEntriesJobwork(250)", JE, "&Taka Received From Jobwork Entry",
             jobwork("frmLoomsJobworkTakaRecdEntry").Place(Placement::CentredUpLeft150)));
    add(Item("mnuLoomsEntriesJobwork(300)", JE, "&Rolls Send To Jobwork Entry",
             jobwork("frmLoomsJobworkRollsIssueEntry")));
    add(Item("mnuLoomsEntriesJobwork(350)", JE, "&Empty Material Send To Jobwork Entry",
             jobwork("frmLoomsJobworkEmptyMaterialIssueEntry")));
    add(Item("mnuLoomsEntriesJobwork(400)", JE, "&Empty Material Received  From Jobwork Entry",
             jobwork("frmLoomsJobworkEmptyMaterialRecdEntry")));
    add(Item("mnuLoomsEntriesJobwork(450)", JE, "&Beam Received From Jobwork Entry",
             jobwork("frmLoomsJobworkBeamRecdEntry")));

    // ---- Reports
    const char* R = "mnuReports";
    add(Top(R, "&Reports"));
    const char* TR = "mnuDataEntryReports";
    add(Sub(TR, R, "&Transactions Reports"));
    // The key comes first and the form second. Many reports share a form, and ReportKey tells it
    // which one to show, so a form still loaded for another key has to be unloaded before it opens
    // again.
    const auto report = [](const char* key, const char* form) {
        return Opens(form).Set(ReportKey, key).UnloadFirst();
    };
    add(Item("mnuLedgerReports", TR, "&Ledger", report("LedgerReport", "frmDataEntryReports"),
             "Ctrl+L"));
    add(Item("mnuCashEntryReport", TR, "&Cash Book", report("CashEntry", "frmDataEntryReports")));
    add(Item("mnuBankEntryReports", TR, "&Bank Book", report("BankEntry", "frmDataEntryReports")));
    add(Item("mnuPurchaseBookReport", TR, "&Purchase Book",
             report("PurchaseBookReport", "frmSalePurchaseBookReport")));
    // This form is told what to show by PurchaseSummaryKey instead of ReportKey, so the helper
    // does not fit. The general purchase summary below opens the same form with "GPR".
    add(Item("mnuPurchaseSummaryReport", TR, "&Purchase Summary Report",
             Opens("frmPurchaseSummaryReport").Set(PurchaseSummaryKey, "PUR").UnloadFirst()));
    add(Item("mnuReturnPurchaseBookReport", TR, "&Return Purchase Book",
             report("ReturnPurchaseBookReport", "frmSalePurchaseBookReport")));
    // No list of accepted types, only two exclusions: "General" gets the form, while "Diamond"
    // gets none.
    add(Item("mnuSaleBookReport", TR, "&Sale Book",
             report("SaleBookReport", "frmSalePurchaseBookReport")
                 .ExceptTypes({"Diamond", "DiamondWithGhat"})));
    add(Item("mnuSaleSummaryReport", TR, "&Sale Summary Report", Opens("frmSaleSummaryReport")));
    add(Item("mnuReturnSaleBookReport", TR, "&Return Sale Book",
             report("ReturnSaleBookReport", "frmSalePurchaseBookReport")));
    add(Item("mnuSalePusMonthlyFigureReports", TR, "Sale Purchase Monthly Figure Reports",
             Opens("frmSalePurchaseMonthlyReports")));
    add(Item("mnuGeneralPurchaseReport", TR, "&General Purchase Book",
             report("GeneralPurchaseBookReport", "frmSalePurchaseBookReport")));
    add(Item("mnuGeneralPurchaseSummaryReport", TR, "&Gen.Purchase Summary Report",
             Opens("frmPurchaseSummaryReport").Set(PurchaseSummaryKey, "GPR").UnloadFirst()));
    add(Item("mnuJournalReport", TR, "&Journal Report",
             report("JournalReport", "frmDataEntryReports")));
    add(Item("mnuAttendanceSalaryReport", TR, "&Attendance Salary Report",
             Opens("frmAttendanceSalaryReport")));
    add(Item("mnuUparReport", TR, "&Upar Report", Opens("frmEmployeeUparReport")));
    add(Item("mnuTrialBalance", TR, "TrialBalance", Opens("frmTrialBalanceReport")));
    add(Item("mnuProfitLossAccount", TR, "ProfitLossAccount", Opens("frmProfitAndLossReport")));
    add(Item("mnuBalanceSheet", TR, "BalanceSheet", Opens("frmBalanceSheetReport")));
    add(Sub("mnuVATReports", TR, "VAT Reports"));
    // The two VAT reports have a form each, yet still set ReportKey through the helper.
    add(Item("mnuVATform201A", "mnuVATReports", "Form 201A",
             report("SaleVATReport", "frmVATform201A")));
    add(Item("mnuForm201B", "mnuVATReports", "Form 201B",
             report("PurchaseVATReport", "frmVATForm201B")));
    const char* LR = "mnuLoomsReports";
    add(Sub(LR, TR, "&Looms Reports"));
    // Name, caption and form of the looms reports that set no global and no focus. A report that
    // needs either is better added by its own call, since the loop below passes on only these
    // three values.
    const std::pair<const char*, std::pair<const char*, const char*>> loomsReports[] = {
        {"mnuLoomsYarnIssueEntryReports", {"&Yarn Issue Reports", "frmLoomsYarnIssueEntryReport"}},
        {"mnuLoomsYarnCartonWiseRegisterReports",
         {"&Yarn Register", "frmLoomsYarnCartonWiseRegister"}},
        {"mnuLoomsYarnCartonWiseStockReports",
         {"&Yarn Stock Reports", "frmLoomsYarnCartonWiseStkReport"}},
        {"mnuLoomsBeamCardReports", {"&Beam Card", "frmLoomsBeamCardReport"}},
        {"mnuLoomsBeamWithTakaDetailsReports",
         {"&Beam Details(With Taka) Report", "frmLoomsBeamWithTakaDetailsReport"}},
        {"mnuLoomsBeamRegisterReports", {"&Beam Register", "frmLoomsBeamRegisterReport"}},
        {"mnuLoomsTakaRegisterReports", {"&Taka Register", "frmLoomsTakaRegisterReport"}},
        {"mnuLoomsMontlyProductionReports",
         {"M&ontly Production Reports", "frmLoomsMontlyProductionReports"}},
        {"mnuLoomsAverageReports", {"&Average Reports", "frmLoomsAverageReport"}},
        {"mnuTakaVariationReports", {"&Taka Variation Reports", "frmLoomsTakaVariationReport"}},
        {"mnuLoomsMachineWiseProductionReports",
         {"&Machine Wise Production Reports", "frmLoomsMachineWiseProdReport"}},
        {"mnuLoomsMachineProductionReports",
         {"&Machine Production Reports", "frmLoomsMachineProductionReport"}},
        {"mnuLoomsQualityWiseProductionReports",
         {"&Quality Wise Production Reports", "frmLoomsQualityWiseProductionReport"}},
        {"mnuLoomsWorkerProductionReports",
         {"&Worker Production Reports", "frmLoomsWorkerProductionReport"}},
        {"mnuLoomsWorkerTakaWiseTotalsReports",
         {"&Worker (Taka Wise Totals) Reports", "frmLoomsWorkerTakaWiseTotalsReports"}},
        {"mnuDailyProductionReports",
         {"&Daily Wise Production Reports", "frmLoomsDailyProductionReporys"}},
        {"mnuLoomsProductionSummaryReports",
         {"&Production Summary Reports", "frmLoomsProductionSummaryReport"}},
        {"mnuLoomsPatiadetailsReports", {"&Patia Details Reports", "frmLoomsPatiaDetailsReport"}},
        {"mnuLoomsPatiaReports", {"&Patia Reports", "frmLoomsPatiaReport"}},
        {"mnuLoomsPrintPatia", {"P&rint Patia", "frmLoomsPrintPatia"}},
        {"mnuLoomsSalaryArrayReports(50)", {"&Worker Salary Reports", "frmLoomsSalaryReport"}},
        {"mnuLoomsSalaryArrayReports(100)",
         {"&Warper Salary Reports", "frmLoomsWarperSalaryReports"}},
        {"mnuLoomsSalaryArrayReports(150)",
         {"&Drawer Salary Reports", "frmLoomsDrawerSalaryReports"}},
        {"mnuLoomsSalaryArrayReports(200)",
         {"&Master Salary Reports", "frmLoomsMasterSalaryReports"}},
        {"mnuLoomsSalaryArrayReports(250)",
         {"&Folder Salary Reports", "frmLoomsFolderSalaryReports"}},
        {"mnuLoomsSalaryArrayReports(300)",
         {"&Mendor Salary Reports", "frmLoomsMendorSalaryReports"}},
        {"mnuLoomsWorkerCardReports", {"&Worker Wise Patia Reports", "frmLoomsWorkerCardReport"}},
        {"mnuLoomsTakaReturnReports", {"&Taka Received Reports", "frmLoomsTakaReturnReports"}},
        {"mnuLoomsTakaStockReports", {"&Taka Stock Reports", "frmLoomsTakaStockReports"}},
        {"mnuDespatchDetailsReport",
         {"&Despatch Details Report (Without Taka Stock)", "frmDespatchDetailsReport"}},
        {"mnuLoomsTakaDespatchReports",
         {"&Taka Despatch Entry Reports", "frmLoomsTakaDespatchReport"}},
        {"mnuLoomsYarnDespatchChallanEntryReports",
         {"&Yarn Despatch Entry Reports", "frmLoomsYarnDespatchChallanEntryReport"}},
        {"mnuLoomsRunningStkInKgsReports",
         {"&Running Stock In Kgs Reports", "frmLoomsRunningStockInKgs"}},
        {"mnuLoomsUnderProcessStockReports",
         {"&UnderProcess Stock Reports", "frmLoomsUnderProcessStkReport"}},
        {"mnuLoomsTotStkInKgsReports",
         {"&Total Stock In Kgs. Reports", "frmLoomsTotalStkInKgsReport"}},
        {"mnuLoomsYarnConRatioReports",
         {"&Yarn Consumption Reports", "frmLoomsYarnConRatioReport"}},
        {"mnuLoomsTwistingDoffEntryReports",
         {"&T.F.O Production Entry Reports", "frmLoomsTwistingDoffEntryReport"}},
        {"mnuOrderBook", {"&Order Book", "frmOrderBookReport"}},
    };
    for (const auto& [name, cf] : loomsReports) {
        MenuEntry e = Item(name, LR, cf.first, Opens(cf.second));
        // The comparison goes through QString because two const char* would be compared by
        // address, not by text. The entry is changed before it is added, since add stores its own
        // copy.
        if (QString(name) == "mnuLoomsMontlyProductionReports")
            e.leaf.Place(Placement::UpperThird);
        // The entry stays in the list and can still be found by name; only its flag changes.
        if (QString(name) == "mnuLoomsPatiadetailsReports")
            e = NeverShown(e);
        add(e);
    }
    const char* JR = "mnuLoomsJobworkReports";
    add(Sub(JR, LR, "&Jobworks Reports"));
    // The number becomes part of the entry's name and has to differ from row to row. Gaps are
    // harmless, since the order on the menu is the order of the rows.
    const std::pair<int, std::pair<const char*, const char*>> jobworkReports[] = {
        {50, {"&Yarn Send Entry Reports", "frmLoomsJobworkYarnIssueEntryReport"}},
        {75, {"&Yarn Received Entry Reports", "frmLoomsJobworkTwistedYarnRecdEntryReport"}},
        {100, {"&Beam Send Entry Reports", "frmLoomsJobworkBeamIssueEntryReport"}},
        {200, {"&Rolls Send Entry Reports", "frmLoomsJobworkRollsIssueEntryReport"}},
        {300,
         {"&Empty Material Send Entry Reports", "frmLoomsJobworkEmptyMaterialIssueEntryReport"}},
        {400, {"&Taka Received Entry Reports", "frmLoomsJobworkTakaRecdEntryReport"}},
        {800, {"&Beam Received Entry Reports", "frmLoomsJobworkBeamRecdEntryReport"}},
        {900, {"&Beam Card", "frmLoomsJobworkBeamCardReport"}},
        {1000, {"&Beam Details", "frmLoomsJobworkBeamWithTakaDetailsReport"}},
        {1100, {"&Beam Register", "frmLoomsJobworkBeamRegisterReport"}},
        {1500,
         {"&Empty Material Received Entry Reports", "frmLoomsJobworkEmptyMaterialRecdEntryReport"}},
        {1600,
         {"&Empty Material Stock With Jobworker Reports",
          "frmLoomsJobworkEmptyMaterialsStkWithJobworker"}},
        {1650, {"&Party Stock(Lot Wise) Reports", "frmLoomsJobworkPartyLotWiseStock"}},
        {1700, {"&Party Stock(In Kgs) Reports", "frmLoomsJobworkStkInKgsWithJobwoker"}},
    };
    for (const auto& [index, cf] : jobworkReports) {
        const QString name = QStringLiteral("mnuLoomsJobworkArrayReports(%1)").arg(index);
        // Built field by field because Item takes plain character strings and this name is made at
        // run time: index 75 gives "mnuLoomsJobworkArrayReports(75)". The empty field is the
        // shortcut, and true is the visible flag.
        add({MenuKind::Leaf, name, JR, cf.first, {}, true, Opens(cf.second)});
    }
    const char* OE = "mnuOnLineEditing";
    add(Sub(OE, R, "&Editing Entry"));
    // The two editing entries run commands of their own, so they carry no form, globals or focus
    // here.
    add(Item("mnuOnLineTrialBalance", OE, "&Trial Balance (Editing Entry)",
             Does(LeafCommand::OnLineTrialBalance)));
    add(Item("mnuOnLineLedger", OE, "&Ledger (Editing Entry)", Does(LeafCommand::OnLineLedger)));
    const char* MR = "mnuMasterReports";
    // Only the submenu is marked; the entries below it, the looms and jobwork master reports
    // included, keep their flag set and stay in the catalogue.
    add(NeverShown(Sub(MR, R, "&Master Reports")));
    add(Item("mnuAccountMasterReport", MR, "&Account Master Report",
             report("AccountMaster", "frmMasterReports")));
    add(Item("mnuItemMasterReport", MR, "&Item Master Report",
             report("ItemMaster", "frmMasterReports")));
    // Has a form of its own and needs no ReportKey, so it bypasses the helper and does not ask for
    // an unload.
    add(Item("mnuAccountItemRateMasterReport", MR, "Account - Item &Rate Master Report",
             Opens("frmAccItemRateMasterReport")));
    add(Item("mnuOpeningBalanceReport", MR, "&Opening Balance Report",
             report("OpeningBalance", "frmMasterReports")));
    add(Item("mnuGroupSequenceMasterReport", MR, "&Group Sequence Master Report",
             report("GroupSequenceMaster", "frmMasterReports")));
    add(Item("mnuEmployeeMasterReports", MR, "&Employee Master Reports",
             report("LoomsEmployeeMaster", "frmMasterReports")));
    const char* LMR = "mnuLoomsMasterReports";
    add(Sub(LMR, MR, "&Looms Master Reports"));
    add(Item("mnuLoomsMasterArrayReports(50)", LMR, "&Firm Master Reports",
             report("LoomsFirmMaster", "frmMasterReports")));
    add(Item("mnuLoomsMasterArrayReports(100)", LMR, "&Looms Master Reports",
             report("LoomsLoomsMaster", "frmMasterReports")));
    add(Item("mnuLoomsMasterArrayReports(150)", LMR, "&Yarn Op. Stk (Carton Wise) Master Reports",
             Opens("frmLoomsYarnOpStkCartonWiseEntryReport")));
    add(Item("mnuLoomsMasterArrayReports(200)", LMR, "&Yarn Consumption Ratio Master Reports",
             Opens("frmLoomsYarnConRatioMasterReport")));
    // Numbered like the leaves of the submenu above, but itself a submenu, two levels below the
    // master reports.
    const char* JMR = "mnuLoomsMasterArrayReports(800)";
    add(Sub(JMR, LMR, "&JOBWORK MASTER REPORTS"));
    add(Item("mnuLoomsMasterJobworkArrayReports(100)", JMR, "&Looms Master Reports",
             report("LoomsJbwkLoomsMaster", "frmMasterReports")));
    add(Item("mnuLoomsMasterJobworkArrayReports(150)", JMR,
             "&Party Opening Stock ( Lot Wise) Master Reports",
             Opens("frmLoomsJobworkPartyLotWiseOpStkMstReport")));
    add(Item("mnuLoomsMasterJobworkArrayReports(200)", JMR,
             "&Party Wise Opening Stock Master Reports",
             report("LoomJbwkPartyOpStkInKgsMasterRep", "frmMasterReports")));

    // ---- Masters
    const char* M = "mnuMasters";
    add(Top(M, "&Masters"));
    add(Item("mnuAccountMaster", M, "&Account Master", Opens("frmAccountMaster").Focus("txtName")));
    // Thirteen company types are listed one by one. A new type gets no item master until it is
    // added here, unlike the account master above, which opens for any type.
    add(Item("mnuItemMaster", M, "&Item Master",
             Opens("frmItemMaster")
                 .Types({"General", "ACCOUNT", "YarnToGreyProcessors", "Billing", "LOOMS",
                         "ONLYLOOMS", "IMS", "Diamond", "OnlyTwisting", "DygAcc", "LOOMSJOBWORK",
                         "CLOTHTRADING", "DiamondWithGhat"})
                 .Focus("txtName")));
    add(Item("mnuAccountItemRateMaster", M, "Party Wise Item Rate Master ",
             Opens("frmAccItemRateMaster").Focus("cmdGetAccName")));
    // The control's name includes its number in brackets, and the whole string is what has to
    // match.
    add(Item("mnuOpeningBalance", M, "&Opening Balance",
             Opens("frmOpenBalMaster").Focus("cmd(10)")));
    // Sales and purchase opening bills share one form; OpeningBillSide says which side it works
    // on, so the form is unloaded when switching between the two entries.
    add(Item("mnuOpeningBalanceSaleBillWise", M, "&Sale Bill Wise Opening Balance ",
             Opens("frmOpSalPurBillWisePendingEntry")
                 .Set(OpeningBillSide, "Sales")
                 .UnloadFirst()
                 .Focus("cmdGetPartyName")));
    add(Item("mnuOpeningBalancePurchaseBillWise", M, "&Purchase Bill Wise Opening Balance",
             Opens("frmOpSalPurBillWisePendingEntry")
                 .Set(OpeningBillSide, "Purchase")
                 .UnloadFirst()
                 .Focus("cmdGetPartyName")));
    // The entry keeps its place in the menu but runs nothing. ActsFor still returns true for it,
    // because it is not a form leaf.
    add(Item("mnuItemDeptWiseOpBal", M, "&Item Department-Wise Opening Balance",
             Does(LeafCommand::Nothing)));
    add(Item("mnuDepartmentMaster", M, "&Department Master", Opens("frmDeptMaster")));
    add(Item("mnuEmployeeMaster", M, "&Employee Master",
             Opens("frmEmployeeMaster").Focus("txtName")));
    // Marked as not visible and without an action, so it only holds its name and position in the
    // list.
    add(NeverShown(Item("mnuInvoiceTaxInformationMaster", M, "&Invoice / Tax Information Master",
                        Does(LeafCommand::Nothing))));
    add(Item("mnuGroupSequenceMaster", M, "&Group Sequence Master",
             Opens("frmGroupSequenceMaster")));
    add(Item("mnuCompanyInformationMaster", M, "&Company Details Master",
             Opens("frmCompanyInformation")));
    const char* LM = "mnuLoomsMasters";
    add(Sub(LM, M, "&Looms Masters"));
    // Each row gives the index, the caption, the form and the control that takes the focus. The
    // loop sets the focus rule for each row, so a form without a starting control does not belong
    // in this table.
    const std::pair<int, std::pair<const char*, std::pair<const char*, const char*>>>
        loomsMasters[] = {
            {50, {"&Firm Master", {"frmLoomsFirmMaster", "txtName"}}},
            {100, {"&Looms Master", {"frmLoomsLoomsMaster", "txtName"}}},
            {110, {"&Grade Master", {"frmLoomsGradeMaster", "txtName"}}},
            {120, {"&Shade Group Master", {"frmLoomsShadeGroupMaster", "txtName"}}},
            {130, {"&Shade Master", {"frmLoomsShadeMaster", "txtShadeName"}}},
            {150, {"&Yarn Opening Stock", {"frmLoomsYarnOpStkCartonWiseEntry", "cmdGetItemName"}}},
            {200, {"&Taka Opening Balance ", {"frmLoomsTakaOpBal", "txtTakaNo"}}},
            {225, {"&UnderProcess Opening Stock", {"frmLoomsUnderProcessOpStk", "txtOpKgs"}}},
            {250,
             {"&Yarn Consumption Ratio Master", {"frmLoomsYarnConRatioMaster", "cmdGetGreyName"}}},
            {300, {"&T.F.O Machine Master", {"frmLoomsTwistingMcMaster", "txtName"}}},
        };
    // As with the jobwork reports, the name is put together at run time, here as
    // "mnuLoomsMasterArray(110)" for the grade master, and the entry is filled in directly.
    for (const auto& [index, cf] : loomsMasters)
        add({MenuKind::Leaf,
             QStringLiteral("mnuLoomsMasterArray(%1)").arg(index),
             LM,
             cf.first,
             {},
             true,
             Opens(cf.second.first).Focus(cf.second.second)});
    // Continues the numbering of the table above but opens a submenu, so 800 must not be used as
    // an index there.
    const char* JM = "mnuLoomsMasterArray(800)";
    add(Sub(JM, LM, "&Jobworks Master"));
    add(Item("mnuLoomsJobworkMasterArray(100)", JM, "&Looms Master (Jobwork)",
             Opens("frmLoomsJobworkLoomsMaster").Focus("txtName")));
    add(Item("mnuLoomsJobworkMasterArray(150)", JM,
             "&Lot Wise Party Opening Stock Master (Jobwork)",
             Opens("frmLoomsJobworkPartyLotWiseOpStkMst").Focus("cmdGetPartyName")));
    add(Item("mnuLoomsJobworkMasterArray(200)", JM, "&Party Wise Opening Stock Master (Jobwork)",
             Opens("frmLoomsJobworkPartyOpStkInKgs").Focus("cmdGetPartyName")));

    // ---- Analysis
    const char* A = "mnuAnalysis";
    add(Top(A, "&Analysis"));
    const char* OS = "mnuAnalysisArray(100)";
    add(Sub(OS, A, "&OutStanding Bills Reports"));
    // The same form and ReportKey as the purchase entry further down; only SaleOrPurchase
    // separates them. Form1's two outstanding buttons set the same pairs.
    add(Item("mnuOutStandingReportsArray(50)", OS, "OutStanding &Sales Reports",
             Opens("frmOutStandingDueReports")
                 .Set(ReportKey, "OutStandingDueAll")
                 .Set(SaleOrPurchase, "Sales")
                 .UnloadFirst()));
    // This form reads its task from OnlineEditKey, not ReportKey, and serves the sales and the
    // purchase side, so it too is unloaded first.
    add(Item("mnuOutStandingReportsArray(100)", OS, "Mark OutStanding &Sales As Cleared",
             Opens("frmMarkOutStandingAsCleared")
                 .Set(OnlineEditKey, "MarkOutStdSalesAsCleared")
                 .UnloadFirst()));
    add(Item("mnuOutStandingReportsArray(150)", OS, "OutStanding &Purchase Reports",
             Opens("frmOutStandingDueReports")
                 .Set(ReportKey, "OutStandingDueAll")
                 .Set(SaleOrPurchase, "Purchase")
                 .UnloadFirst()));
    add(Item("mnuOutStandingReportsArray(200)", OS, "Mark OutStanding &Purchase As Cleared",
             Opens("frmMarkOutStandingAsCleared")
                 .Set(OnlineEditKey, "MarkOutStdPurchaseAsCleared")
                 .UnloadFirst()));
    const char* G = "mnuAnalysisArray(200)";
    add(Sub(G, A, "Gra&phs"));
    add(Sub("mnuGraphsMonthlySalesAnalysis", G, "Monthly &Sales Analysis"));
    // The file is appended to the program folder's path as it stands, so it must begin with a
    // backslash. Each is doubled only because of C++ string rules.
    add(Item("mnuGraphbarMonthlySalesAnalysis", "mnuGraphsMonthlySalesAnalysis", "&Bar Chart",
             Does(LeafCommand::GraphReport, "\\RPTFILES\\graphbarmonthlysales.rpt")));
    add(Item("mnuGraphpaiMonthlySalesAnalysis", "mnuGraphsMonthlySalesAnalysis", "&Pie Chart",
             Does(LeafCommand::GraphReport, "\\RPTFILES\\16.rpt")));
    add(Sub("mnuGraphsMonthlyPurchaseAnalysis", G, "Monthly &Purchase Analysis"));
    add(Item("mnuGraphbarMonthlyPurchaseAnalysis", "mnuGraphsMonthlyPurchaseAnalysis", "&Bar Chart",
             Does(LeafCommand::GraphReport, "\\RPTFILES\\graphbarmonthlypurchase.rpt")));
    add(Item("mnuGraphpaiMonthlyPurchaseAnalysis", "mnuGraphsMonthlyPurchaseAnalysis", "&Pie Chart",
             Does(LeafCommand::GraphReport, "\\RPTFILES\\15.rpt")));
    // The one entry that asks to fill the main window's inner area instead of being placed by its
    // own size.
    add(Item("mnuAnalysisArray(300)", A, "&Tree-View Account(As Ladger)",
             Opens("frmAccountTreeView").Place(Placement::WholeInnerArea)));
    add(Item("mnuAnalysisArray(500)", A, "&Sale Summary with Items Wise Reports",
             Opens("frmSaleSummaryWithItemReport")));
    add(Item("mnuAnalysisArray(600)", A, "&Purchase Summary with Items Wise Reports",
             Opens("frmPurchaseSummaryWithItemReport")));
    add(Item("mnuAnalysisArray(700)", A, "&Account Monthly Figure Reports",
             Opens("frmAccountFiguresMonthlyReport")));
    // ReportKey is set, but no unload is asked for, so the report helper would not give the same
    // leaf. The same holds for the date-wise balance and interest entries.
    add(Item("mnuAnalysisArray(900)", A, "&Party Amount Selection Range",
             Opens("frmAmountSelectionRangeReport").Set(ReportKey, "AmountSelectionRange")));
    add(Item("mnuAnalysisArray(1000)", A, "&Date Wise Balance",
             Opens("frmDateWiseBalanceReport").Set(ReportKey, "DateWiseBalance")));
    // Sets OnlineEditKey like the entries that mark bills as cleared, but for another form.
    add(Item("mnuAnalysisArray(1100)", A, "&Reconcillation (Bank Book)",
             Opens("frmOnLineEdit").Set(OnlineEditKey, "Reconcillation").UnloadFirst()));
    add(Item("mnuAnalysisArray(1200)", A, "&Broker (Party Wise) Report",
             Opens("frmAgentWiseReport")));
    add(Item("mnuAnalysisArray(1300)", A, "&Interest Reports",
             Opens("frmInterestCalculationReports").Set(ReportKey, "InterestCalculation")));
    add(Item("mnuAnalysisArray(1400)", A, "&Check Trial Balance Difference",
             Opens("frmTrialBalanceCheck")));
    // Restricted to four company types; for the others the leaf has no form and does not act.
    add(Item("mnuStockReports", A, "&Stock Reports",
             Opens("frmItemLedgerReports")
                 .Types({"General", "ACCOUNT", "LOOMS", "LOOMSJOBWORK"})
                 .Set(ReportKey, "ItemLedgerReport")));
    add(Item("mnuItemDateWiseBalance", A, "&Date Wise Item Balance Stock",
             Opens("frmItemDateWiseBalanceReport").Set(ReportKey, "ItemDateWiseBalance")));
    // Opens the pick-list dialog with its key set directly by the menu. Placement None leaves its
    // position alone, so the menu does not centre it.
    add(Item("mnuCompanySetting", A, "Company Setting",
             Opens("frmHelp").Set(HelpListKey, "Companysetting").Place(Placement::None)));

    // ---- Utilities
    const char* U = "mnuUtilities";
    add(Top(U, "&Utilities"));
    add(Sub("mnuMerge", U, "&Merge"));
    // One form does four kinds of merge and learns which from MergeKind, so it is unloaded between
    // them.
    const auto merge = [](const char* kind) {
        return Opens("frmMerge").Set(MergeKind, kind).UnloadFirst();
    };
    add(Item("mnuMergeArray(2)", "mnuMerge", "Merge &Accounts", merge("Accounts")));
    add(Item("mnuMergeArray(3)", "mnuMerge", "Merge I&tems Groups", merge("ItemsGroups")));
    add(Item("mnuMergeArray(4)", "mnuMerge", "Merge &Items", merge("Items")));
    // Stands directly under Utilities and is worded as a change, yet it opens the merge form like
    // the entries in the Merge submenu.
    add(Item("mnuMergeLoomsBeamNo", U, "Change &Beam No.", merge("LoomsBeamNo")));
    add(Item("mnuLoomsUtilities", U, "&Change Taka Wt.", Opens("frmLoomsUtlities")));
    add(Item("mnuChangeWorkerRate", U, "Change Worker &Rate", Opens("frmLoomsChangeRate")));
    add(Item("mnuCallOpeningBalancesFromLastYear", U, "&Call Opening Balances From Last Year",
             Opens("frmCallOpeningBalFromLastYear")));
    add(Item("mnuYearEnd", U, "&Year End Processing", Opens("frmYearEnd")));
    // No helper exists for a separator, so the entry is written out; its leaf stays empty.
    add({MenuKind::Separator, "mnuSep2", U, "-", {}, true, {}});
    add(Item("mnuUtilitiesArray(500)", U, "&Calculator",
             Does(LeafCommand::ExternalProgram, "\\calc.exe")));
    add(Item("mnuUtilitiesArray(550)", U, "Con&version",
             Does(LeafCommand::ExternalProgram, "\\convert.exe")));

    // ---- About
    add(Item("mnuAbout", "", "&About", Opens("frmAbout").Place(Placement::UpperThird)));
    return m;
}

} // namespace

const std::vector<MenuEntry>& MenuCatalogue()
{
    // Built on the first call and constant from then on, so a pointer to an entry stays valid
    // until the program ends. Building takes only the addresses of the globals, so their values at
    // that moment do not matter.
    static const std::vector<MenuEntry> catalogue = Build();
    return catalogue;
}

// An exact, case-sensitive search from the start of the list, with the number in brackets
// included, as in "mnuMergeArray(2)". It returns nullptr for an unknown name, which callers have
// to test for.
const MenuEntry* FindMenuEntry(const QString& name)
{
    for (const auto& e : MenuCatalogue())
        if (e.name == name)
            return &e;
    return nullptr;
}
