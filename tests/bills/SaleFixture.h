// A fresh company with the accounts, items and an order a sale or purchase bill names, opened as
// the logged-in company of the year 1-Apr-2024 to 31-Mar-2025.
#pragma once

#include "support/CompanyFixture.h"
#include "support/ProgramFolderFixture.h"

#include "bills/purchase/PurchaseBill.h"
#include "bills/sale/SaleBill.h"

#include <QDate>
#include <QList>
#include <QVariant>
#include <QVariantMap>
#include <functional>
#include <initializer_list>
#include <memory>
#include <tuple>
#include <vector>

class BoxScript;
class Connection;
class Form;
class QWidget;

// The accounts of the fixture.
enum SaleAccount : qlonglong
{
    kCash = 1,
    kSaleBook = 2,
    kParty = 101,
    kParty2 = 102,
    kAgent = 103,
    kVatAccount = 150,
    kAVatAccount = 151,
    kSalesTaxAccount = 152,
    kExciseAccount = 153,
    kPurchaseBook = 3,
    kTdsAccount = 154,
    kExpenseAccount = 155,
};

// A minus typed, then "-5" pasted, into each of a bill form's line boxes (pieces, quantity, rate,
// amount): each is refused with its message titled `title`, and the box is left empty.
void ExpectNegativeLineNumbersRefused(QWidget& form, const BoxScript& boxes, const QString& title);

// Chooses the date in the date picker as its calendar does, the focus left in the picker.
void ChooseDate(QWidget& form, const QString& picker, const QDate& date);

// One date of a bill: its stored column, the picker that shows it, the date.
struct BillDate
{
    QString Column;
    QString Picker;
    QDate Date;
};
// The dates of a bill form, each its own: `billDate` in dtBillDt, left (the others follow it), then
// a date a week apart in each of dtChlDt, dtOrdDt and dtLRDt that the form shows, its tab page
// shown first. The dates the bill must store (Date, ChlDt, OrdDt, LRDt): a picker the form keeps
// hidden stores the bill date.
std::vector<BillDate> ChooseBillDates(QWidget& form, const QDate& billDate);
// Each date in the stored header row under its column.
void ExpectDatesStored(const QVariantMap& header, const std::vector<BillDate>& dates);
// Each date shown by its picker on the form.
void ExpectDatesShown(QWidget& form, const std::vector<BillDate>& dates);
// The named columns of a stored row.
QVariantMap Columns(const QVariantMap& row, std::initializer_list<const char*> names);

// "&Search" by bill number on a bill form, answered in `boxes`: `billNo` is found and shown under
// its serial number `srNo`; then `otherKinds`, the number of a bill of another kind, is not found:
// `notFound` is said and the bill shown stays.
void ExpectSearch(QWidget& form, BoxScript& boxes, const QString& billNo, const QString& srNo,
                  const QString& otherKinds, const QString& notFound);

// "&Reports" on a bill form: the book report form opens on the book titled `title` ("Purchase Book
// Reports").
void ExpectBookReport(QWidget& form, const QString& title);

// A kind a bill form opens on, as its opener sets it, and the book its "&Reports" opens.
struct KindsBook
{
    const char* kind;    // the kind selector: "Pur", "ReturnPurchase", ...
    const char* payMode; // "" for none
    const char* book;    // the book report's title
};
// The kinds of the purchase forms, each form's own: credit and cash purchases open the purchase
// book, return purchases the return purchase book.
extern const std::vector<KindsBook> kPurchaseBooks;

// ExpectBookReport on the form `open` opens on each kind, with that kind's book; the form is
// unloaded after each.
void ExpectTheBookOfEachKind(
    const std::vector<KindsBook>& kinds,
    const std::function<Form&(const char* kind, const char* payMode)>& open);

// One ledger row as the tests compare it: account, contra account, debit, credit.
using LedgerRow = std::tuple<qlonglong, qlonglong, double, double>;

class SaleFixture : public ProgramFolderFixture
{
public:
    // A credit bill dated 10-Jun-2024 to kParty, sale book 2, with the given lines (item 1).
    static SaleBill Bill(const QString& billNo, std::vector<SaleLine> lines,
                         const QString& type = QStringLiteral("SAL"));
    static SaleLine Line(double quantity, double rate, double pieces = 0, qlonglong item = 1);
    // A purchase bill of `type` dated today from `party` into the purchase book, of one line:
    // `quantity` of `item` at `rate`, the bill's amounts those of the line.
    static PurchaseBill OneLinePurchase(const QString& type, const QString& billNo, qlonglong party,
                                        qlonglong item, double quantity, double rate);

protected:
    void SetUp() override;
    void TearDown() override;

    Connection& Db();
    std::shared_ptr<Connection> OtherPc(bool readOnlyLogin = false);
    qlonglong Count(const QString& sql, const QVariantList& params = {});
    QVariant Value(const QString& sql, const QVariantList& params = {});

    // The bill's ledger rows in the order they were written.
    std::vector<LedgerRow> Ledger(const QString& type, qlonglong srNo);
    // Every stored row of a bill, column by column: its header (in `header`), its lines in order
    // (in `lines`) and its ledger rows.
    QList<QVariantMap> StoredRows(const QString& header, const QString& lines, const QString& type,
                                  qlonglong srNo);
    double Completed(const QString& orderNo);
};

// A bill form's test on the fixture's company: scripted message boxes for its life, and every form
// closed at its end.
class BillFormFixture : public SaleFixture
{
protected:
    void SetUp() override;
    void TearDown() override;

    // An accounts company whose rates come from the item master, its year around today so that a
    // bill dated today falls in it.
    static void AccountsYearAroundToday();

    // ExpectSearch above, answered in the fixture's boxes.
    void ExpectSearch(QWidget& form, const QString& billNo, const QString& srNo,
                      const QString& otherKinds, const QString& notFound);

    std::unique_ptr<BoxScript> boxes;
};
