// The books as they print: the trial balance (simple and detailed), the ledger in each of its
// layouts, the cash and bank books and the journal, each printed figure and its side read from the
// laid-out page and compared with the figures worked out here from the entries posted, over
// periods whose first and last days hold entries.
#include "BooksFixture.h"

#include "finreports/books/frmDataEntryReports.h"
#include "finreports/trialbalance/frmTrialBalanceReport.h"
#include "platform/report/ReportControl.h"
#include "platform/report/ReportLayout.h"
#include "platform/ui/DTPicker.h"
#include "shell/globals/Company.h"
#include "shell/globals/Results.h"
#include "shell/globals/Selectors.h"
#include "support/CompanyFixture.h"
#include "support/PrintedPage.h"

#include <QLocale>
#include <QRadioButton>
#include <algorithm>
#include <array>
#include <map>
#include <optional>

namespace {

// The books worked out from the ledger's rows and the masters, apart from any report or work table.
struct BooksModel
{
    // One row of tbl_TrnMan. Read fills it by position from a braced list, so a member moved here
    // must move there too. Each row stands on one account's side of a voucher, and a ref of -1
    // marks a journal row, which has no single opposite account.
    struct Entry
    {
        QString type;
        qlonglong srNo = 0;
        QDate date;
        qlonglong acc = 0, ref = 0;
        double debit = 0, credit = 0;
        QString narration;
        // Taken from rowid. Entry rows of one date are told apart by this number alone.
        qlonglong order = 0; // the order it was posted in
    };
    // One row of tbl_AccountMaster with its group's and category's names, also filled by position.
    struct Account
    {
        qlonglong code = 0;
        QString name;
        double opening = 0; // the year's, debit positive
        // Empty where the left joins in Read find no group or category.
        QString group, category;
    };

    std::vector<Entry> entries;
    std::map<qlonglong, Account> accounts;

    // Appends to the entries without clearing them, so it runs once per model, after the last
    // voucher is posted. What is posted later is not seen by the expected figures.
    void Read(Connection& db)
    {
        // The query asks for no order, so nothing may rely on the order of the vector. Rows and
        // JournalRows sort their own copies.
        for (const QVariantMap& row : ReadRows(
                 db, QStringLiteral("select rowid, Type, SrNo, Date, AccCode, RefAccCode, Damt, "
                                    "Camt, Discr from tbl_TrnMan where Type <> 'ZZZ'"))) {
            entries.push_back({row.value("Type").toString(), row.value("SrNo").toLongLong(),
                               row.value("Date").toDate(), row.value("AccCode").toLongLong(),
                               row.value("RefAccCode").toLongLong(), row.value("Damt").toDouble(),
                               row.value("Camt").toDouble(), row.value("Discr").toString(),
                               row.value("rowid").toLongLong()});
        }
        // The left joins keep an account whose group or category is missing. Only codes above 0
        // are read, so looking up the -1 of a journal row with accounts.at would throw.
        for (const QVariantMap& row : ReadRows(
                 db, QStringLiteral("select a.Code, a.Name, a.OpBal, g.Name as GroupName, c.Name "
                                    "as CategoryName from tbl_AccountMaster a left join "
                                    "tbl_GroupMaster g on g.Code = a.GrpCode left join "
                                    "tbl_GroupCategory c on c.Code = g.Category where a.Code > "
                                    "0"))) {
            const qlonglong code = row.value("Code").toLongLong();
            // The map is keyed by code, so walking the accounts goes in code order.
            accounts[code] = {code, row.value("Name").toString(), row.value("OpBal").toDouble(),
                              row.value("GroupName").toString(),
                              row.value("CategoryName").toString()};
        }
    }

    // The account's balance on the morning of `day`, debit positive.
    double BalanceBefore(qlonglong acc, const QDate& day) const
    {
        // The year's opening is the start and each earlier entry moves it. With an opening of 500
        // and a credit of 700 on an earlier day the result is -200, a credit balance. An account
        // that was not read makes at() throw.
        double balance = accounts.at(acc).opening;
        for (const Entry& e : entries) {
            // Strictly before the day. Rows takes the entries from that same day on, so an entry
            // on a period's first day counts once, as a line and not in the balance brought
            // forward.
            if (e.acc == acc && e.date < day)
                balance += e.debit - e.credit;
        }
        return balance;
    }

    // The account's rows of a period, by date and then in the order they were posted.
    std::vector<Entry> Rows(qlonglong acc, const QDate& from, const QDate& to) const
    {
        std::vector<Entry> rows;
        for (const Entry& e : entries) {
            // Both ends belong to the period. The entries posted on first and last days in SetUp
            // depend on this.
            if (e.acc == acc && e.date >= from && e.date <= to)
                rows.push_back(e);
        }
        // std::sort does not keep equal elements in place, so the posting order has to settle
        // entries of the same date. Otherwise the running balances could come out in another
        // sequence than the printed ones.
        std::sort(rows.begin(), rows.end(), [](const Entry& a, const Entry& b) {
            return a.date != b.date ? a.date < b.date : a.order < b.order;
        });
        return rows;
    }
};

// With English month names 1 April 2024 becomes 01-Apr-24.
QString PrintedDate(const QDate& date)
{
    return date.toString(QStringLiteral("dd-MMM-yy"));
}

// Posts vouchers on the edges of the periods and then reads the whole ledger into the model, so
// that each test compares a printed report with figures taken from the same rows.
class PrintedBooks : public BooksFixture
{
protected:
    void SetUp() override
    {
        // The base fixture goes first, because the posting and the reading below work on its
        // database.
        BooksFixture::SetUp();
        MsgLineBreak = QStringLiteral("\r\n\r");
        // The selection is global, and the bank book test sets it to 1. Each test starts with
        // nothing picked.
        SelectedCount = 0;
        // Entries on the year's first and last days, and on the last day of a shorter period
        // (31-12-24, beside the journal of that day), each the only one of its accounts that day.
        Post("CIR", 2, D(2024, 4, 1), {{1, 101, 700, 0}, {101, 1, 0, 700}},
             QStringLiteral("ADVANCE"));
        // Each line gives the account, the opposite account, the debit and the credit. The -1 of a
        // journal line makes the ledger show the narration in place of an account name.
        Post("JOU", 2, D(2024, 4, 1), {{105, -1, 50, 0}, {104, -1, 0, 50}},
             QStringLiteral("OPENING RENT"));
        // This date is both a trial balance date and the end of the shorter period, so a report
        // that left out its last day would miss the 200 here.
        Post("CEP", 2, D(2024, 12, 31), {{102, 1, 200, 0}, {1, 102, 0, 200}},
             QStringLiteral("PAID ON ACCOUNT"));
        // Lies after the shorter period, so the 900 may appear only in the reports that run to the
        // year's end.
        Post("BSB", 2, D(2025, 3, 31), {{103, 1, 900, 0}, {1, 103, 0, 900}},
             QStringLiteral("CASH DEPOSITED"));
        Post("JOU", 3, D(2025, 3, 31), {{104, -1, 120, 0}, {101, -1, 0, 120}},
             QStringLiteral("DRAWINGS SETTLED"));
        // Has to follow the last Post, as the model is a copy of the rows present at this moment.
        model.Read(Db());
    }

    BooksModel model;
};

// ---- Trial balance

// The rows the trial balance prints as on a date: one per account (the simple one only those
// with a balance), by name or by code; the detailed one within its categories and groups, by name,
// each closed by its sums.
QStringList TrialBalanceRows(const BooksModel& model, const QDate& asOn, bool detailed,
                             bool codeWise)
{
    // Points into the model's map instead of copying the account, so the model must outlive the
    // lines and stay unchanged while they are in use.
    struct Line
    {
        const BooksModel::Account* account;
        double opening, debit, credit, closing;
    };
    std::vector<Line> lines;
    for (const auto& [code, account] : model.accounts) {
        // Starts from the year's opening, not from a balance brought forward, because the debit
        // and credit gather everything up to the date.
        Line line{&account, account.opening, 0, 0, 0};
        for (const BooksModel::Entry& e : model.entries) {
            // The date itself is included, so an entry posted on the day of the trial balance
            // counts.
            if (e.acc == code && e.date <= asOn) {
                line.debit += e.debit;
                line.credit += e.credit;
            }
        }
        // Debit positive throughout. An opening of -1000 with 300 debited and 50 credited closes
        // at -750, which goes to the credit column as 750.
        line.closing = line.opening + line.debit - line.credit;
        // Whether an account has a balance is decided by the printed text and not by comparing the
        // double with 0. The detailed form keeps an account even when its figures are all blank.
        if (detailed || PrintedFigureOrBlank(line.closing) != QString())
            lines.push_back(line);
    }
    // The headings and sums below look only at neighbouring lines, so accounts of one category and
    // group must stand together. The choice of code or name order applies inside each group of the
    // detailed form as well.
    std::sort(lines.begin(), lines.end(), [&](const Line& a, const Line& b) {
        if (detailed && a.account->category != b.account->category)
            return a.account->category < b.account->category;
        if (detailed && a.account->group != b.account->group)
            return a.account->group < b.account->group;
        return codeWise ? a.account->code < b.account->code : a.account->name < b.account->name;
    });
    // These two split a signed amount over two columns: -750 gives 0 for dr and 750 for cr. Zero
    // gives 0 on both sides.
    const auto dr = [](double v) { return v > 0 ? v : 0; };
    const auto cr = [](double v) { return v < 0 ? -v : 0; };
    // Sums of opening, period and closing columns: Dr, Cr each.
    using Sums = std::array<double, 6>;
    // Adds each side by itself, without netting. Closings of 500 and -200 add 500 to the debit sum
    // and 200 to the credit sum, not 300 to one of them.
    const auto add = [&](Sums& sums, const Line& l) {
        const Sums figures{dr(l.opening), cr(l.opening), l.debit,
                           l.credit,      dr(l.closing), cr(l.closing)};
        for (size_t i = 0; i < sums.size(); ++i)
            sums[i] += figures[i];
    };
    // The caption has a cell of its own ahead of the empty Code and Account cells, so a sums row
    // is one cell longer than an account's row. The simple form shows only the two closing sums,
    // at places 4 and 5.
    const auto sumsRow = [&](const QString& caption, const Sums& s) {
        QStringList row{caption, {}, {}};
        if (detailed)
            row << PrintedFigure(s[0]) << PrintedFigure(s[1]) << PrintedFigure(s[2])
                << PrintedFigure(s[3]);
        row << PrintedFigure(s[4]) << PrintedFigure(s[5]);
        return row.join(u'|');
    };
    QStringList rows;
    Sums total{}, category{}, group{};
    for (size_t i = 0; i < lines.size(); ++i) {
        const Line& l = lines[i];
        // The test for the first line comes first, so that lines[i - 1] is never read at i = 0.
        const bool newCategory = i == 0 || lines[i - 1].account->category != l.account->category;
        // A new category always starts a new group, even when both categories hold a group of the
        // same name. Without this the second one would get no heading and its sums would run on
        // from the first.
        const bool newGroup = newCategory || lines[i - 1].account->group != l.account->group;
        if (detailed && newCategory) {
            rows << l.account->category;
            category = {};
        }
        if (detailed && newGroup) {
            rows << QStringLiteral("  ") + l.account->group;
            group = {};
        }
        QStringList row{QString::number(l.account->code), l.account->name};
        if (detailed)
            row << PrintedFigureOrBlank(dr(l.opening)) << PrintedFigureOrBlank(cr(l.opening))
                << PrintedFigureOrBlank(l.debit) << PrintedFigureOrBlank(l.credit);
        row << PrintedFigureOrBlank(dr(l.closing)) << PrintedFigureOrBlank(cr(l.closing));
        rows << row.join(u'|');
        // The line joins all three sums before the closing rows are written below, or the last
        // account of a group would be missing from its total. The simple form also fills the
        // category and group sums but does not print them.
        add(total, l);
        add(category, l);
        add(group, l);
        // Looks ahead one line. With groups A, A, B the sums of A are due after the second line
        // and those of B after the third, where the list ends.
        const bool lastOfGroup = i + 1 == lines.size() ||
                                 lines[i + 1].account->group != l.account->group ||
                                 lines[i + 1].account->category != l.account->category;
        const bool lastOfCategory =
            i + 1 == lines.size() || lines[i + 1].account->category != l.account->category;
        // The group is closed before its category, so the sums nest inside each other as the
        // headings do.
        if (detailed && lastOfGroup)
            rows << sumsRow(QStringLiteral("  Total ") + l.account->group, group);
        if (detailed && lastOfCategory)
            rows << sumsRow(QStringLiteral("Total ") + l.account->category, category);
    }
    // Written even when no account is listed, so an empty trial balance is still one row.
    rows << sumsRow(detailed ? QStringLiteral("Grand Total") : QStringLiteral("Total"), total);
    return rows;
}

// Runs twelve reports on one form: three dates, simple or detailed, by name or by code. A failed
// ASSERT ends the whole test, while a failed EXPECT lets the other combinations run.
TEST_F(PrintedBooks, TheTrialBalancePrintsEachAccountsFiguresOnItsSide)
{
    frmTrialBalanceReport& form = frmTrialBalanceReport::Get();
    form.Show();
    // The year's first day, a day inside it holding an entry, and its last day.
    for (const QDate& asOn : {D(2024, 4, 1), D(2024, 12, 31), D(2025, 3, 31)}) {
        for (const bool detailed : {false, true}) {
            for (const bool codeWise : {false, true}) {
                // Names the combination in every failure message, since the checks below are the
                // same lines for all twelve.
                SCOPED_TRACE(
                    QStringLiteral("%1 %2 %3")
                        .arg(asOn.toString(Qt::ISODate),
                             detailed ? QStringLiteral("detailed") : QStringLiteral("simple"),
                             codeWise ? QStringLiteral("code wise") : QStringLiteral("name wise"))
                        .toStdString());
                // Both choices are clicked in each run because the form stays open and would
                // otherwise keep those of the run before.
                Click(form, detailed ? QStringLiteral("optDetailed") : QStringLiteral("optSimple"));
                Click(form,
                      codeWise ? QStringLiteral("optCodeWise") : QStringLiteral("optNameWise"));
                form.dtTo->setDate(asOn);
                Click(form, QStringLiteral("cmdReport"));
                const LaidOutReport* report = form.Report->CrystalReport1().LastReport();
                ASSERT_NE(report, nullptr) << boxes->Prompts().join(u'|').toStdString();
                const PrintedPage page(*report);
                // The file depends only on simple or detailed. The order by code or name is a
                // matter of the rows.
                EXPECT_EQ(page.File(),
                          detailed ? QStringLiteral("87.rpt") : QStringLiteral("88.rpt"));
                // The header is a list of texts and contains() compares a whole element, so the
                // line must read exactly like "As on 31-Dec-24". The C locale gives English month
                // names whatever the machine's settings are.
                EXPECT_TRUE(page.Header().contains(QStringLiteral("As on ") +
                                                   QLocale::c().toString(asOn, "dd-MMM-yy")))
                    << page.Header().join(u'|').toStdString();
                // The headings must follow the order in which TrialBalanceRows joins its cells.
                const QStringList columns =
                    detailed ? QStringList{"Code",  "Account", "Opening Dr.", "Opening Cr.",
                                           "Debit", "Credit",  "Closing Dr.", "Closing Cr."}
                             : QStringList{"Code", "Account", "Debit", "Credit"};
                EXPECT_TRUE(SameRows(page.Rows(columns),
                                     TrialBalanceRows(model, asOn, detailed, codeWise)));
            }
        }
    }
}

// ---- Ledger, cash book and bank book

// What a ledger, cash book or bank book prints for its accounts (in name order) over a period:
// each account's name and balance brought forward, its lines with the running balance and its
// side, or "...NO TRANSACTIONS..." for an account with a balance but no line; its totals and
// closing balance; the totals of the book. An account with neither is left out.
QStringList LedgerRows(const BooksModel& model, std::vector<qlonglong> codes, const QDate& from,
                       const QDate& to, bool details, bool days)
{
    // The codes come by value, so sorting leaves the caller's list alone. Two accounts of the same
    // name are ordered by code to keep the result definite.
    std::sort(codes.begin(), codes.end(), [&](qlonglong a, qlonglong b) {
        const QString& an = model.accounts.at(a).name;
        const QString& bn = model.accounts.at(b).name;
        return an != bn ? an < bn : a < b;
    });
    // Date, Day, Particulars, Debit, Credit, Balance and its side.
    const auto line = [](const QStringList& cells) { return cells.join(u'|'); };
    // The caption stands in a cell ahead of the seven columns, which makes eight cells in the sums
    // and closing rows against seven in a detail line.
    const auto sums = [&](const QString& caption, double debit, double credit) {
        return line({caption, {}, {}, {}, PrintedFigure(debit), PrintedFigure(credit), {}, {}});
    };
    QStringList rows;
    double bookDebit = 0, bookCredit = 0;
    for (const qlonglong code : codes) {
        const double opening = model.BalanceBefore(code, from);
        const std::vector<BooksModel::Entry> entries = model.Rows(code, from, to);
        // Skips the account before anything of it is written. Having no lines, it would add
        // nothing to the book's totals either.
        if (entries.empty() && PrintedFigureOrBlank(opening).isEmpty())
            continue;
        rows << model.accounts.at(code).name
             << QStringLiteral("Balance Brought Forward : ") + PrintedSided(opening);
        // Only the balance carries the opening. The debit and credit start at zero, so the party
        // totals cover the period alone.
        double balance = opening, debit = 0, credit = 0;
        for (const BooksModel::Entry& e : entries) {
            // After an opening of 300, a credit of 700 gives -400, printed as 400 Cr. A debit of
            // 900 then gives 500, printed as 500 Db.
            balance += e.debit - e.credit;
            debit += e.debit;
            credit += e.credit;
            // The -1 is tested first because it has no account to look up. A journal line shows
            // its narration only with details on and is otherwise blank, while other lines name
            // the opposite account in both cases.
            const QString particulars =
                e.ref == -1 ? (details ? QStringLiteral("JOURNAL ENTRY:") + e.narration : QString())
                            : model.accounts.at(e.ref).name;
            // The side follows the minus sign of the printed figure and not the double itself, so
            // the side agrees with the text beside it. A balance without a minus, zero included,
            // is Db.
            rows << line({PrintedDate(e.date),
                          days ? QLocale::c().dayName(e.date.dayOfWeek()) : QString(), particulars,
                          PrintedFigureOrBlank(e.debit), PrintedFigureOrBlank(e.credit),
                          PrintedFigure(std::abs(balance)),
                          PrintedFigure(balance).startsWith(u'-') ? QStringLiteral("Cr")
                                                                  : QStringLiteral("Db")});
        }
        // An account gets here only when its opening prints as a figure, so the sign of the number
        // can decide the side directly.
        if (entries.empty())
            rows << line({{},
                          {},
                          QStringLiteral("...NO TRANSACTIONS..."),
                          {},
                          {},
                          PrintedFigure(std::abs(opening)),
                          opening < 0 ? QStringLiteral("Cr") : QStringLiteral("Db")});
        // With no lines the totals are zero and the closing balance equals the opening.
        rows << sums(QStringLiteral("Party Totals : "), debit, credit)
             << line({QStringLiteral("Closing Balance"),
                      {},
                      {},
                      {},
                      {},
                      {},
                      PrintedSided(balance),
                      {}});
        bookDebit += debit;
        bookCredit += credit;
    }
    rows << sums(QStringLiteral("Grand Totals : "), bookDebit, bookCredit);
    return rows;
}

// A page holds one account's lines only, and with a page a date one date's lines only.
void ExpectPagesApart(const PrintedPage& page, bool byDate)
{
    // The empty account and date mark that nothing has been met yet, so the first account and the
    // first date are not checked against a page.
    int lastPage = -1;
    QString account, date;
    for (const PrintedPage::Line& line : page.Lines()) {
        // A group header whose first text is not the balance brought forward is taken as the start
        // of a new account.
        if (line.kind == ReportLineKind::GroupHeader && !line.spread.isEmpty() &&
            !line.spread[0].startsWith(QStringLiteral("Balance Brought Forward"))) {
            // The heading must lie on a later page than the line just before it, so sharing even
            // the end of the previous account's last page fails.
            if (!account.isEmpty())
                EXPECT_GT(line.page, lastPage) << line.spread[0].toStdString() << " shares a page";
            account = line.spread[0];
            // Forgets the last account's date, so that the first line of the new one is not
            // compared with it. The heading has already been checked for the page change.
            date.clear();
        }
        if (line.kind == ReportLineKind::Detail) {
            const QString day = page.Cell(line, QStringLiteral("Date"));
            // The date matters only in the layouts with a page a date. Several lines of one date
            // may share a page.
            if (byDate && !date.isEmpty() && day != date)
                EXPECT_GT(line.page, lastPage) << day.toStdString() << " shares a page";
            date = day;
        }
        // Updated last and for every kind of line, so the checks above see the page of the
        // preceding line.
        lastPage = line.page;
    }
}

// Holds what the ledger, cash and bank book tests share: the layouts, the run of one report and
// the columns. The journal test takes only the periods from here, as its layouts and columns
// differ.
class PrintedLedgers : public PrintedBooks
{
protected:
    // Every layout the book form offers: details or not; one account after another, a page an
    // account, or a page a date with or without the days.
    struct Layout
    {
        // The table below sets these by position. No layout has both pageWise and byDate, and days
        // is set only together with byDate.
        bool details, pageWise, byDate, days;
        const char* file;
    };
    // Details do not change the file, so each of the three files appears twice. {true, false,
    // true, true, "50.rpt"} means details, a page a date and the names of the days.
    static constexpr Layout kLayouts[] = {
        {true, false, false, false, "48.rpt"}, {false, false, false, false, "48.rpt"},
        {true, true, false, false, "49.rpt"},  {false, true, false, false, "49.rpt"},
        {true, false, true, true, "50.rpt"},   {false, false, true, false, "50.rpt"},
    };

    // Runs the book in a layout over a period; the accounts are picked before by the caller.
    std::optional<PrintedPage> Run(frmDataEntryReports& form, const Layout& layout,
                                   const QDate& from, const QDate& to)
    {
        // Every option is set anew, because the form stays open between runs. The days are chosen
        // only for a page a date, where they have an effect on the expected rows.
        Click(form, layout.details ? "optDetailYes" : "optDetailNo");
        Click(form, layout.byDate ? "optNewPageYes" : "optNewPageNo");
        if (layout.byDate)
            Click(form, layout.days ? "optWeekYes" : "optWeekNo");
        // Asked after the page-a-date choice has been made. When the form has this pair disabled,
        // it is left as it stands.
        if (form.optNewAccNewPageYes->isEnabled())
            Click(form, layout.pageWise ? "optNewAccNewPageYes" : "optNewAccNewPageNo");
        form.dtFrom->setDate(from);
        form.dtTo->setDate(to);
        Click(form, QStringLiteral("cmdReport"));
        const LaidOutReport* report = form.Report->CrystalReport1().LastReport();
        // An ASSERT returns without a value and cannot be used in a function that returns one. The
        // failure is recorded here, and the caller stops on the empty optional.
        if (!report) {
            ADD_FAILURE() << "no report: " << boxes->Prompts().join(u'|').toStdString();
            return std::nullopt;
        }
        return PrintedPage(*report);
    }

    // In the order of the cells in LedgerRows, without the caption cell that the sums rows have in
    // front.
    static const QStringList& Columns()
    {
        static const QStringList columns{"Date",   "Day",     "Particulars", "Debit",
                                         "Credit", "Balance", "BalanceSide"};
        return columns;
    }

    // The whole year, and a period from 01-06-24 (a receipt) to 31-12-24 (a journal, a payment).
    std::vector<std::pair<QDate, QDate>> Periods() const
    {
        // The shorter period tests what lies outside it. For account 101 the credit of 700 on 1
        // April goes into the balance brought forward, and the credit of 120 on 31 March appears
        // nowhere.
        return {{YearStartDate, YearEndDate}, {D(2024, 6, 1), D(2024, 12, 31)}};
    }
};

TEST_F(PrintedLedgers, TheLedgerOfEveryAccountPrintsItsLinesBalancesAndSidesInEachLayout)
{
    // Code order from the map is enough here, since LedgerRows sorts by name itself.
    std::vector<qlonglong> every;
    for (const auto& [code, account] : model.accounts)
        every.push_back(code);
    frmDataEntryReports& form = OpenBook("LedgerReport");
    for (const Layout& layout : kLayouts) {
        for (const auto& [from, to] : Periods()) {
            SCOPED_TRACE(QStringLiteral("%1 details %2 days %3 from %4 to %5")
                             .arg(QString::fromLatin1(layout.file))
                             .arg(layout.details)
                             .arg(layout.days)
                             .arg(from.toString(Qt::ISODate), to.toString(Qt::ISODate))
                             .toStdString());
            // Run does not touch the choice of parties, and the expected rows cover every account,
            // so the comparison holds only while this option stays checked.
            ASSERT_TRUE(form.optAllParty->isChecked()); // as the form opens, kept between runs
            const std::optional<PrintedPage> page = Run(form, layout, from, to);
            ASSERT_TRUE(page);
            EXPECT_EQ(page->File(), QString::fromLatin1(layout.file));
            EXPECT_TRUE(SameRows(page->Rows(Columns()),
                                 LedgerRows(model, every, from, to, layout.details, layout.days)));
            // In the plain layout accounts may follow each other on a page, so there is nothing to
            // check.
            if (layout.pageWise || layout.byDate)
                ExpectPagesApart(*page, layout.byDate);
        }
    }
}

TEST_F(PrintedLedgers, TheCashAndBankBooksPrintTheirAccountsLinesInEachLayout)
{
    struct Book
    {
        const char* key;
        // Null for the cash book, which is run without picking an account.
        const char* bank; // picked
        qlonglong code;
        const char* subHeader;
    };
    for (const Book& book : {Book{"CashEntry", nullptr, 1, "CASH IN HAND From "},
                             Book{"BankEntry", "STATE BANK", 103, "From "}}) {
        frmDataEntryReports& form = OpenBook(book.key);
        for (const Layout& layout : kLayouts) {
            for (const auto& [from, to] : Periods()) {
                SCOPED_TRACE(
                    QStringLiteral("%1 %2 details %3 from %4 to %5")
                        .arg(QString::fromLatin1(book.key), QString::fromLatin1(layout.file))
                        .arg(layout.details)
                        .arg(from.toString(Qt::ISODate), to.toString(Qt::ISODate))
                        .toStdString());
                // The pick is written again before each run, so no run depends on what the
                // previous one left behind. The names count from 1: with a count of 1 the bank
                // stands at index 1, and the assign blanks all the others.
                if (book.bank) {
                    SelectedNames.assign(SelectedNamesSize, QString());
                    SelectedNames[1] = QString::fromLatin1(book.bank);
                    SelectedCount = 1;
                    SelectionMode = QStringLiteral("Selected");
                }
                const std::optional<PrintedPage> page = Run(form, layout, from, to);
                ASSERT_TRUE(page);
                EXPECT_EQ(page->File(), QString::fromLatin1(layout.file));
                // One whole header line is compared, for example "CASH IN HAND From 01-Jun-24 to
                // 31-Dec-24" for the cash book. The bank book's line starts at "From".
                EXPECT_TRUE(page->Header().contains(
                    QString::fromLatin1(book.subHeader) +
                    QLocale::c().toString(from, QStringLiteral("dd-MMM-yy")) +
                    QStringLiteral(" to ") +
                    QLocale::c().toString(to, QStringLiteral("dd-MMM-yy"))))
                    << page->Header().join(u'|').toStdString();
                // With a single account the grand totals repeat the party totals.
                EXPECT_TRUE(
                    SameRows(page->Rows(Columns()), LedgerRows(model, {book.code}, from, to,
                                                               layout.details, layout.days)));
                // The book holds one account, so only the change of date can call for a new page.
                if (layout.byDate)
                    ExpectPagesApart(*page, true);
            }
        }
    }
}

// ---- Journal

// The journal's lines of a period by date and voucher, debits first; a page a date with its date
// above; the totals of the period.
QStringList JournalRows(const BooksModel& model, const QDate& from, const QDate& to, bool details,
                        bool byDate)
{
    std::vector<BooksModel::Entry> lines;
    for (const BooksModel::Entry& e : model.entries) {
        if (e.type == QStringLiteral("JOU") && e.date >= from && e.date <= to)
            lines.push_back(e);
    }
    // Within a voucher the larger debit comes first, which puts the credit lines, with a debit of
    // 0, at the end. Voucher 2 of 1 April gives account 105 with 50 and then 104. Lines with equal
    // debits keep the posting order.
    std::sort(lines.begin(), lines.end(),
              [](const BooksModel::Entry& a, const BooksModel::Entry& b) {
                  if (a.date != b.date)
                      return a.date < b.date;
                  if (a.srNo != b.srNo)
                      return a.srNo < b.srNo;
                  return a.debit != b.debit ? a.debit > b.debit : a.order < b.order;
              });
    QStringList rows;
    double debit = 0, credit = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        const BooksModel::Entry& e = lines[i];
        // A date heading is due at the first line and wherever the date differs from the line
        // before, which works because the lines are sorted by date first.
        if (byDate && (i == 0 || lines[i - 1].date != e.date))
            rows << PrintedDate(e.date);
        QStringList row{PrintedDate(e.date), QString::number(e.srNo),
                        model.accounts.at(e.acc).name};
        // The narration sits between the account and the amounts, and the test puts its heading at
        // the same place.
        if (details)
            row << e.narration;
        row << PrintedFigureOrBlank(e.debit) << PrintedFigureOrBlank(e.credit);
        rows << row.join(u'|');
        debit += e.debit;
        credit += e.credit;
    }
    // The caption cell is followed by blanks for date, voucher and account, and by one more when
    // the narration is shown, so that the sums fall under Debit and Credit.
    QStringList totals{QStringLiteral("Grand Totals : "), {}, {}, {}};
    if (details)
        totals << QString();
    totals << PrintedFigure(debit) << PrintedFigure(credit);
    rows << totals.join(u'|');
    return rows;
}

TEST_F(PrintedLedgers, TheJournalPrintsEachVouchersLinesInEachLayout)
{
    frmDataEntryReports& form = OpenBook("JournalReport");
    // The journal has its own layouts, with no page an account and no days. Here each pair of
    // choices has a file of its own.
    struct JournalLayout
    {
        bool details, byDate;
        const char* file;
    };
    for (const JournalLayout& layout :
         {JournalLayout{true, false, "45.rpt"}, JournalLayout{false, false, "44.rpt"},
          JournalLayout{true, true, "46.rpt"}, JournalLayout{false, true, "47.rpt"}}) {
        for (const auto& [from, to] : Periods()) {
            SCOPED_TRACE(QStringLiteral("%1 from %2 to %3")
                             .arg(QString::fromLatin1(layout.file), from.toString(Qt::ISODate),
                                  to.toString(Qt::ISODate))
                             .toStdString());
            Click(form, layout.details ? "optDetailYes" : "optDetailNo");
            Click(form, layout.byDate ? "optNewPageYes" : "optNewPageNo");
            form.dtFrom->setDate(from);
            form.dtTo->setDate(to);
            Click(form, QStringLiteral("cmdReport"));
            const LaidOutReport* report = form.Report->CrystalReport1().LastReport();
            ASSERT_NE(report, nullptr) << boxes->Prompts().join(u'|').toStdString();
            const PrintedPage page(*report);
            EXPECT_EQ(page.File(), QString::fromLatin1(layout.file));
            // Built per layout, since asking for a narration in a layout without details would not
            // match the cells of JournalRows.
            QStringList columns{"Date", "Vou. No.", "Account"};
            if (layout.details)
                columns << "Narration";
            columns << "Debit"
                    << "Credit";
            EXPECT_TRUE(SameRows(page.Rows(columns),
                                 JournalRows(model, from, to, layout.details, layout.byDate)));
            if (layout.byDate)
                ExpectPagesApart(page, true);
        }
    }
}

} // namespace
